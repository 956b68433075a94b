// The sidereal zodiacs: the ephemeris library's ayanamsas by word, and the ayanamsa at a
// chart's moment, the arc by which a sidereal longitude falls short of the tropical one.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace astrocore {

// Numbered as the library numbers its predefined sidereal modes.
enum class Ayanamsa {
  kFaganBradley = 0,
  kLahiri = 1,
  kDeLuce = 2,
  kRaman = 3,
  kUshaShashi = 4,
  kKrishnamurti = 5,
  kDjwhalKhul = 6,
  kYukteshwar = 7,
  kJnBhasin = 8,
  kBabylonianKugler1 = 9,
  kBabylonianKugler2 = 10,
  kBabylonianKugler3 = 11,
  kBabylonianHuber = 12,
  kBabylonianEtaPiscium = 13,
  kBabylonianAldebaran = 14,
  kHipparchos = 15,
  kSassanian = 16,
  kGalacticCenter0Sagittarius = 17,
  kJ2000 = 18,
  kJ1900 = 19,
  kB1950 = 20,
  kSuryasiddhanta = 21,
  kSuryasiddhantaMeanSun = 22,
  kAryabhata = 23,
  kAryabhataMeanSun = 24,
  kSsRevati = 25,
  kSsCitra = 26,
  kTrueCitra = 27,
  kTrueRevati = 28,
  kTruePushya = 29,
  kGalacticCenterGilBrand = 30,
  kGalacticEquatorIau1958 = 31,
  kGalacticEquator = 32,
  kGalacticEquatorMidMula = 33,
  kSkydram = 34,
  kTrueMula = 35,
  kGalacticCenterMulaWilhelm = 36,
  kAryabhata522 = 37,
  kBabylonianBritton = 38,
  kTrueSheoran = 39,
  kGalacticCenterCochrane = 40,
  kGalacticEquatorFiorenza = 41,
  kVettiusValens = 42,
  kLahiri1940 = 43,
  kLahiriVp285 = 44,
  kKrishnamurtiSenthilathiban = 45,
  kLahiriIcrc = 46,
};

struct AyanamsaInfo {
  Ayanamsa ayanamsa;
  std::string_view word;  // as typed on the command line and written in saved files
  std::string_view name;  // for --help and the report
};

