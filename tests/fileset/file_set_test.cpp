// Saved sets stay whole: a committed set replaces the earlier one with its leftovers, a
// failed one leaves the folder as it was and no temporary behind, a planted link is
// replaced and its target kept, and a write past a size limit is one clear failure.
#include "fileset/file_set.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The test's own series: series-1, series-2, ... and series-index.txt.
constexpr fileset::SeriesName kSeries[] = {{"series-", 1}, {"series-index.txt"}};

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
  for (const char* name : {"series-1", "series-2", "series-3", "series-index.txt"}) {
    Write(name, "old");
  }
  // The user's files, some with names close to the series'.
  for (const char* name : {"notes.txt", "series-01", "series-index.txt~"}) Write(name, "own");
  fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
  ASSERT_TRUE(Save(set, "series-1", "new one"));
  // Nothing shows before the commit.
  EXPECT_EQ(Read("series-1"), "old");
  ASSERT_TRUE(fileset::CommitFiles(set));
  EXPECT_EQ(Names(),
            (std::set<std::string>{"series-1", "notes.txt", "series-01", "series-index.txt~"}));
  EXPECT_EQ(Read("series-1"), "new one");
  EXPECT_TRUE(set.failure.empty());
}

TEST_F(FileSetTest, AFailedOrDiscardedSetLeavesTheFolderAsItWas) {
  Write("series-1", "old one");
  Write("series-2", "old two");
  {
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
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
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
    ASSERT_TRUE(Save(set, "series-1", "new"));
    fileset::DiscardFiles(set);
  }
  {
    // Dropped without a commit (a run that returned early): moved first, removed once.
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
    ASSERT_TRUE(Save(set, "series-1", "new"));
    fileset::FileSet moved = std::move(set);
    EXPECT_EQ(moved.pending.size(), 1u);
  }
  EXPECT_EQ(Names(), (std::set<std::string>{"series-1", "series-2"}));
  EXPECT_EQ(Read("series-1"), "old one");
  EXPECT_EQ(Read("series-2"), "old two");
}

// A document kept open over the whole run beside files written one by one: a failure is
// the file's own, whichever was begun last; a file still open is no part of a commit, and a
// dropped set closes it.
TEST_F(FileSetTest, FilesOpenAtOnceEndOnTheirOwn) {
  {
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
    std::FILE* document = fileset::BeginFile(set, "series-index.txt");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Save(set, "series-1", "one"));
    std::fputs("index", document);
    ASSERT_TRUE(Save(set, "series-2", "two"));
    ASSERT_TRUE(fileset::EndFile(set, document, true));
    EXPECT_FALSE(fileset::EndFile(set, document, true)) << "ended once only";
    ASSERT_TRUE(fileset::CommitFiles(set));
    EXPECT_EQ(Read("series-index.txt"), "index");
    EXPECT_EQ(Read("series-2"), "two");
  }
  const std::set<std::string> committed = Names();
  {
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
    std::FILE* document = fileset::BeginFile(set, "series-index.txt");
    ASSERT_TRUE(Save(set, "series-1", "new one"));
    EXPECT_FALSE(fileset::EndFile(set, document, false, ENOSPC));
    EXPECT_EQ(set.failure, "cannot write " + (folder_ / "series-index.txt").string() +
                               ": No space left on device");
    ASSERT_EQ(set.pending.size(), 1u);
    EXPECT_EQ(set.pending[0].name, "series-1") << "the file that was written stays pending";
    EXPECT_FALSE(fileset::CommitFiles(set));
  }
  {
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
    ASSERT_NE(fileset::BeginFile(set, "series-index.txt"), nullptr);
    ASSERT_TRUE(Save(set, "series-1", "new one"));
    EXPECT_FALSE(fileset::CommitFiles(set)) << "a file never ended may be half written";
    EXPECT_EQ(set.failure,
              "cannot write " + (folder_ / "series-index.txt").string() + ": Input/output error");
  }
  {
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
    ASSERT_NE(fileset::BeginFile(set, "series-index.txt"), nullptr);
  }  // dropped with the file open
  EXPECT_EQ(Names(), committed);
  EXPECT_EQ(Read("series-1"), "one");
}

