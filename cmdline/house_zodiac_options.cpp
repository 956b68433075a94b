// --houses and --sidereal read, their --help lines, and the note for a house system that
// fell back to Porphyry; see house_zodiac_options.h.
#include "cmdline/house_zodiac_options.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "cmdline/help_text.h"

namespace cmdline {

namespace {

// `text` after `lead`, wrapped at kHelpWidth between words, the next lines indented to the
// options' second column; ends in a line end.
std::string Wrapped(std::string_view lead, std::string_view text) {
  // Twenty-one spaces: the lead "  --houses=SYSTEM   " is 20 characters and the first word follows
  // one space, so continuation lines start their words in the same column as the first line's.
  constexpr std::string_view kIndent = "                     ";
  std::string wrapped(lead);
  // Where the current line begins in `wrapped`, so a line's width counts from there, including the
  // lead or indent.
  std::size_t lineStart = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The 1 is the space before the word, so a word goes to a new line once lead, space and word
    // would pass kHelpWidth; with a line of 84 characters, " Porphyry" makes 93 and starts the
    // next line.
    if (wrapped.size() - lineStart + 1 + word.size() > kHelpWidth) {
      wrapped += '\n';
      lineStart = wrapped.size();
      wrapped += kIndent;
    } else {
      wrapped += ' ';
    }
    wrapped += word;
    // Skipping the space; after the last word `end` is the text's size, so `start` passes it and
    // the loop ends.
    start = end + 1;
  }
  return wrapped + "\n";
}

}  // namespace

bool TakeHouseSystem(std::string_view value, std::optional<astrocore::HouseSystem>& houses,
                     std::string& problem) {
  // The lookup's result is stored before the check, so `houses` holds it even when the value is
  // refused.
  houses = astrocore::HouseSystemNamed(value);
  if (houses) return true;
  problem =
      "wants a house system such as koch, porphyry, regiomontanus, campanus, equal or "
      "whole-sign, not '" +
      std::string(value) + "'";
  return false;
}

bool TakeAyanamsa(std::string_view value, std::optional<astrocore::Ayanamsa>& sidereal,
                  std::string& problem) {
  sidereal = astrocore::AyanamsaNamed(value);
  if (sidereal) return true;
  problem =
      "wants an ayanamsa such as lahiri, fagan-bradley, raman, krishnamurti or "
      "yukteshwar, not '" +
      std::string(value) + "'";
  return false;
}

std::string HouseAndZodiacHelp() {
  std::string houses = "the house system instead of Placidus:";
  // Placidus is left out because the lead already names it as the default.
  for (const astrocore::HouseSystemInfo& row : astrocore::kHouseSystems) {
    if (row.system == astrocore::HouseSystem::kPlacidus) continue;
    houses += ' ';
    houses += row.word;
    houses += ',';
  }
  // Every listed word got a trailing comma, so this tail ends the list.
  houses +=
      " or the ephemeris library's one-letter code; where a system has no answer at the "
      "latitude (Koch beyond the polar circles) the chart takes Porphyry and says so";
  std::string ayanamsas = "every longitude in the sidereal zodiac of an ayanamsa:";
  for (const astrocore::AyanamsaInfo& row : astrocore::kAyanamsas) {
    ayanamsas += ' ';
    ayanamsas += row.word;
    // The last ayanamsa gets no comma; it is found by comparing addresses with the table's last
    // row.
    if (&row != &astrocore::kAyanamsas.back()) ayanamsas += ',';
  }
  std::string help = Wrapped("  --houses=SYSTEM   ", houses);
  // "  --sidereal=AYANAMSA" is 21 characters, past the 20-column lead, so its text starts on the
  // next line under a lead of spaces.
  help += "  --sidereal=AYANAMSA\n";
  help += Wrapped("                    ", ayanamsas);
  return help;
}

void PrepareChartOptions(const astrocore::ChartOptions& options) {
  // Only a sidereal chart needs the library set up here.
  if (options.sidereal) astrocore::PrepareAyanamsas();
}

std::string HouseFallBackText(const astrocore::ChartRecord& chart) {
  // Empty when no system was asked for or the asked one gave an answer.
  if (!chart.houses.asked || !chart.houses.fellBack) return {};
  const double latitude = chart.frame.latitude;
  char text[32];
  // Only the size goes into the number; the sign picks the hemisphere, so -70.004 reads "70.00
  // degrees south" and 0 reads north.
  std::snprintf(text, sizeof text, "%.2f", std::fabs(latitude));
  return std::string(astrocore::HouseSystemRow(*chart.houses.asked).name) +
         " houses have no answer at latitude " + text + " degrees " +
         (latitude < 0 ? "south" : "north") + "; the chart uses " +
         std::string(astrocore::HouseSystemRow(chart.houses.used).name) + " houses";
}

void ReportHouseFallBack(std::FILE* err, std::string_view program,
                         const astrocore::ChartRecord& chart) {
  const std::string text = HouseFallBackText(chart);
  if (text.empty() || err == nullptr) return;
  std::fprintf(err, "%.*s: note: %s\n", static_cast<int>(program.size()), program.data(),
               text.c_str());
  // Flushed so the note shows before later output.
  std::fflush(err);
}

}  // namespace cmdline
