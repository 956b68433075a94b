// The kinds of file --save writes, as --format lists them: a comma list of words such as
// "png,svg,pdf,json", in any order. Without --format only the PNGs are written, as ever.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "cmdline/option_table.h"

namespace cmdline {

struct SaveFormats {
  bool png = true;    // each screen as a PNG: the only kind without --format
  bool svg = false;   // each screen as an SVG
  bool pdf = false;   // one PDF of the run
  bool json = false;  // the chart as data
};

// A kind's word in the list and where the record keeps it.
struct FormatWord {
  std::string_view word;
  bool SaveFormats::*kept;
};
inline constexpr FormatWord kPngFormat{"png", &SaveFormats::png};
inline constexpr FormatWord kSvgFormat{"svg", &SaveFormats::svg};
inline constexpr FormatWord kPdfFormat{"pdf", &SaveFormats::pdf};
inline constexpr FormatWord kJsonFormat{"json", &SaveFormats::json};

// Reads a comma list of the `known` words (a word may come twice) into `formats`: the kinds
// named, and only those. False for an empty list or item or a word not known, with `problem`
// naming the known words.
bool TakeSaveFormats(std::string_view value, std::span<const FormatWord> known,
                     SaveFormats& formats, std::string& problem);

// TakeSaveFormats as an option table's take, into the record's member `formats`, with the
// program's words `known`: TakeFormats<&NatalOptions::formats, kNatalFormats>.
template <auto formats, const auto& known>
bool TakeFormats(std::string_view value, typename MemberOwner<decltype(formats)>::Type& options,
                 std::string& problem) {
  return TakeSaveFormats(value, known, options.*formats, problem);
}

}  // namespace cmdline
