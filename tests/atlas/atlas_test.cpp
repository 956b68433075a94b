// Place lookups in the atlas: names as people type them (any case, with or without
// diacritics, cedillas for commas, other languages), qualifiers, ties, no match, nearness,
// and files that are missing or damaged.
#include "atlas/atlas.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "atlas/name_fold.h"

namespace {

// A small atlas in the file's own format, most populous first.
constexpr const char* kFixture =
    "# astrograma atlas 1\n"
    "# a test fixture\n"
    "Bucharest\t\tbucharest|bucuresti|bukarest\tRO\tBucurești\t44.43225\t26.10626\t1877155\t"
    "Europe/Bucharest\n"
    "Paris\t\tparis\tFR\tParis\t48.85341\t2.3488\t2138551\tEurope/Paris\n"
    "Iaşi\tIasi\tiasi|jassy\tRO\tIași\t47.16667\t27.6\t378954\tEurope/Bucharest\n"
    "Paris\t\tparis\tUS\tTX\t33.66094\t-95.55551\t24782\tAmerica/Chicago\n"
    "Vaslui\t\tvaslui\tRO\tVaslui\t46.63333\t27.73333\t69225\tEurope/Bucharest\n"
    "Paris\t\tparis\tUS\tTN\t36.302\t-88.32671\t10156\tAmerica/Chicago\n";

class AtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One file per process: tests run side by side, and one's TearDown must not take
    // another's atlas away.
    path_ = std::filesystem::path(::testing::TempDir()) /
            ("atlas-fixture-" + std::to_string(getpid()) + ".tsv");
    std::ofstream(path_) << kFixture;
    atlas_ = atlas::LoadAtlas(path_.string());
    ASSERT_EQ(atlas_.status, atlas::AtlasStatus::kOk) << atlas_.problem;
  }
  void TearDown() override { std::filesystem::remove(path_); }

  std::filesystem::path path_;
  atlas::Atlas atlas_;
};

TEST_F(AtlasTest, NamesMatchWhateverTheirCaseAndMarks) {
  for (const char* typed : {"București", "Bucuresti", "BUCUREŞTI", "bucurești", "Bukarest",
                            " bucharest ", "Bucureşti, RO", "Iasi", "IAȘI", "Jassy"}) {
    const atlas::PlaceSearch found = atlas::FindPlaces(atlas_, typed);
    ASSERT_EQ(found.places.size(), 1u) << typed;
  }
  EXPECT_EQ(atlas::FindPlaces(atlas_, "iasi").places[0].name, "Iaşi");
  EXPECT_EQ(atlas::FindPlaces(atlas_, "iasi").places[0].plainName, "Iasi");
}

TEST_F(AtlasTest, SeveralPlacesComeMostPopulousFirstAndAQualifierChooses) {
  const atlas::PlaceSearch all = atlas::FindPlaces(atlas_, "Paris");
  ASSERT_EQ(all.places.size(), 3u);
  EXPECT_EQ(all.places[0].country, "FR");
  EXPECT_EQ(all.places[1].region, "TX");
  const atlas::PlaceSearch us = atlas::FindPlaces(atlas_, "paris, us");
  ASSERT_EQ(us.places.size(), 2u);
  EXPECT_EQ(us.places[0].region, "TX");
  const atlas::PlaceSearch tn = atlas::FindPlaces(atlas_, "Paris, TN");
  ASSERT_EQ(tn.places.size(), 1u);
  EXPECT_DOUBLE_EQ(tn.places[0].longitude, -88.32671);
  EXPECT_EQ(atlas::FindPlaces(atlas_, "Vaslui, RO").places.size(), 1u);
  EXPECT_TRUE(atlas::FindPlaces(atlas_, "Vaslui, FR").places.empty());
}

TEST_F(AtlasTest, OnlyWholeNamesMatch) {
  for (const char* typed : {"Buch", "aris", "Bucharestx", "", ",", "RO", "Europe/Paris"}) {
    EXPECT_TRUE(atlas::FindPlaces(atlas_, typed).places.empty()) << typed;
  }
  EXPECT_EQ(atlas::FindPlacesStartingWith(atlas_, "Buch", 10).places.size(), 1u);
  EXPECT_EQ(atlas::FindPlacesStartingWith(atlas_, "Par", 2).places.size(), 2u);
}

TEST_F(AtlasTest, NoMatchNamesTheClosest) {
  const std::vector<std::string> close = atlas::ClosestNames(atlas_, "Bucurest", 2);
  ASSERT_EQ(close.size(), 2u);
  EXPECT_EQ(close[0], "Bucharest");
  EXPECT_EQ(atlas::ClosestNames(atlas_, "Pariss", 3).front(), "Paris");
}

