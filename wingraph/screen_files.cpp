// Copies of the shown page as PNG files in the folder asked for, and the exit status and
// line when one could not be written.
#include "wingraph/screen_files.h"

namespace wingraph {

void SaveShownPage(const Device& dev, ScreenFiles& files, std::string_view name) {
  if (files.folder.empty()) return;
  ++files.saved;
  const std::string path = files.folder + "/" + std::string(name);
  if (!SavePagePng(dev, dev.state.visualPage, path) && files.failedPath.empty()) {
    files.failedPath = path;
  }
}

int SavingStatus(const ScreenFiles& files, std::string_view program, std::FILE* err) {
  if (files.failedPath.empty()) return 0;
  if (err == nullptr) return 1;
  std::fprintf(err, "%.*s: cannot write %s\n", static_cast<int>(program.size()), program.data(),
               files.failedPath.c_str());
  std::fflush(err);
  return 1;
}

}  // namespace wingraph
