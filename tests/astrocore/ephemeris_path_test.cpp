// The ephemeris library's search path read as the library reads it, and the folders left out
// because a name it may open there is no regular file.
#include "astrocore/ephemeris_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/files.h"

namespace astrocore {
namespace {

using Folders = std::vector<std::string>;

// The environment value is used only if it is non-null, non-empty and at most kLongestSearchPath
// characters long. The pair of strings tests both sides of that limit: the longest allowed length
// is kept, and one character more falls back to the built-in path.
TEST(LibrarySearchPath, TheEnvironmentRulesWhenItIsNeitherEmptyNorTooLong) {
  const std::string longest(kLongestSearchPath, 'a');
  const std::string tooLong(kLongestSearchPath + 1, 'a');
  EXPECT_EQ(LibrarySearchPath(nullptr, "built-in"), "built-in");
  EXPECT_EQ(LibrarySearchPath("", "built-in"), "built-in");
  EXPECT_EQ(LibrarySearchPath("/e", "built-in"), "/e");
  EXPECT_EQ(LibrarySearchPath(longest.c_str(), "built-in"), longest);
  EXPECT_EQ(LibrarySearchPath(tooLong.c_str(), "built-in"), "built-in");
}

// The long path "/1:/2:…:/22" has no trailing separator. Cutting yields 19 separate folders, and
// the 20th piece keeps the rest of the path with a '/' added at the end.
TEST(SearchFolders, CutAsTheLibraryCutsItsPath) {
  std::string many;
  Folders manyFolders;
  for (int i = 1; i <= 22; ++i) {
    const std::string folder = std::string("/").append(std::to_string(i));
    many.append(folder).append(i < 22 ? ":" : "");
    if (i <= 19) manyFolders.push_back(folder);
  }
  manyFolders.push_back("/20:/21:/22/");  // the last piece keeps the rest
  const struct {
    std::string path;
    Folders folders;
  } cases[] = {
      {".:/usr/share/libswe/ephe/:/usr/local/share/libswe/ephe/",
       {".", "/usr/share/libswe/ephe/", "/usr/local/share/libswe/ephe/"}},
      {"/tmp/e", {"/tmp/e/"}},
      {"/a;/b::/c", {"/a", "/b", "/c/"}},
      {"/a:", {"/a", "/"}},  // the '/' the library ends the path with is a folder of its own
      {"  /a", {"  /a/"}},
      {many, manyFolders},
  };
  for (const auto& c : cases) EXPECT_EQ(SearchFolders(c.path), c.folders) << c.path;
}

// The name must match in full: a prefix followed by extra characters, such as ".bak" or "~", is
// rejected.
TEST(IsEphemerisFileName, DataFilesAndTablesOnly) {
  for (const char* name :
       {"sepl_18.se1", "semo_18.se1", "seas_18.se1", "seplm06.se1", "seleapsec.txt", "sedeltat.txt",
        "swe_deltat.txt", "seorbel.txt", "sefstars.txt", "eop_finals.txt"}) {
    EXPECT_TRUE(IsEphemerisFileName(name)) << name;
  }
  for (const char* name : {"notes.txt", "sepl_18.se1.bak", "README", "sedeltat.txt~"}) {
    EXPECT_FALSE(IsEphemerisFileName(name)) << name;
  }
}

// A folder with one entry of each kind that matters.
class EphemerisFolders : public ::testing::Test {
 protected:
  // Uses EXPECT, so a failed mkdir is reported but the test goes on. The returned path has no
  // trailing slash.
  std::string Make(const std::string& name) {
    const std::string folder = root_.Path() + "/" + name;
    EXPECT_EQ(mkdir(folder.c_str(), 0755), 0) << folder;
    return folder;
  }
  // An ASSERT inside a helper returns only from that helper, so the calling test keeps running
  // after a failure here.
  static void Fifo(const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path; }
  // The temporary stream writes four bytes and closes at the end of the statement, before the path
  // is examined.
  static void File(const std::string& path) { std::ofstream(path) << "data"; }

