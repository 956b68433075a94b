// The --format list read into the kinds of file --save writes; see save_formats.h.
#include "cmdline/save_formats.h"

#include <algorithm>

namespace cmdline {

namespace {

// "png, svg or pdf"
std::string KnownWords(std::span<const FormatWord> known) {
  std::string words;
  for (std::size_t i = 0; i < known.size(); ++i) {
    // With three words this gives "png, svg or pdf"; one word stands alone.
    if (i > 0) words += i + 1 == known.size() ? " or " : ", ";
    words += known[i].word;
  }
  return words;
}

}  // namespace

bool TakeSaveFormats(std::string_view value, std::span<const FormatWord> known,
                     SaveFormats& formats, std::string& problem) {
  // Every kind starts false, PNG too, so only the named kinds are set; `formats` changes only
  // after the whole list is read.
  SaveFormats taken{.png = false};
  std::string_view rest = value;
  bool more = true;
  while (more) {
    const std::size_t comma = rest.find(',');
    // Without a comma substr takes the rest; an empty item, as in "png," or "", is no known word
    // and is refused.
    const std::string_view word = rest.substr(0, comma);
    more = comma != std::string_view::npos;
    if (more) rest.remove_prefix(comma + 1);
    const auto found = std::find_if(known.begin(), known.end(),
                                    [&](const FormatWord& w) { return w.word == word; });
    if (found == known.end()) {
      problem =
          "wants " + KnownWords(known) + ", separated by commas, not '" + std::string(value) + "'";
      return false;
    }
    // A word given twice just sets the same member again.
    taken.*found->kept = true;
  }
  formats = taken;
  return true;
}

}  // namespace cmdline
