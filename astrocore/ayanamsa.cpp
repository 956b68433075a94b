// The ayanamsas by word and their value at a moment from the ephemeris library.
#include "astrocore/ayanamsa.h"

#include <swephexp.h>

#include <cmath>

#include "astrocore/angles.h"
#include "astrocore/precise_chart.h"
#include "astrocore/words.h"

namespace astrocore {

static_assert(kAyanamsas.size() == SE_NSIDM_PREDEF, "one row per predefined sidereal mode");
static_assert(static_cast<int>(Ayanamsa::kLahiri) == SE_SIDM_LAHIRI);
static_assert(static_cast<int>(Ayanamsa::kTrueCitra) == SE_SIDM_TRUE_CITRA);
static_assert(static_cast<int>(Ayanamsa::kLahiriIcrc) == SE_SIDM_LAHIRI_ICRC);

const AyanamsaInfo& AyanamsaRow(Ayanamsa ayanamsa) {
  for (const AyanamsaInfo& row : kAyanamsas) {
    if (row.ayanamsa == ayanamsa) return row;
  }
  return kAyanamsas[0];
}

std::optional<Ayanamsa> AyanamsaNamed(std::string_view text) {
  for (const AyanamsaInfo& row : kAyanamsas) {
    if (SameWordAnyCase(text, row.word)) return row.ayanamsa;
  }
  return std::nullopt;
}

std::string AyanamsaWords() {
  std::string words;
  for (const AyanamsaInfo& row : kAyanamsas) {
    if (!words.empty()) words += ", ";
    words += row.word;
  }
  return words;
}

void PrepareAyanamsas() {
  PreciseUsesDataFiles();
}

AyanamsaValue AyanamsaAt(Ayanamsa ayanamsa, double jdUt, Equinox equinox) {
  // Choosing the precise charts' ephemeris also hands the library a search path without
  // folders whose files would block it (the call below reads its table of delta T).
  const bool dataFiles = PreciseUsesDataFiles();
  int32 flag = SEFLG_MOSEPH | SEFLG_NONUT;
  if (equinox == Equinox::kTrueOfDate) flag = dataFiles ? SEFLG_SWIEPH : SEFLG_MOSEPH;

  AyanamsaValue value;
  if (!std::isfinite(jdUt)) {
    value.error = "the moment is not a number";
    return value;
  }
  swe_set_sid_mode(static_cast<int32>(ayanamsa), 0, 0);
  double degrees = 0;
  char serr[AS_MAXCH] = "";
  const int32 got = swe_get_ayanamsa_ex_ut(jdUt, flag, &degrees, serr);
  if (got < 0 || !std::isfinite(degrees)) {
    value.error = got < 0 ? OneLine(serr) : "no ayanamsa for this date";
    return value;
  }
  value.made = true;
  value.degrees = ReduceDegrees(degrees);
  return value;
}

}  // namespace astrocore