// A rename cannot put a file over a folder; finding that only at the second file would
// leave half of the earlier set replaced.
TEST_F(FileSetTest, AFolderInTheWayFailsTheSetBeforeAnythingIsReplaced) {
  Write("series-1", "old one");
  fs::create_directory(folder_ / "series-2");
  fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
  ASSERT_TRUE(Save(set, "series-1", "new one"));
  ASSERT_TRUE(Save(set, "series-2", "new two"));
  EXPECT_FALSE(fileset::CommitFiles(set));
  EXPECT_EQ(set.failure, "cannot write " + (folder_ / "series-2").string() + ": Is a directory");
  EXPECT_EQ(Names(), (std::set<std::string>{"series-1", "series-2"}));
  EXPECT_EQ(Read("series-1"), "old one");
}

TEST(SeriesNames, OnlyTheNamesTheProgramWritesAreOfTheSeries) {
  constexpr fileset::SeriesName kNumbered[] = {{"shot-", 4, ".png"}, {"shot-report.txt"}};
  const struct {
    const char* name;
    bool inSeries;
  } cases[] = {
      {"shot-0001.png", true},          {"shot-9999.png", true},
      {"shot-10000.png", true},  // past 9999 the number just grows
      {"shot-report.txt", true},        {"shot-0000.png", false},  // the numbers start at 1
      {"shot-001.png", false},          {"shot-00001.png", false},
      {"shot-01000.png", false},        {"shot-+001.png", false},
      {"shot-00a1.png", false},         {"shot-0001.PNG", false},
      {"shot-0001.png.bak", false},     {"shot-.png", false},
      {".shot-0001.png.Xy12Zq", false},  // a temporary
      {"shot-report.txt~", false},      {"old-shot-report.txt", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fileset::InSeries(kNumbered, c.name), c.inSeries) << c.name;
  }
  EXPECT_FALSE(fileset::InSeries({}, "shot-0001.png"));
  EXPECT_EQ(fileset::NumberedName(kNumbered[0], 1), "shot-0001.png");
  EXPECT_EQ(fileset::NumberedName(kNumbered[0], 12345), "shot-12345.png");
}

TEST_F(FileSetTest, APlantedLinkIsReplacedAndItsTargetKept) {
  const fs::path target = folder_ / "target-outside";
  Write("target-outside", "precious");
  fs::create_symlink(target, folder_ / "series-1");
  fileset::FileSet set = fileset::MakeFileSet(folder_.string(), {});
  ASSERT_TRUE(Save(set, "series-1", "chart"));
  ASSERT_TRUE(fileset::CommitFiles(set));
  EXPECT_EQ(Read("target-outside"), "precious");
  EXPECT_FALSE(fs::is_symlink(folder_ / "series-1"));
  EXPECT_EQ(Read("series-1"), "chart");
}

TEST_F(FileSetTest, FilesGetThePermissionsOfAPlainlyCreatedFile) {
  const mode_t mask = umask(022);
  fileset::FileSet set = fileset::MakeFileSet(folder_.string(), {});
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
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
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

// However the process ends before its commit, a signal or an exit from anywhere (the window
// system gone), its temporaries go with it.
TEST_F(FileSetTest, HoweverTheProcessEndsNoTemporaryIsLeft) {
  enum class End { kSignal, kExit };
  for (const End end : {End::kSignal, End::kExit}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      fileset::GuardAgainstInterruption();
      fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
      Save(set, "series-1", "half a set");
      if (end == End::kExit) std::exit(5);
      kill(getpid(), SIGTERM);
      pause();
      _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (end == End::kSignal) {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), SIGTERM);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 5);
    }
    EXPECT_TRUE(Names().empty());
  }
}

// A handler of the program's own (the one that puts a raw terminal back) still runs when the
// signal comes, after the temporaries are gone.
TEST_F(FileSetTest, AnInterruptionStillRunsTheProgramsHandler) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    fileset::GuardAgainstInterruption();
    std::signal(SIGINT, [](int) { _exit(7); });
    fileset::FileSet set = fileset::MakeFileSet(folder_.string(), kSeries);
    Save(set, "series-1", "half a set");
    kill(getpid(), SIGINT);
    pause();
    _exit(3);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_TRUE(Names().empty());
}

TEST_F(FileSetTest, AFolderThatCannotTakeTheFileIsAFailure) {
  fileset::FileSet set = fileset::MakeFileSet((folder_ / "missing").string(), kSeries);
  EXPECT_EQ(fileset::BeginFile(set, "series-1"), nullptr);
  EXPECT_NE(set.failure.find("No such file or directory"), std::string::npos) << set.failure;
  fileset::FileSet none = fileset::MakeFileSet("", kSeries);
  EXPECT_EQ(fileset::BeginFile(none, "series-1"), nullptr);
  EXPECT_TRUE(none.failure.empty());
  EXPECT_TRUE(fileset::CommitFiles(none));
}

}  // namespace
