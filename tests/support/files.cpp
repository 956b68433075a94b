/*
 * Creates and removes scratch folders and reads and writes whole files for the tests. A TempFolder
 * owns the folder whose name mkdtemp chose and removes it with everything inside when destroyed,
 * unless Keep was called. Moving the object hands over both the path and the keep flag and clears
 * the source, so only one object ever removes a given folder. The other helpers give folders and
 * texts a form tests can compare.
 */
#include "support/files.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace astrotest {

namespace fs = std::filesystem;

TempFolder::TempFolder(const std::string& prefix) {
  // mkdtemp replaces the six X's in place; when it fails, path_ stays empty and the object removes
  // nothing.
  std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::TempFolder(TempFolder&& other) noexcept
    : path_(std::move(other.path_)), keep_(other.keep_) {
  // An empty path makes the moved-from object's Remove do nothing.
  other.path_.clear();
}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  if (this != &other) {
    // Any folder this object already owns goes first, honouring its own keep flag before that flag
    // is overwritten.
    Remove();
    path_ = std::move(other.path_);
    keep_ = other.keep_;
    other.path_.clear();
  }
  return *this;
}

TempFolder::~TempFolder() {
  Remove();
}

void TempFolder::Remove() {
  // Errors are ignored, and the path is cleared either way, so a second Remove does nothing.
  if (!path_.empty() && !keep_) {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  path_.clear();
}

std::vector<std::string> FolderFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With an error code, an unreadable or missing folder gives an empty list instead of throwing.
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::string> FolderContents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // Links are tested first because is_directory follows a link to its target.
    if (entry.is_symlink(error)) {
      contents[name] = "-> " + fs::read_symlink(entry.path(), error).string();
    } else if (entry.is_directory(error)) {
      contents[name] = "<folder>";
    } else {
      contents[name] = ReadFileText(entry.path().string());
    }
  }
  return contents;
}

std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  return !out.fail();
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // A final line end adds no empty line: "a\n\nb\n" gives "a", "" and "b".
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

}  // namespace astrotest
