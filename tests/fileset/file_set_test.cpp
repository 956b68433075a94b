// Saved sets stay whole: a committed set replaces the earlier one with its leftovers, a
// failed one leaves the folder as it was and no temporary behind, a planted link is
// replaced and its target kept, and a write past a size limit is one clear failure.
#include "fileset/file_set.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

bool InSeries(std::string_view name) {
  return name.starts_with("series-");
}

class FileSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / ("file-set-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  // Writes `text` as the set's file `name` and ends it.
  static bool Save(fileset::FileSet& set, const std::string& name, const std::string& text) {
    std::FILE* file = fileset::BeginFile(set, name);
    if (file == nullptr) return false;
    std::fputs(text.c_str(), file);
    return fileset::EndFile(set, file, true);
  }

  fs::path folder_;
};

TEST_F(FileSetTest, ACommittedSetReplacesTheEarlierOneAndItsLeftovers) {
  for (const char* name : {"series-1", "series-2", "series-3"}) Write(name, "old");
  Write("notes.txt", "the user's own");
  fileset::FileSet set = fileset::MakeFileSet(folder_.string(), InSeries);
  ASSERT_TRUE(Save(set, "series-1", "new one"));
  // Nothing shows before the commit.
  EXPECT_EQ(Read("series-1"), "old");
  ASSERT_TRUE(fileset::CommitFiles(set));
  EXPECT_EQ(Names(), (std::set<std::string>{"series-1", "notes.txt"}));
  EXPECT_EQ(Read("series-1"), "new one");
  EXPECT_TRUE(set.failure.empty());
}

TEST_F(FileSetTest, AFailedOrDiscardedSetLeavesTheFolderAsItWas) {
  Write("series-1", "old one");
  Write("series-2", "old two");
  {
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), InSeries);
    ASSERT_TRUE(Save(set, "series-1", "new"));
    std::FILE* file = fileset::BeginFile(set, "series-2");
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(fileset::EndFile(set, file, false, ENOSPC));
    EXPECT_EQ(set.failure,
              "cannot write " + (folder_ / "series-2").string() + ": No space left on device");
    // A set that failed takes no more files and commits nothing.
    EXPECT_EQ(fileset::BeginFile(set, "series-3"), nullptr);
    EXPECT_FALSE(fileset::CommitFiles(set));
  }
  {
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), InSeries);
    ASSERT_TRUE(Save(set, "series-1", "new"));
    fileset::DiscardFiles(set);
  }
  EXPECT_EQ(Names(), (std::set<std::string>{"series-1", "series-2"}));
  EXPECT_EQ(Read("series-1"), "old one");
  EXPECT_EQ(Read("series-2"), "old two");
}

TEST_F(FileSetTest, APlantedLinkIsReplacedAndItsTargetKept) {
  const fs::path target = folder_ / "target-outside";
  Write("target-outside", "precious");
  fs::create_symlink(target, folder_ / "series-1");
  fileset::FileSet set = fileset::MakeFileSet(folder_.string(), nullptr);
  ASSERT_TRUE(Save(set, "series-1", "chart"));
  ASSERT_TRUE(fileset::CommitFiles(set));
  EXPECT_EQ(Read("target-outside"), "precious");
  EXPECT_FALSE(fs::is_symlink(folder_ / "series-1"));
  EXPECT_EQ(Read("series-1"), "chart");
}

TEST_F(FileSetTest, FilesGetThePermissionsOfAPlainlyCreatedFile) {
  const mode_t mask = umask(022);
  fileset::FileSet set = fileset::MakeFileSet(folder_.string(), nullptr);
  ASSERT_TRUE(Save(set, "series-1", "x"));
  ASSERT_TRUE(fileset::CommitFiles(set));
  umask(mask);
  EXPECT_EQ(fs::status(folder_ / "series-1").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(FileSetTest, AWritePastTheFileSizeLimitIsOneFailure) {
  // In a child, so the limit and the ignored signal stay there.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    fileset::GuardAgainstInterruption();  // ignores SIGXFSZ, so the write fails with EFBIG
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), InSeries);
    std::FILE* file = fileset::BeginFile(set, "series-1");
    const std::string big(100000, 'x');
    const bool written = std::fwrite(big.data(), 1, big.size(), file) == big.size();
    const int error = errno;
    const bool ended = fileset::EndFile(set, file, written, error);
    const bool said = set.failure.find("File too large") != std::string::npos;
    _exit(!ended && said && !fileset::CommitFiles(set) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(Names().empty());
}

TEST_F(FileSetTest, AnInterruptedRunLeavesNoTemporary) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    fileset::GuardAgainstInterruption();
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), InSeries);
    Save(set, "series-1", "half a set");
    kill(getpid(), SIGTERM);
    pause();
    _exit(3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(Names().empty());
}

TEST_F(FileSetTest, AFolderThatCannotTakeTheFileIsAFailure) {
  fileset::FileSet set = fileset::MakeFileSet((folder_ / "missing").string(), InSeries);
  EXPECT_EQ(fileset::BeginFile(set, "series-1"), nullptr);
  EXPECT_NE(set.failure.find("No such file or directory"), std::string::npos) << set.failure;
  fileset::FileSet none = fileset::MakeFileSet("", InSeries);
  EXPECT_EQ(fileset::BeginFile(none, "series-1"), nullptr);
  EXPECT_TRUE(none.failure.empty());
  EXPECT_TRUE(fileset::CommitFiles(none));
}

}  // namespace
