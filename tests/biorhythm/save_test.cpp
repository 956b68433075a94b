// biorhythm --save end to end: one file per screen shown (the first and each day stepped
// to), equal to the window at that moment, in each kind --format asks for; a run's files
// replace the earlier run's as a whole, or, when the run fails or is interrupted, not at all.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/held_run.h"
#include "support/indexed_png.h"
#include "support/page_likeness.h"
#include "support/run_program.h"

namespace {

using astrotest::FolderContents;
using astrotest::FolderFiles;
using astrotest::IndexedImage;
using astrotest::ProgramRun;
using astrotest::TempFolder;

constexpr const char* kAnswers = "Ana\n1980\n3\n15\n2024\n1\n1\n";

// Left, left, a key that does nothing, Esc: three screens, each waited on twice (an arrow
// is read as 0 and its code), the third also for the idle key and for Esc.
constexpr const char* kKeys = "0,75,0,75,65,27";

ProgramRun RunSaving(const std::string& folder) {
  return astrotest::RunProgram({.command = {ASTRO_BIORHYTHM_EXE, "--save=" + folder},
                                .input = kAnswers,
                                .keys = kKeys,
                                .snapshots = true});
}

TEST(BiorhythmSave, KeepsTheFirstScreenAndEachRedrawInOrder) {
  const TempFolder temp("astro-bio-save");
  const std::string folder = temp.Path() + "/out";
  const ProgramRun run = RunSaving(folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> names = {"biorhythm-0001.png", "biorhythm-0002.png",
                                          "biorhythm-0003.png"};
  ASSERT_EQ(FolderFiles(folder), names);
  ASSERT_EQ(run.snapshots.size(), 6u);

  const int shownAt[] = {1, 3, 5};  // the first snapshot of each screen
  std::vector<std::vector<std::uint8_t>> seen;
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    IndexedImage saved;
    IndexedImage shown;
    IndexedImage shownAgain;
    ASSERT_TRUE(astrotest::ReadIndexedPng(folder + "/" + names[i], saved));
    ASSERT_TRUE(astrotest::ReadSnapshot(run, shownAt[i], shown));
    ASSERT_TRUE(astrotest::ReadSnapshot(run, shownAt[i] + 1, shownAgain));
    EXPECT_EQ(saved.width, 640);
    EXPECT_EQ(saved.height, 480);
    EXPECT_TRUE(saved.pixels == shown.pixels);
    EXPECT_TRUE(saved.pixels == shownAgain.pixels);
    for (const auto& earlier : seen) EXPECT_FALSE(saved.pixels == earlier) << "a new day";
    seen.push_back(saved.pixels);
  }

  // The option changes nothing on the console.
  const ProgramRun plain =
      astrotest::RunProgram({.command = {ASTRO_BIORHYTHM_EXE}, .input = kAnswers, .keys = kKeys});
  EXPECT_EQ(run.out, plain.out);
}

// Each day shown is an SVG and a page of the PDF, looking like the window at that moment;
// a later run of PNGs only leaves no earlier SVG or PDF behind.
TEST(BiorhythmSave, KeepsEachKindAskedForOfEachScreen) {
  ASSERT_TRUE(astrotest::HaveCommand("rsvg-convert")) << "install librsvg2-bin";
  ASSERT_TRUE(astrotest::HaveCommand("pdftoppm")) << "install poppler-utils";
  const TempFolder temp("astro-bio-save");
  const std::string folder = temp.Path() + "/out";
  const ProgramRun run = astrotest::RunProgram(
      {.command = {ASTRO_BIORHYTHM_EXE, "--save=" + folder, "--format=svg,pdf"},
       .input = kAnswers,
       .keys = kKeys,
       .snapshots = true});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> svgs = {"biorhythm-0001.svg", "biorhythm-0002.svg",
                                         "biorhythm-0003.svg"};
  std::vector<std::string> expected = svgs;
  expected.push_back("biorhythm.pdf");  // "-" sorts before "."
  ASSERT_EQ(FolderFiles(folder), expected);

  const std::string pdf = folder + "/biorhythm.pdf";
  const std::string info = temp.Path() + "/info.txt";
  ASSERT_EQ(std::system(("pdfinfo '" + pdf + "' > '" + info + "'").c_str()), 0);
  const std::string infoText = astrotest::ReadFileText(info);
  EXPECT_NE(infoText.find("Title:           Astrograma: Ana, 01.01.2024\n"), std::string::npos)
      << infoText;
  EXPECT_NE(infoText.find("Pages:           3\n"), std::string::npos) << infoText;

  const int shownAt[] = {1, 3, 5};  // the first snapshot of each screen
  std::vector<astrotest::RgbImage> pages;
  for (std::size_t i = 0; i < svgs.size(); ++i) {
    SCOPED_TRACE(svgs[i]);
    IndexedImage shown;
    ASSERT_TRUE(astrotest::ReadSnapshot(run, shownAt[i], shown));
    const astrotest::RgbImage window = astrotest::RgbOf(shown);
    astrotest::RgbImage svg;
    ASSERT_TRUE(astrotest::RasteriseSvg(folder + "/" + svgs[i], svg));
    EXPECT_EQ(astrotest::Unlike(window, svg), "");
    astrotest::RgbImage page;
    ASSERT_TRUE(astrotest::RasterisePdfScreenPage(pdf, static_cast<int>(i) + 1, 640, 480, page));
    EXPECT_EQ(astrotest::Unlike(window, page), "");
    if (i > 0) {
      EXPECT_NE(astrotest::Unlike(window, pages.front()), "") << "the page of its own day";
    }
    pages.push_back(page);
  }

  const ProgramRun plain = astrotest::RunProgram(
      {.command = {ASTRO_BIORHYTHM_EXE, "--save=" + folder}, .input = kAnswers, .keys = "27"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(FolderFiles(folder), std::vector<std::string>{"biorhythm-0001.png"});
}

// Another person's days, so that no screen of the earlier run equals one of kAnswers.
constexpr const char* kOtherAnswers = "Ion\n1975\n6\n1\n2024\n2\n1\n";
// Four days stepped to: five screens, then Esc.
constexpr const char* kFiveScreenKeys = "0,75,0,75,0,75,0,75,27";

// A folder holding an earlier run's five screens beside files of the user's, some named
// like the screens.
std::string EarlierScreens(const TempFolder& temp) {
  const std::string folder = temp.Path() + "/out";
  const ProgramRun earlier =
      astrotest::RunProgram({.command = {ASTRO_BIORHYTHM_EXE, "--save=" + folder},
                             .input = kOtherAnswers,
                             .keys = kFiveScreenKeys});
  EXPECT_EQ(earlier.status, 0) << earlier.err;
  for (const char* name : {"biorhythm-01.png", "biorhythm-0001.png.bak", "notes.txt"}) {
    astrotest::WriteFileText(folder + "/" + name, "own");
  }
  return folder;
}

// A run of one screen after a run of five: the earlier days go, the user's files stay.
TEST(BiorhythmSave, AShorterRunLeavesNoEarlierDaysBehind) {
  const TempFolder temp("astro-bio-save");
  const std::string folder = EarlierScreens(temp);
  const ProgramRun run =
      astrotest::RunProgram({.command = {ASTRO_BIORHYTHM_EXE, "--save=" + folder},
                             .input = kAnswers,
                             .keys = "27",
                             .snapshots = true});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(FolderFiles(folder),
            (std::vector<std::string>{"biorhythm-0001.png", "biorhythm-0001.png.bak",
                                      "biorhythm-01.png", "notes.txt"}));
  IndexedImage saved;
  IndexedImage shown;
  ASSERT_TRUE(astrotest::ReadIndexedPng(folder + "/biorhythm-0001.png", saved));
  ASSERT_TRUE(astrotest::ReadSnapshot(run, 1, shown));
  EXPECT_TRUE(saved.pixels == shown.pixels);
}

// A screen whose name a folder takes fails the run: the end says which and why, and no
// screen of the run replaces the earlier ones.
TEST(BiorhythmSave, AScreenThatCannotBeWrittenLeavesTheEarlierScreens) {
  const TempFolder temp("astro-bio-save");
  const std::string folder = EarlierScreens(temp);
  std::filesystem::remove(folder + "/biorhythm-0002.png");
  std::filesystem::create_directory(folder + "/biorhythm-0002.png");
  const std::map<std::string, std::string> before = FolderContents(folder);
  const ProgramRun run = RunSaving(folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "biorhythm: cannot write " + folder + "/biorhythm-0002.png: Is a directory\n");
  EXPECT_EQ(run.snapshots.size(), 6u);
  EXPECT_TRUE(FolderContents(folder) == before) << "files changed or left behind";
}

// Interrupted at the key wait after the first day stepped to (two screens written).
TEST(BiorhythmSave, AnInterruptedRunLeavesTheEarlierScreens) {
  const TempFolder temp("astro-bio-save");
  const std::string folder = EarlierScreens(temp);
  const std::map<std::string, std::string> before = FolderContents(folder);
  astrotest::HeldRun held({ASTRO_BIORHYTHM_EXE, "--save=" + folder}, kAnswers, kKeys, 3);
  ASSERT_TRUE(held.WaitUntilHeld());
  const ProgramRun run = held.End(SIGINT);
  EXPECT_EQ(run.signal, SIGINT);
  EXPECT_TRUE(FolderContents(folder) == before) << "files changed or left behind";
}

}  // namespace
