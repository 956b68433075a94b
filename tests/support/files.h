// Temporary folders and files for the tests.
#pragma once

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

// The whole content of a file; empty when it cannot be read.
std::string ReadFileText(const std::string& path);

}  // namespace astrotest
