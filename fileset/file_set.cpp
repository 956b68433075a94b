// Whole sets of saved files: temporaries, the commit under a folder lock, and the clean-up
// on interruption; see file_set.h.
#include "fileset/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

namespace fileset {

namespace {

// The temporaries of every set of the process, for the clean-up when a signal ends the run.
// The signal is taken by a thread of its own (GuardAgainstInterruption), so plain locking
// is enough here.
struct PendingRegistry {
  std::mutex lock;
  std::vector<std::string> paths;
};

PendingRegistry& Registry() {
  static PendingRegistry registry;
  return registry;
}

void Register(const std::string& path) {
  std::lock_guard<std::mutex> hold(Registry().lock);
  Registry().paths.push_back(path);
}

void Unregister(const std::string& path) {
  std::lock_guard<std::mutex> hold(Registry().lock);
  std::vector<std::string>& paths = Registry().paths;
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
}

std::string PathOf(const FileSet& set, std::string_view name) {
  return set.folder + "/" + std::string(name);
}

void Fail(FileSet& set, std::string_view name, int error) {
  if (!set.failure.empty()) return;
  set.failure =
      "cannot write " + PathOf(set, name) + ": " + std::strerror(error != 0 ? error : EIO);
}

void RemoveTemporary(const std::string& path) {
  unlink(path.c_str());
  Unregister(path);
}

// The permissions a plainly created file would get (0666 less the umask): temporaries are
// created private and given these before they are renamed into place.
mode_t PlainFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool HoldsName(const FileSet& set, std::string_view name) {
  return std::any_of(set.pending.begin(), set.pending.end(),
                     [&](const PendingFile& f) { return f.name == name; });
}

// Removes the files of the series that the set does not hold: an earlier run's extra days.
void RemoveLeftovers(const FileSet& set, int folderFd) {
  if (set.inSeries == nullptr) return;
  const int listFd = dup(folderFd);
  if (listFd < 0) return;
  DIR* dir = fdopendir(listFd);
  if (dir == nullptr) {
    close(listFd);
    return;
  }
  std::vector<std::string> leftovers;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (set.inSeries(name) && !HoldsName(set, name)) leftovers.emplace_back(name);
  }
  closedir(dir);
  for (const std::string& name : leftovers) unlinkat(folderFd, name.c_str(), 0);
}

// Takes the signals that end a run, removes the temporaries, then lets the signal end the
// process as it would have.
void WaitForInterruption(sigset_t signals) {
  int signal = 0;
  if (sigwait(&signals, &signal) != 0) return;
  {
    std::lock_guard<std::mutex> hold(Registry().lock);
    for (const std::string& path : Registry().paths) unlink(path.c_str());
    Registry().paths.clear();
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signal);
  }
}

}  // namespace

FileSet MakeFileSet(std::string folder, SeriesTest inSeries) {
  FileSet set;
  set.folder = std::move(folder);
  set.inSeries = inSeries;
  return set;
}

std::FILE* BeginFile(FileSet& set, std::string_view name) {
  if (set.folder.empty() || !set.failure.empty()) return nullptr;
  std::string hidden = ".";
  hidden.append(name).append(".XXXXXX");
  std::string temporary = PathOf(set, hidden);
  // The path is registered before the file exists, so an interruption in between leaves
  // nothing behind either.
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    Fail(set, name, errno);
    return nullptr;
  }
  Register(temporary);
  std::FILE* file = fchmod(fd, PlainFileMode()) == 0 ? fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    RemoveTemporary(temporary);
    Fail(set, name, error);
    return nullptr;
  }
  set.pending.push_back({std::string(name), std::move(temporary)});
  return file;
}

bool EndFile(FileSet& set, std::FILE* file, bool written, int writeErrno) {
  if (file == nullptr) return false;
  int error = written ? 0 : (writeErrno != 0 ? writeErrno : EIO);
  if (error == 0 && std::fflush(file) != 0) error = errno;
  if (error == 0 && std::ferror(file) != 0) error = EIO;
  if (error == 0 && fsync(fileno(file)) != 0) error = errno;
  if (std::fclose(file) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  // The file is the last one begun.
  const PendingFile failed = set.pending.back();
  set.pending.pop_back();
  RemoveTemporary(failed.temporary);
  Fail(set, failed.name, error);
  return false;
}

bool CommitFiles(FileSet& set) {
  if (set.folder.empty()) return true;
  if (!set.failure.empty()) {
    DiscardFiles(set);
    return false;
  }
  const int folderFd = open(set.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) {
    Fail(set, set.pending.empty() ? "" : set.pending.front().name, errno);
    DiscardFiles(set);
    return false;
  }
  flock(folderFd, LOCK_EX);
  bool ok = true;
  for (const PendingFile& file : set.pending) {
    if (ok && rename(file.temporary.c_str(), PathOf(set, file.name).c_str()) != 0) {
      Fail(set, file.name, errno);
      ok = false;
    }
    if (!ok) unlink(file.temporary.c_str());
    Unregister(file.temporary);
  }
  if (ok) RemoveLeftovers(set, folderFd);
  flock(folderFd, LOCK_UN);
  close(folderFd);
  set.pending.clear();
  return ok;
}

void DiscardFiles(FileSet& set) {
  for (const PendingFile& file : set.pending) RemoveTemporary(file.temporary);
  set.pending.clear();
}

void GuardAgainstInterruption() {
  std::signal(SIGXFSZ, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // A signal the program was started to ignore (nohup, a background job) stays ignored.
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
    sigaddset(&signals, signal);
  }
  // Blocked here, before any thread starts, so that every later thread inherits the mask
  // and only the waiting thread takes them.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread(WaitForInterruption, signals).detach();
}

}  // namespace fileset