  astrotest::TempFolder root_{"ephemeris-path-test"};
};

// Five folders are set up. fifo holds a FIFO under a library name. linked holds a symlink to that
// FIFO. folder holds a directory under a library name. good holds a regular data file plus a FIFO
// under a name the library never opens. dangling holds a link to a missing target.
TEST_F(EphemerisFolders, AFolderWhereALibraryNameIsNoRegularFileIsLeftOut) {
  const std::string fifo = Make("fifo");
  Fifo(fifo + "/sepl_18.se1");
  const std::string linked = Make("linked");
  ASSERT_EQ(symlink((fifo + "/sepl_18.se1").c_str(), (linked + "/sedeltat.txt").c_str()), 0);
  const std::string folder = Make("folder");
  ASSERT_EQ(mkdir((folder + "/semo_18.se1").c_str(), 0755), 0);
  const std::string good = Make("good");
  File(good + "/sepl_18.se1");
  Fifo(good + "/notes.txt");  // a name the library never opens
  const std::string dangling = Make("dangling");
  ASSERT_EQ(symlink("/nonexistent/x", (dangling + "/sepl_18.se1").c_str()), 0);

  const Folders folders = {fifo, good + "/", linked, "/nonexistent", folder, dangling};
  const CheckedFolders checked = CheckSearchFolders(folders);
  // The result shows that links are followed (linked is left out) while a dangling link or a
  // missing folder is kept. Kept folders keep their input order and their exact spelling,
  // including good's trailing slash. Left-out entries also come in input order.
  EXPECT_EQ(checked.kept, (Folders{good + "/", "/nonexistent", dangling}));
  ASSERT_EQ(checked.leftOut.size(), 3u);
  EXPECT_EQ(checked.leftOut[0].folder, fifo);
  EXPECT_EQ(checked.leftOut[0].file, "sepl_18.se1");
  EXPECT_EQ(checked.leftOut[1].file, "sedeltat.txt");
  EXPECT_EQ(checked.leftOut[2].file, "semo_18.se1");
  EXPECT_EQ(LeftOutNote({checked.leftOut[0]}),
            "ephemeris folder " + fifo + " left out (its sepl_18.se1 is not a regular file)");

  // HoldsDataFile is true only where a regular library file is actually reached: not through a
  // link to a FIFO, and not through a dangling link.
  EXPECT_TRUE(HoldsDataFile(good));
  EXPECT_FALSE(HoldsDataFile(linked));
  EXPECT_FALSE(HoldsDataFile(dangling));
}

// IrregularEphemerisFile resolves "." against the working directory, so the test changes into the
// folder. It changes back before the expectation, so a failure cannot leave later tests in the
// wrong directory.
TEST_F(EphemerisFolders, TheCurrentFolderIsCheckedAsDot) {
  const std::string here = Make("here");
  Fifo(here + "/seleapsec.txt");
  const std::string previous = std::filesystem::current_path();
  ASSERT_EQ(chdir(here.c_str()), 0);
  const std::string found = IrregularEphemerisFile(".");
  ASSERT_EQ(chdir(previous.c_str()), 0);
  EXPECT_EQ(found, "seleapsec.txt");
}

// The folders are joined with ':' in order. A folder that itself contains ':' is dropped, as the
// "/20:/21/" case shows, and an empty list gives kNoSearchFolders rather than an empty string.
TEST(JoinSearchFolders, KeepsTheOrderAndNeverHandsOverNothing) {
  EXPECT_EQ(JoinSearchFolders({".", "/usr/share/libswe/ephe/"}), ".:/usr/share/libswe/ephe/");
  EXPECT_EQ(JoinSearchFolders({"/a", "/20:/21/"}), "/a");
  EXPECT_EQ(JoinSearchFolders({}), kNoSearchFolders);
  // What is handed over is searched as the folders were.
  const Folders folders = {".", "/a", "/b/", "/"};
  // Joining and then cutting returns the same list, including the trailing slashes and the lone
  // "/" at the end.
  EXPECT_EQ(SearchFolders(JoinSearchFolders(folders)), (Folders{".", "/a", "/b/", "/"}));
}

}  // namespace
}  // namespace astrocore
