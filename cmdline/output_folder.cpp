#include "cmdline/output_folder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace cmdline {

namespace {

constexpr std::string_view kProbeName = ".astrograma-probe";

// Creating a file is the only sure test: permissions, read-only mounts and full quotas all
// show here, and access() would miss most of them.
bool CanCreateFile(const std::filesystem::path& folder, std::error_code& error) {
  const std::filesystem::path probe = folder / kProbeName;
  std::FILE* file = std::fopen(probe.c_str(), "wb");
  if (file == nullptr) {
    error = std::error_code(errno, std::generic_category());
    return false;
  }
  std::fclose(file);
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

bool TakeOutputFolder(const OptionValue& option, std::string_view program, std::FILE* err,
                      std::string& folder, int& status) {
  std::string problem;
  if (!PrepareOutputFolder(option.name, option.value, problem)) {
    ReportUsageError(err, program, problem);
    status = kExitUsage;
    return false;
  }
  folder = option.value;
  return true;
}

}  // namespace cmdline
