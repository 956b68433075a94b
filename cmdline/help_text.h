// The --help text's closing paragraphs, the same in every program but for a few words: the
// settings of a headless run ("Environment") and what each exit status means ("Exit status").
// A program gives its words; the paragraphs are written here.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace cmdline {

// The program's words in the Environment paragraph.
struct HeadlessHelp {
  std::string_view keysExample;                            // "32,32,27": keys that end a short run
  std::string_view keysNote = "'.' lets a frame pass";     // after "decimal codes; "
  std::string_view snapshots = "each screen it waits on";  // what a headless run writes as PNGs
};

// The reasons for the statuses 1 and 2, in the order the paragraph gives them.
struct ExitStatusHelp {
  std::span<const std::string_view> failures;  // status 1
  std::span<const std::string_view> wrongUse;  // status 2
};

// Reasons several programs give.
inline constexpr std::string_view kNoWindow = "no window could be opened";
inline constexpr std::string_view kAnswerFailed = "an answer was not a number or the input ended";
inline constexpr std::string_view kSaveFileFailed = "a file for --save could not be written";
inline constexpr std::string_view kWrongOption = "a wrong option";
inline constexpr std::string_view kSaveFolderRefused =
    "a --save folder that cannot be created or written";
// The chart programs' place and zone options.
inline constexpr std::string_view kLocalTimeSkipped = "the local time never happened in the zone";
inline constexpr std::string_view kAtlasOrZonesUnreadable =
    "the atlas or the time-zone database could not be read";
inline constexpr std::string_view kFindPlaceFoundNothing = "--find-place found nothing";
inline constexpr std::string_view kPlaceNotInAtlas = "a --place the atlas does not have";

// The column the wrapped paragraphs stay within; a comma, semicolon or full stop that ends a
// line may stand just past it.
inline constexpr std::size_t kHelpWidth = 88;

// "Environment:" and one line per setting of a headless run, each line ending in a line end.
std::string EnvironmentParagraph(const HeadlessHelp& headless);

// "Exit status: 0 done; 1 <failures>; 2 <wrong use>." with the reasons of each status listed
// as "a, b, or c", wrapped at kHelpWidth columns; every line ends in a line end.
std::string ExitStatusParagraph(const ExitStatusHelp& statuses);

}  // namespace cmdline
