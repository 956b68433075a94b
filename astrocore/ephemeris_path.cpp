// The ephemeris library's search path read as the library reads it, and its folders checked
// for names that are no regular files; see ephemeris_path.h.
#include "astrocore/ephemeris_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace astrocore {

namespace {

constexpr std::string_view kSeparators = ":;";
constexpr std::string_view kCurrentFolder = ".";

// The file of `name` in a folder as the library names it: a piece without its final '/'
// gets one, and "." stands for the current folder.
std::string PathIn(const std::string& folder, const std::string& name) {
  if (folder == kCurrentFolder) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

enum class FileKind { kMissing, kRegular, kOther };

// stat() follows links and opens nothing, so a FIFO is only looked at.
FileKind KindOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return FileKind::kMissing;
  return S_ISREG(info.st_mode) ? FileKind::kRegular : FileKind::kOther;
}

// The names the library may ask for at the charts' dates, for a folder that can be searched
// but not listed: each data file covers six centuries ("_18" from 1800, "m06" from -600).
std::vector<std::string> KnownEphemerisFiles() {
  std::vector<std::string> names = {"seleapsec.txt", "sedeltat.txt", "swe_deltat.txt",
                                    "seorbel.txt",   "sefstars.txt", "seasnam.txt"};
  constexpr int kCenturiesPerFile = 6;
  constexpr int kLastCentury = 36;
  for (const char* body : {"sepl", "semo", "seas"}) {
    for (int century = 0; century <= kLastCentury; century += kCenturiesPerFile) {
      char name[16];
      std::snprintf(name, sizeof name, "%s_%02d.se1", body, century);
      names.emplace_back(name);
      if (century == 0) continue;
      std::snprintf(name, sizeof name, "%sm%02d.se1", body, century);
      names.emplace_back(name);
    }
  }
  return names;
}

bool IsDataFileName(std::string_view name) {
  return name.ends_with(".se1");
}

// The first name in `folder` of the given kind among those `named` accepts.
std::string FirstFileOfKind(const std::string& folder, bool (*named)(std::string_view),
                            FileKind wanted) {
  DIR* listing = opendir(folder.c_str());
  if (listing == nullptr) {
    // A folder that may be searched but not listed is asked for the names one by one.
    if (errno != EACCES) return "";
    for (const std::string& name : KnownEphemerisFiles()) {
      if (named(name) && KindOf(PathIn(folder, name)) == wanted) return name;
    }
    return "";
  }
  std::string found;
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (named(name) && KindOf(PathIn(folder, name)) == wanted) {
      found = name;
      break;
    }
  }
  closedir(listing);
  return found;
}

}  // namespace

bool EnvironmentPathRules(const char* environment) {
  return environment != nullptr && environment[0] != '\0' &&
         std::strlen(environment) <= kLongestSearchPath;
}

std::string_view LibrarySearchPath(const char* environment, std::string_view builtIn) {
  return EnvironmentPathRules(environment) ? std::string_view(environment) : builtIn;
}

std::vector<std::string> SearchFolders(std::string_view path) {
  std::string whole(path);
  if (whole.empty() || whole.back() != '/') whole += '/';
  std::vector<std::string> folders;
  std::size_t pieces = 0;
  std::size_t start = 0;
  while (start <= whole.size()) {
    std::size_t end = whole.find_first_of(kSeparators, start);
    if (end == std::string::npos || pieces + 1 == kMostSearchFolders) end = whole.size();
    ++pieces;
    if (end > start) folders.push_back(whole.substr(start, end - start));
    start = end + 1;
  }
  return folders;
}

bool IsEphemerisFileName(std::string_view name) {
  if (IsDataFileName(name)) return true;
  return name.ends_with(".txt") &&
         (name.starts_with("se") || name.starts_with("swe") || name.starts_with("eop_"));
}

std::string IrregularEphemerisFile(const std::string& folder) {
  return FirstFileOfKind(folder, IsEphemerisFileName, FileKind::kOther);
}

bool HoldsDataFile(const std::string& folder) {
  return !FirstFileOfKind(folder, IsDataFileName, FileKind::kRegular).empty();
}

CheckedFolders CheckSearchFolders(const std::vector<std::string>& folders) {
  CheckedFolders checked;
  for (const std::string& folder : folders) {
    std::string file = IrregularEphemerisFile(folder);
    if (file.empty()) {
      checked.kept.push_back(folder);
    } else {
      checked.leftOut.push_back({folder, std::move(file)});
    }
  }
  return checked;
}

std::string JoinSearchFolders(const std::vector<std::string>& folders) {
  std::string path;
  for (const std::string& folder : folders) {
    if (folder.find_first_of(kSeparators) != std::string::npos) continue;
    if (!path.empty()) path += ':';
    path += folder;
  }
  return path.empty() ? std::string(kNoSearchFolders) : path;
}

std::string LeftOutNote(const std::vector<LeftOutFolder>& leftOut) {
  std::string note;
  for (const LeftOutFolder& entry : leftOut) {
    if (!note.empty()) note += "; ";
    const std::string folder =
        entry.folder == kCurrentFolder ? entry.folder + " (the current folder)" : entry.folder;
    note +=
        "ephemeris folder " + folder + " left out (its " + entry.file + " is not a regular file)";
  }
  return note;
}

}  // namespace astrocore
