// Temporary folders and files for the tests.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace astrotest {

// A folder of its own under the system's temporary folder (mkdtemp), removed with the
// object unless kept. Runs of several builds side by side never share one.
class TempFolder {
 public:
  TempFolder() = default;
  explicit TempFolder(const std::string& prefix);
  TempFolder(TempFolder&& other) noexcept;
  TempFolder& operator=(TempFolder&& other) noexcept;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path_; }
  // Leaves the folder in place, to look at after a failure.
  void Keep() { keep_ = true; }

 private:
  void Remove();

  std::string path_;
  bool keep_ = false;
};

// The file names in a folder, sorted.
std::vector<std::string> FolderFiles(const std::string& folder);

// Every entry of a folder, hidden ones too, by name: a file's bytes, "-> TARGET" for a
// symbolic link, "<folder>" for a folder. Two equal results are the same folder.
std::map<std::string, std::string> FolderContents(const std::string& folder);

// The whole content of a file; empty when it cannot be read.
std::string ReadFileText(const std::string& path);
// Writes `text` as the whole content of a file; false when it cannot be written.
bool WriteFileText(const std::string& path, const std::string& text);

// The lines of a text, without their line ends (a last line without one counts).
std::vector<std::string> TextLines(const std::string& text);

}  // namespace astrotest
