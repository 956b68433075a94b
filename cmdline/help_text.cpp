// The --help paragraphs every program ends with; see help_text.h.
#include "cmdline/help_text.h"

namespace cmdline {

namespace {

// Where the meaning of a setting starts, after two spaces of indent.
constexpr std::size_t kMeaningColumn = 27;

std::string SettingLine(std::string_view setting, std::string_view meaning) {
  std::string line = "  " + std::string(setting);
  line.append(setting.size() < kMeaningColumn ? kMeaningColumn - setting.size() : 1, ' ');
  return line + std::string(meaning) + "\n";
}

// "a", "a, or b", "a, b, or c".
std::string ListOfReasons(std::span<const std::string_view> reasons) {
  std::string list;
  for (std::size_t i = 0; i < reasons.size(); ++i) {
    if (i > 0) list += i + 1 == reasons.size() ? ", or " : ", ";
    list += reasons[i];
  }
  return list;
}

// The width a line takes up to the margin: punctuation at its end may hang past it.
std::size_t MeasuredWidth(std::string_view line) {
  const bool hangs =
      !line.empty() && (line.back() == ',' || line.back() == ';' || line.back() == '.');
  return hangs ? line.size() - 1 : line.size();
}

// Fills lines word by word up to kHelpWidth columns.
std::string Wrapped(std::string_view text) {
  std::string wrapped;
  std::string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (line.empty() || MeasuredWidth(longer) <= kHelpWidth) {
      line = longer;
    } else {
      wrapped += line + "\n";
      line = word;
    }
    start = end + 1;
  }
  return wrapped + line + "\n";
}

}  // namespace

std::string EnvironmentParagraph(const HeadlessHelp& headless) {
  return "Environment:\n" + SettingLine("WINGRAPH_DRIVER=headless", "run without a window") +
         SettingLine(
             "WINGRAPH_KEYS=" + std::string(headless.keysExample),
             "the keys of a headless run (decimal codes; " + std::string(headless.keysNote) + ")") +
         SettingLine("WINGRAPH_SNAPSHOTS=DIR",
                     "a headless run writes " + std::string(headless.snapshots) + " as a PNG");
}

std::string ExitStatusParagraph(const ExitStatusHelp& statuses) {
  return Wrapped("Exit status: 0 done; 1 " + ListOfReasons(statuses.failures) + "; 2 " +
                 ListOfReasons(statuses.wrongUse) + ".");
}

}  // namespace cmdline
