// The --version lines and the run's note about the precise positions; see precise_note.h.
#include "cmdline/precise_note.h"

#include "astrocore/precise_chart.h"
#include "textcore/escaped_bytes.h"

namespace cmdline {

namespace {

// The note with the bytes of folder names that could break or disguise the line escaped.
std::string EscapedNote() {
  return textcore::EscapeBytes(astrocore::PreciseEphemerisNote(),
                               textcore::KeptBytes::kAllButControls);
}

}  // namespace

std::string PreciseVersionText() {
  std::string text =
      "Precise positions (--precise): " + std::string(astrocore::PreciseEphemerisName()) + "\n";
  const std::string note = EscapedNote();
  if (!note.empty()) text += "  " + note + "\n";
  return text;
}

void ReportPreciseNote(std::FILE* err, std::string_view program) {
  const std::string note = EscapedNote();
  if (note.empty() || err == nullptr) return;
  std::fprintf(err, "%.*s: %s\n", static_cast<int>(program.size()), program.data(), note.c_str());
  std::fflush(err);
}

}  // namespace cmdline
