// The folders the ephemeris library searches for its files, read the way the library reads
// its search path, and the ones to leave out: a folder where a name the library may open is
// no regular file (a FIFO would block the library's open for good, a device would feed it
// endless bytes). Nothing here opens a file; folders are listed and names looked up.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace astrocore {

// The environment variable that overrides the library's built-in search path.
inline constexpr const char* kSearchPathVariable = "SE_EPHE_PATH";
// The longest search path the library takes from the environment or as an argument (its
// message buffer less room for a file name); a longer one is passed over for its default.
inline constexpr std::size_t kLongestSearchPath = 242;
// The library cuts its path into at most this many folders; the last keeps the rest.
inline constexpr std::size_t kMostSearchFolders = 20;
// A search path whose one folder can hold no file (it lies under a device), for when every
// folder is left out: the library then finds nothing and uses its analytical ephemeris.
inline constexpr std::string_view kNoSearchFolders = "/dev/null";

// The search path the library takes when the program names none: `environment` (the
// variable's value, null when it is unset) when it is neither empty nor too long, else
// `builtIn`.
std::string_view LibrarySearchPath(const char* environment, std::string_view builtIn);

// Whether the library takes `environment` over any path handed to it (it does whenever it
// would take it without one).
bool EnvironmentPathRules(const char* environment);

// The folders of a search path in the library's order: it ends the path with '/', cuts it at
// every ':' and ';' (into at most kMostSearchFolders), passes over the empty pieces and reads
// "." as the current folder.
std::vector<std::string> SearchFolders(std::string_view path);

// Whether the library may open a file of this name from its folders: its data files (*.se1)
// and its tables (se*.txt, swe*.txt, eop_*.txt).
bool IsEphemerisFileName(std::string_view name);

// The first name in `folder` the library may open that is there but is no regular file
// (links followed); empty when there is none or the folder cannot be read.
std::string IrregularEphemerisFile(const std::string& folder);

// Whether `folder` holds a regular data file (*.se1).
bool HoldsDataFile(const std::string& folder);

struct LeftOutFolder {
  std::string folder;
  std::string file;  // the name in it that is no regular file
};

struct CheckedFolders {
  std::vector<std::string> kept;  // in the order given
  std::vector<LeftOutFolder> leftOut;
};

// The folders with those IrregularEphemerisFile finds something in left out.
CheckedFolders CheckSearchFolders(const std::vector<std::string>& folders);

// The folders as one search path to hand the library, searched as `folders` are;
// kNoSearchFolders when there are none. A folder whose name holds a separator (only the
// library's last, catch-all piece can) is dropped: the library would read it as several.
std::string JoinSearchFolders(const std::vector<std::string>& folders);

// "ephemeris folder /tmp/x/ left out (its sepl_18.se1 is not a regular file)", the folders
// joined by "; "; empty for none.
std::string LeftOutNote(const std::vector<LeftOutFolder>& leftOut);

}  // namespace astrocore
