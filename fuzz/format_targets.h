// The --format list on any bytes: a list is taken exactly when each of its comma-separated
// items is a word of the program, the kinds taken are exactly those named, and a refused list
// leaves the kinds as they were; on the command line, where --format needs --save, both
// saving programs refuse it with one plain line and status 2.
#pragma once

#include <stdio.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "biorhythm/options.h"
#include "cmdline/option_table.h"
#include "cmdline/save_formats.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/settings_targets.h"
#include "natalchart/options.h"
#include "natalchart/second_chart.h"

namespace fuzzharness {

// natalchart's words; biorhythm's are the first three.
inline constexpr cmdline::FormatWord kFuzzFormatWords[] = {
    cmdline::kPngFormat, cmdline::kSvgFormat, cmdline::kPdfFormat, cmdline::kJsonFormat};
inline constexpr std::size_t kBiorhythmFormatWords = 3;

// The list read character by character, apart from the reader under test: whether every
// item is a known word, and the kinds they name.
struct ListedKinds {
  bool known = true;
  cmdline::SaveFormats kinds{.png = false};
};

inline ListedKinds ReadListApart(std::string_view list,
                                 std::span<const cmdline::FormatWord> words) {
  ListedKinds listed;
  std::string item;
  const auto endItem = [&] {
    bool found = false;
    for (const cmdline::FormatWord& word : words) {
      if (item != word.word) continue;
      listed.kinds.*word.kept = true;
      found = true;
    }
    listed.known = listed.known && found;
    item.clear();
  };
  for (const char c : list) {
    if (c == ',') {
      endItem();
    } else {
      item += c;
    }
  }
  endItem();
  return listed;
}

inline bool SameKinds(const cmdline::SaveFormats& a, const cmdline::SaveFormats& b) {
  return a.png == b.png && a.svg == b.svg && a.pdf == b.pdf && a.json == b.json;
}

// The program reading `argument` alone: status 2 and nothing to run, with one line on its
// error stream that names the option (--format by default) and reads as written.
template <typename ReadOptions>
void RequireOneRefusal(ReadOptions read, const char* program, const std::string& argument,
                       std::string_view option = "format") {
  char* bytes = nullptr;
  std::size_t size = 0;
  FILE* err = open_memstream(&bytes, &size);
  FILE* out = fopen("/dev/null", "w");
  Require(err != nullptr && out != nullptr, "the output streams open");
  std::string name = program;
  std::string value = argument;
  char* argv[] = {name.data(), value.data(), nullptr};
  const auto result = read(2, argv, out, err);
  fclose(out);
  fclose(err);
  const std::string line(bytes, size);
  std::free(bytes);
  Require(!result.options.has_value() && result.status == 2, "the value is refused with status 2");
  Require(line.starts_with(name + ": --" + std::string(option) + " "), "the line names the option");
  Require(line.find('\n') == line.size() - 1, "the refusal is one line");
  Require(ShowsAsWritten(std::string_view(line).substr(0, line.size() - 1)),
          "the line reads as written");
}

inline void FuzzSaveFormats(const std::uint8_t* data, std::size_t size) {
  const std::string_view list(reinterpret_cast<const char*>(data), size);
  for (const std::size_t count : {std::size(kFuzzFormatWords), kBiorhythmFormatWords}) {
    const std::span<const cmdline::FormatWord> words(kFuzzFormatWords, count);
    const cmdline::SaveFormats before{.png = true, .svg = true};
    cmdline::SaveFormats formats = before;
    std::string problem;
    const bool taken = cmdline::TakeSaveFormats(list, words, formats, problem);
    const ListedKinds listed = ReadListApart(list, words);
    Require(taken == listed.known, "a list is taken exactly when each item is a known word");
    Require(taken == problem.empty(), "a refused list says why, a taken one nothing");
    Require(SameKinds(formats, taken ? listed.kinds : before),
            "the kinds taken are those named; a refused list leaves them");
  }

  // On the command line an argument ends at its first zero byte.
  const std::string argument = "--format=" + std::string(list.substr(0, list.find('\0')));
  RequireOneRefusal(natalchart::ReadNatalOptions, "natalchart", argument);
  RequireOneRefusal(biorhythm::ReadBiorhythmOptions, "biorhythm", argument);
}

// natalchart --transits=WHEN: a value is taken exactly when it has one of the three forms
// and names a date and time of the charts, which then read back as written; a refused one is
// one line and status 2 naming the option.
inline void FuzzTransitMoments(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const std::optional<natalchart::TransitMoment> moment =
      natalchart::ParseTransitMoment(text, problem);
  Require(moment.has_value() == problem.empty(), "a refused value says why, a taken one nothing");
  if (moment && !moment->now) {
    char back[64];
    std::snprintf(back, sizeof back, "%s%04d-%02d-%02dT%02d:%02d", moment->year < 0 ? "-" : "",
                  std::abs(moment->year), moment->month, moment->day, moment->hour, moment->minute);
    const std::string_view written(back);
    Require(text == written || (text == written.substr(0, written.find('T')) &&
                                moment->hour == 12 && moment->minute == 0),
            "a taken moment reads back as written, a date alone at noon");
  }
  const std::string value(text.substr(0, text.find('\0')));
  std::string cutProblem;
  if (!natalchart::ParseTransitMoment(value, cutProblem)) {
    RequireOneRefusal(natalchart::ReadNatalOptions, "natalchart", "--transits=" + value,
                      "transits");
  }
}

}  // namespace fuzzharness
