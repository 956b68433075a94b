#include "wingraph/screen_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/indexed_png.h"
#include "support/memory_stream.h"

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
  ScreenFiles files;
  files.folder = temp.Path();
  SaveShownPage(dev, files, "first.png");
  SetVisualPage(dev, 1);
  SaveShownPage(dev, files, "second.png");
  EXPECT_EQ(files.saved, 2);
  EXPECT_EQ(files.failedPath, "");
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
  EXPECT_EQ(files.failedPath, "");
  EXPECT_TRUE(FolderFiles(temp.Path()).empty());
}

// A file that cannot be written leaves the first such path and lets the next ones be tried.
TEST(SaveShownPage, RemembersTheFirstFailureAndGoesOn) {
  const TempFolder temp("astro-screen-files");
  std::filesystem::create_directory(temp.Path() + "/taken.png");
  std::filesystem::create_directory(temp.Path() + "/taken-too.png");
  Device dev = TwoPageDevice();
  ScreenFiles files;
  files.folder = temp.Path();
  SaveShownPage(dev, files, "taken.png");
  SaveShownPage(dev, files, "fine.png");
  SaveShownPage(dev, files, "taken-too.png");
  EXPECT_EQ(files.saved, 3);
  EXPECT_EQ(files.failedPath, temp.Path() + "/taken.png");
  IndexedImage image;
  EXPECT_TRUE(astrotest::ReadIndexedPng(temp.Path() + "/fine.png", image));
}

std::string StatusLine(const ScreenFiles& files, int& status) {
  astrotest::MemoryStream err;
  status = SavingStatus(files, "biorhythm", err.File());
  return err.Text();
}

TEST(SavingStatus, OneLineAndStatusOneOnlyAfterAFailure) {
  ScreenFiles files;
  files.folder = "/tmp/out";
  files.saved = 2;
  int status = -1;
  EXPECT_EQ(StatusLine(files, status), "");
  EXPECT_EQ(status, 0);
  files.failedPath = "/tmp/out/biorhythm-0002.png";
  EXPECT_EQ(StatusLine(files, status), "biorhythm: cannot write /tmp/out/biorhythm-0002.png\n");
  EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace wingraph
