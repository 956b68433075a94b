// The folder a --save option names: created and tried with a file once the whole line is
// read, a problem reported on one line.
#include "cmdline/output_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "cmdline/cmdline.h"

namespace cmdline {

namespace {

// Creating a file is the only sure test: permissions, read-only mounts and full quotas all
// show here, and access() would miss most of them. The probe's name is new, so no file of
// the user's is touched.
bool CanCreateFile(const std::filesystem::path& folder, std::error_code& error) {
  std::string probe = (folder / ".astrograma-probe-XXXXXX").string();
  const int fd = mkstemp(probe.data());
  if (fd < 0) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  close(fd);
  std::filesystem::remove(probe, error);
  return !error;
}

}  // namespace

bool PrepareOutputFolder(std::string_view option, const std::string& folder, std::string& problem) {
  const std::string prefix = "--" + std::string(option) + " ";
  if (folder.empty()) {
    problem = prefix + "wants a folder";
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error) {
    // An existing file of that name is no error to create_directories.
    std::error_code statError;
    if (!std::filesystem::is_directory(folder, statError)) {
      error = statError ? statError : std::make_error_code(std::errc::not_a_directory);
    }
  }
  if (error) {
    problem = prefix + "cannot create the folder '" + folder + "': " + error.message();
    return false;
  }
  if (!CanCreateFile(folder, error)) {
    problem = prefix + "cannot write into the folder '" + folder + "': " + error.message();
    return false;
  }
  return true;
}

bool TakeFolderName(std::string_view value, std::string& folder, std::string& problem) {
  if (value.empty()) {
    problem = "wants a folder";
    return false;
  }
  folder = value;
  return true;
}

bool ReadyOutputFolder(std::string_view option, const std::string& folder, std::string_view program,
                       std::FILE* err) {
  std::string problem;
  if (folder.empty() || PrepareOutputFolder(option, folder, problem)) return true;
  ReportUsageError(err, program, problem);
  return false;
}

}  // namespace cmdline
