// Copies of the shown page as PNG files in the set of files the run saves.
#include "wingraph/screen_files.h"

namespace wingraph {

void SaveShownPage(const Device& dev, ScreenFiles& files, std::string_view name) {
  if (files.set.folder.empty()) return;
  ++files.saved;
  std::FILE* file = fileset::BeginFile(files.set, name);
  if (file == nullptr) return;
  const int error = WritePagePng(dev, dev.state.visualPage, file);
  fileset::EndFile(files.set, file, error == 0, error);
}

}  // namespace wingraph