// clang-format off
inline constexpr std::array<AyanamsaInfo, 47> kAyanamsas = {{
    {Ayanamsa::kFaganBradley,               "fagan-bradley",                 "Fagan/Bradley"},
    {Ayanamsa::kLahiri,                     "lahiri",                        "Lahiri"},
    {Ayanamsa::kDeLuce,                     "de-luce",                       "De Luce"},
    {Ayanamsa::kRaman,                      "raman",                         "Raman"},
    {Ayanamsa::kUshaShashi,                 "usha-shashi",                   "Usha/Shashi"},
    {Ayanamsa::kKrishnamurti,               "krishnamurti",                  "Krishnamurti"},
    {Ayanamsa::kDjwhalKhul,                 "djwhal-khul",                   "Djwhal Khul"},
    {Ayanamsa::kYukteshwar,                 "yukteshwar",                    "Yukteshwar"},
    {Ayanamsa::kJnBhasin,                   "jn-bhasin",                     "J. N. Bhasin"},
    {Ayanamsa::kBabylonianKugler1,          "babylonian-kugler-1",           "Babylonian (Kugler 1)"},
    {Ayanamsa::kBabylonianKugler2,          "babylonian-kugler-2",           "Babylonian (Kugler 2)"},
    {Ayanamsa::kBabylonianKugler3,          "babylonian-kugler-3",           "Babylonian (Kugler 3)"},
    {Ayanamsa::kBabylonianHuber,            "babylonian-huber",              "Babylonian (Huber)"},
    {Ayanamsa::kBabylonianEtaPiscium,       "babylonian-eta-piscium",        "Babylonian (Eta Piscium)"},
    {Ayanamsa::kBabylonianAldebaran,        "babylonian-aldebaran",          "Babylonian (Aldebaran at 15 Taurus)"},
    {Ayanamsa::kHipparchos,                 "hipparchos",                    "Hipparchos"},
    {Ayanamsa::kSassanian,                  "sassanian",                     "Sassanian"},
    {Ayanamsa::kGalacticCenter0Sagittarius, "galactic-center-0-sagittarius", "Galactic Center at 0 Sagittarius"},
    {Ayanamsa::kJ2000,                      "j2000",                         "J2000"},
    {Ayanamsa::kJ1900,                      "j1900",                         "J1900"},
    {Ayanamsa::kB1950,                      "b1950",                         "B1950"},
    {Ayanamsa::kSuryasiddhanta,             "suryasiddhanta",                "Suryasiddhanta"},
    {Ayanamsa::kSuryasiddhantaMeanSun,      "suryasiddhanta-mean-sun",       "Suryasiddhanta (mean Sun)"},
    {Ayanamsa::kAryabhata,                  "aryabhata",                     "Aryabhata"},
    {Ayanamsa::kAryabhataMeanSun,           "aryabhata-mean-sun",            "Aryabhata (mean Sun)"},
    {Ayanamsa::kSsRevati,                   "ss-revati",                     "SS Revati"},
    {Ayanamsa::kSsCitra,                    "ss-citra",                      "SS Citra"},
    {Ayanamsa::kTrueCitra,                  "true-citra",                    "True Citra"},
    {Ayanamsa::kTrueRevati,                 "true-revati",                   "True Revati"},
    {Ayanamsa::kTruePushya,                 "true-pushya",                   "True Pushya"},
    {Ayanamsa::kGalacticCenterGilBrand,     "galactic-center-gil-brand",     "Galactic Center (Gil Brand)"},
    {Ayanamsa::kGalacticEquatorIau1958,     "galactic-equator-iau1958",      "Galactic Equator (IAU 1958)"},
    {Ayanamsa::kGalacticEquator,            "galactic-equator",              "Galactic Equator"},
    {Ayanamsa::kGalacticEquatorMidMula,     "galactic-equator-mid-mula",     "Galactic Equator mid-Mula"},
    {Ayanamsa::kSkydram,                    "skydram",                       "Skydram (Mardyks)"},
    {Ayanamsa::kTrueMula,                   "true-mula",                     "True Mula (Chandra Hari)"},
    {Ayanamsa::kGalacticCenterMulaWilhelm,  "galactic-center-mula-wilhelm",  "Dhruva Galactic Center mid-Mula (Wilhelm)"},
    {Ayanamsa::kAryabhata522,               "aryabhata-522",                 "Aryabhata 522"},
    {Ayanamsa::kBabylonianBritton,          "babylonian-britton",            "Babylonian (Britton)"},
    {Ayanamsa::kTrueSheoran,                "true-sheoran",                  "Vedic (Sheoran)"},
    {Ayanamsa::kGalacticCenterCochrane,     "galactic-center-cochrane",      "Galactic Center at 0 Capricorn (Cochrane)"},
    {Ayanamsa::kGalacticEquatorFiorenza,    "galactic-equator-fiorenza",     "Galactic Equator (Fiorenza)"},
    {Ayanamsa::kVettiusValens,              "vettius-valens",                "Vettius Valens"},
    {Ayanamsa::kLahiri1940,                 "lahiri-1940",                   "Lahiri 1940"},
    {Ayanamsa::kLahiriVp285,                "lahiri-vp285",                  "Lahiri VP285"},
    {Ayanamsa::kKrishnamurtiSenthilathiban, "krishnamurti-senthilathiban",   "Krishnamurti-Senthilathiban"},
    {Ayanamsa::kLahiriIcrc,                 "lahiri-icrc",                   "Lahiri ICRC"},
}};
// clang-format on

// The table's row of an ayanamsa.
const AyanamsaInfo& AyanamsaRow(Ayanamsa ayanamsa);

// The ayanamsa a word names, in any case; empty for anything else.
std::optional<Ayanamsa> AyanamsaNamed(std::string_view text);

// "fagan-bradley, lahiri, ..." in the table's order, for the line that refuses an unknown word.
std::string AyanamsaWords();

// The equinox a chart's longitudes are counted from, and so the ayanamsa they take: the mean
// charts run on the mean equinox of the date (mean sidereal time and obliquity, no nutation),
// the precise charts on the true equinox (apparent positions, with nutation).
enum class Equinox { kMeanOfDate, kTrueOfDate };

struct AyanamsaValue {
  bool made = false;
  double degrees = 0;  // in [0, 360) when made
  std::string error;   // the library's reason, one line, when not made
};

// The ayanamsa at the Julian day (universal time) for longitudes counted from `equinox`. The
// star-based ayanamsas need the position of their star: the mean charts take it from the
// library's analytical ephemeris, the precise charts from the ephemeris their positions come
// from; beyond its range of dates there is none. The library keeps the sidereal mode in
// global state: it is set right before each call (the programs ask from one thread). The
// first call sets up the library's search path as the precise charts do
// (PreciseEphemerisName), so no file it opens can block; make it before any thread starts.
AyanamsaValue AyanamsaAt(Ayanamsa ayanamsa, double jdUt, Equinox equinox);

// The first call's set-up of AyanamsaAt alone, for a program to make before it starts any
// thread.
void PrepareAyanamsas();

}  // namespace astrocore
