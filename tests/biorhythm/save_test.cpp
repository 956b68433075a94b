// biorhythm --save end to end: one file per screen shown (the first and each day stepped
// to), equal to the window at that moment.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/indexed_png.h"
#include "support/run_program.h"

namespace {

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

TEST(BiorhythmSave, AScreenThatCannotBeWrittenIsReportedAtTheEnd) {
  const TempFolder temp("astro-bio-save");
  std::filesystem::create_directory(temp.Path() + "/biorhythm-0002.png");
  const ProgramRun run = RunSaving(temp.Path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "biorhythm: cannot write " + temp.Path() + "/biorhythm-0002.png\n");
  EXPECT_EQ(run.snapshots.size(), 6u);
  IndexedImage third;
  ASSERT_TRUE(astrotest::ReadIndexedPng(temp.Path() + "/biorhythm-0003.png", third));
  IndexedImage shown;
  ASSERT_TRUE(astrotest::ReadSnapshot(run, 5, shown));
  EXPECT_TRUE(third.pixels == shown.pixels);
}

}  // namespace
