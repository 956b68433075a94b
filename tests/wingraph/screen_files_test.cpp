// The shown page written as files of the run's set, and the PNG writer's errors as errno
// values with nothing said by the PNG library itself.
#include "wingraph/screen_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/indexed_png.h"

namespace wingraph {
namespace {

using astrotest::FolderFiles;
using astrotest::IndexedImage;
using astrotest::TempFolder;

// Page 0 shown with a dot, page 1 being drawn with another: only the shown one is a copy of
// the window.
Device TwoPageDevice() {
  Device dev = MakeMemoryDevice(64, 48);
  PutPixel(dev, 3, 4, kRed);
  SetActivePage(dev, 1);
  PutPixel(dev, 10, 20, kYellow);
  return dev;
}

TEST(SaveShownPage, WritesTheVisualPageNotTheOneBeingDrawn) {
  const TempFolder temp("astro-screen-files");
  Device dev = TwoPageDevice();
  ScreenFiles files{fileset::MakeFileSet(temp.Path(), {})};
  SaveShownPage(dev, files, "first.png");
  SetVisualPage(dev, 1);
  SaveShownPage(dev, files, "second.png");
  EXPECT_EQ(files.saved, 2);
  EXPECT_EQ(files.set.failure, "");
  ASSERT_TRUE(fileset::CommitFiles(files.set));
  EXPECT_EQ(FolderFiles(temp.Path()), (std::vector<std::string>{"first.png", "second.png"}));

  const struct {
    const char* name;
    int page;
  } cases[] = {{"first.png", 0}, {"second.png", 1}};
  for (const auto& c : cases) {
    IndexedImage image;
    ASSERT_TRUE(astrotest::ReadIndexedPng(temp.Path() + "/" + c.name, image)) << c.name;
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 48);
    EXPECT_TRUE(image.pixels == dev.pages[c.page]) << c.name;
  }
}

TEST(SaveShownPage, WithoutAFolderWritesNothing) {
  const TempFolder temp("astro-screen-files");
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(temp.Path());
  Device dev = TwoPageDevice();
  ScreenFiles files;
  SaveShownPage(dev, files, "first.png");
  std::filesystem::current_path(before);
  EXPECT_EQ(files.saved, 0);
  EXPECT_EQ(files.set.failure, "");
  EXPECT_TRUE(FolderFiles(temp.Path()).empty());
}

// A file that cannot be written fails the set with its name and reason; the screens are
// still counted, so the later ones keep their numbers.
TEST(SaveShownPage, AFailureIsKeptInTheSetAndTheScreensCounted) {
  const TempFolder temp("astro-screen-files");
  const std::string missing = temp.Path() + "/missing";
  Device dev = TwoPageDevice();
  ScreenFiles files{fileset::MakeFileSet(missing, {})};
  SaveShownPage(dev, files, "first.png");
  SaveShownPage(dev, files, "second.png");
  EXPECT_EQ(files.saved, 2);
  EXPECT_EQ(files.set.failure, "cannot write " + missing + "/first.png: No such file or directory");
  EXPECT_TRUE(FolderFiles(temp.Path()).empty());
}

// The writer says why a write failed and leaves the saying to its caller: the PNG library
// would otherwise print its own line on standard error.
TEST(WritePagePng, GivesTheReasonAndSaysNothingItself) {
  const TempFolder temp("astro-screen-files");
  const Device dev = TwoPageDevice();
  const struct {
    const char* path;
    int page;
    int error;
  } cases[] = {
      {"/dev/full", 0, ENOSPC},
      {"", 0, 0},  // a plain file in the temporary folder
      {"", 9, EINVAL},
  };
  for (const auto& c : cases) {
    const std::string path = *c.path != 0 ? c.path : temp.Path() + "/page.png";
    SCOPED_TRACE(path + " page " + std::to_string(c.page));
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Unbuffered, so the failure comes from within the PNG library's writing, not at the end.
    std::setvbuf(file, nullptr, _IONBF, 0);
    ::testing::internal::CaptureStderr();
    const int error = WritePagePng(dev, c.page, file);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    std::fclose(file);
    EXPECT_EQ(error, c.error);
    if (c.error == 0) {
      IndexedImage image;
      ASSERT_TRUE(astrotest::ReadIndexedPng(path, image));
      EXPECT_TRUE(image.pixels == dev.pages[c.page]);
    }
  }
}

}  // namespace
}  // namespace wingraph