TEST_F(AtlasTest, TheNearestPlace) {
  EXPECT_EQ(atlas::NearestPlace(atlas_, 46.6, 27.7).places.at(0).name, "Vaslui");
  EXPECT_EQ(atlas::NearestPlace(atlas_, 44.4, 26.1).places.at(0).name, "Bucharest");
  // Across the date line and near the poles nothing breaks.
  EXPECT_EQ(atlas::NearestPlace(atlas_, 89.9, 179.9).places.size(), 1u);
}

TEST(AtlasFile, MissingAndDamagedFilesAreSaidSo) {
  const auto dir = std::filesystem::path(::testing::TempDir());
  EXPECT_EQ(atlas::LoadAtlas((dir / "no-such-atlas.tsv").string()).status,
            atlas::AtlasStatus::kMissing);
  EXPECT_EQ(atlas::LoadAtlas(dir.string()).status, atlas::AtlasStatus::kDamaged);

  const auto path = dir / ("damaged-atlas-" + std::to_string(getpid()) + ".tsv");
  std::ofstream(path) << "not an atlas\n";
  EXPECT_EQ(atlas::LoadAtlas(path.string()).status, atlas::AtlasStatus::kDamaged);

  // A row cut short is found when it is looked at, as one line naming it.
  std::ofstream(path) << "# astrograma atlas 1\nParis\t\tparis\tFR\tParis\t48.8\n";
  const atlas::Atlas cut = atlas::LoadAtlas(path.string());
  ASSERT_EQ(cut.status, atlas::AtlasStatus::kOk);
  const atlas::PlaceSearch found = atlas::FindPlaces(cut, "Paris");
  EXPECT_EQ(found.status, atlas::AtlasStatus::kDamaged);
  EXPECT_NE(found.problem.find("line 2"), std::string::npos) << found.problem;
  EXPECT_EQ(atlas::NearestPlace(cut, 0, 0).status, atlas::AtlasStatus::kDamaged);
  std::filesystem::remove(path);
}

TEST(FoldName, SetsCaseMarksAndPunctuationAside) {
  EXPECT_EQ(atlas::FoldName("București"), "bucuresti");
  EXPECT_EQ(atlas::FoldName("Bucureşti"), "bucuresti");
  EXPECT_EQ(atlas::FoldName("Drobeta-Turnu  Severin"), "drobeta turnu severin");
  EXPECT_EQ(atlas::FoldName("Sankt Pölten"), "sankt polten");
  EXPECT_EQ(atlas::FoldName("Straße"), "strasse");
  EXPECT_EQ(atlas::FoldName("Łódź"), "lodz");
  EXPECT_EQ(atlas::FoldName("Hà Nội"), "ha noi");
  EXPECT_EQ(atlas::FoldName("L'Aquila"), "l aquila");
  EXPECT_EQ(atlas::FoldName("Москва"), "Москва");  // other scripts are kept
  EXPECT_EQ(atlas::FoldName("\xFF\xFEParis"), "paris");
  EXPECT_FALSE(atlas::IsPlainFold("Москва"));
}

// The committed atlas itself: the places people look up first are in it.
TEST(CommittedAtlas, HoldsRomaniaAndTheWorld) {
  const atlas::Atlas a = atlas::LoadAtlas(ASTRO_SOURCE_ATLAS);
  ASSERT_EQ(a.status, atlas::AtlasStatus::kOk) << a.problem;
  const atlas::PlaceSearch bucharest = atlas::FindPlaces(a, "Bucuresti");
  ASSERT_FALSE(bucharest.places.empty());
  EXPECT_EQ(bucharest.places[0].zone, "Europe/Bucharest");
  EXPECT_NEAR(bucharest.places[0].latitude, 44.43, 0.01);
  EXPECT_EQ(atlas::FindPlaces(a, "Paris, FR").places.at(0).zone, "Europe/Paris");
  EXPECT_EQ(atlas::FindPlaces(a, "Vaslui, RO").places.at(0).region, "Vaslui");
  EXPECT_EQ(atlas::FindPlaces(a, "Kathmandu").places.at(0).zone, "Asia/Kathmandu");
  // A village of a few hundred people in Romania is there; one abroad is not.
  EXPECT_FALSE(atlas::FindPlaces(a, "Iasi-Gorj").places.empty());
}

}  // namespace
