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
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace fileset {

namespace {

// The signals that end a run and find its temporaries removed first.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporaries of every set of the process, for the clean-up when a signal or an exit
// ends the run. The signal is taken by a thread of its own (GuardAgainstInterruption), so
// plain locking is enough here. Whoever holds the lock keeps the clean-up waiting: a
// temporary is created and registered in one step, and a commit renames all its files in
// one step. Never destroyed, so that a signal during the process's exit still finds it.
struct PendingRegistry {
  std::mutex lock;
  std::vector<std::string> paths;
};

PendingRegistry& Registry();

// With the registry's lock held.
void RemoveAllPending() {
  for (const std::string& path : Registry().paths) unlink(path.c_str());
  Registry().paths.clear();
}

// An exit that did not come through the end of the run (the window system lost, exit()
// from anywhere) can never commit what is pending.
void RemovePendingAtExit() {
  std::lock_guard<std::mutex> hold(Registry().lock);
  RemoveAllPending();
}

PendingRegistry& Registry() {
  static PendingRegistry* const registry = [] {
    std::atexit(RemovePendingAtExit);
    return new PendingRegistry;
  }();
  return *registry;
}

// Both with the registry's lock held.
void Unregister(const std::string& path) {
  std::vector<std::string>& paths = Registry().paths;
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
}
void RemoveTemporary(const std::string& path) {
  unlink(path.c_str());
  Unregister(path);
}

std::string PathOf(const FileSet& set, std::string_view name) {
  return set.folder + "/" + std::string(name);
}

void Fail(FileSet& set, std::string_view name, int error) {
  if (!set.failure.empty()) return;
  set.failure =
      "cannot write " + PathOf(set, name) + ": " + std::strerror(error != 0 ? error : EIO);
}

// The permissions a plainly created file would get (0666 less the umask): temporaries are
// created private and given these before they are renamed into place.
mode_t PlainFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool IsDecimal(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool FitsKind(const SeriesName& kind, std::string_view name) {
  if (name.size() < kind.prefix.size() + kind.suffix.size()) return false;
  if (!name.starts_with(kind.prefix) || !name.ends_with(kind.suffix)) return false;
  const std::string_view number =
      name.substr(kind.prefix.size(), name.size() - kind.prefix.size() - kind.suffix.size());
  if (kind.digits <= 0) return number.empty();
  const std::size_t digits = static_cast<std::size_t>(kind.digits);
  if (number.size() < digits || !IsDecimal(number)) return false;
  // Zeros fill up to `digits` only; and there is no number 0.
  if (number.size() > digits && number.front() == '0') return false;
  return number.find_first_not_of('0') != std::string_view::npos;
}

bool HoldsName(const FileSet& set, std::string_view name) {
  return std::any_of(set.pending.begin(), set.pending.end(),
                     [&](const PendingFile& f) { return f.name == name; });
}

// Removes the files of the series that the set does not hold: an earlier run's extra days.
void RemoveLeftovers(const FileSet& set, int folderFd) {
  if (set.series.empty()) return;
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
    if (InSeries(set.series, name) && !HoldsName(set, name)) leftovers.emplace_back(name);
  }
  closedir(dir);
  // A folder of such a name is the user's, and unlinkat leaves it.
  for (const std::string& name : leftovers) unlinkat(folderFd, name.c_str(), 0);
}

// A rename cannot put a file over a folder: finding one before renaming anything keeps the
// earlier set whole instead of leaving it half replaced.
bool NoFolderInTheWay(FileSet& set, int folderFd) {
  for (const PendingFile& file : set.pending) {
    struct stat info {};
    if (fstatat(folderFd, file.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(info.st_mode)) {
      Fail(set, file.name, EISDIR);
      return false;
    }
  }
  return true;
}

// Renames the set's files into place under the folder's lock, with the registry's lock
// held; how many were renamed, in the set's order.
std::size_t RenameIntoPlace(FileSet& set) {
  const int folderFd = open(set.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) {
    Fail(set, set.pending.front().name, errno);
    return 0;
  }
  // Without locks on this file system the set is still written whole; only two runs
  // committing at the very same moment could then mix.
  while (flock(folderFd, LOCK_EX) != 0 && errno == EINTR) {
  }
  std::size_t renamed = 0;
  if (NoFolderInTheWay(set, folderFd)) {
    for (const PendingFile& file : set.pending) {
      if (rename(file.temporary.c_str(), PathOf(set, file.name).c_str()) != 0) {
        Fail(set, file.name, errno);
        break;
      }
      ++renamed;
    }
  }
  if (renamed == set.pending.size()) {
    RemoveLeftovers(set, folderFd);
    fsync(folderFd);  // the new names last as the files' contents do
  }
  flock(folderFd, LOCK_UN);
  close(folderFd);
  return renamed;
}

// Takes the signals that end a run and removes the temporaries, then lets the signal end
// the process as it would have: its handler, if any, runs on this thread first.
void WaitForInterruption(sigset_t signals) {
  for (;;) {
    int signal = 0;
    if (sigwait(&signals, &signal) != 0) continue;
    std::lock_guard<std::mutex> hold(Registry().lock);
    RemoveAllPending();
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    raise(signal);
    // Still here: a handler took the signal and the run goes on.
    pthread_sigmask(SIG_BLOCK, &one, nullptr);
  }
}

}  // namespace

FileSet::FileSet(FileSet&& other) noexcept
    : folder(std::move(other.folder)),
      series(other.series),
      pending(std::move(other.pending)),
      failure(std::move(other.failure)) {
  other.pending.clear();
}

FileSet& FileSet::operator=(FileSet&& other) noexcept {
  if (this == &other) return *this;
  DiscardFiles(*this);
  folder = std::move(other.folder);
  series = other.series;
  pending = std::move(other.pending);
  failure = std::move(other.failure);
  other.pending.clear();
  return *this;
}

FileSet::~FileSet() {
  DiscardFiles(*this);
}

bool InSeries(std::span<const SeriesName> series, std::string_view name) {
  return std::any_of(series.begin(), series.end(),
                     [&](const SeriesName& kind) { return FitsKind(kind, name); });
}

std::string NumberedName(const SeriesName& kind, int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%0*d", kind.digits, number);
  return std::string(kind.prefix) + digits + std::string(kind.suffix);
}

FileSet MakeFileSet(std::string folder, std::span<const SeriesName> series) {
  FileSet set;
  set.folder = std::move(folder);
  set.series = series;
  return set;
}

std::FILE* BeginFile(FileSet& set, std::string_view name) {
  if (set.folder.empty() || !set.failure.empty()) return nullptr;
  // Hidden, and with a random end: never one of the series' names, never a file of the
  // user's, never another run's temporary.
  std::string hidden = ".";
  hidden.append(name).append(".XXXXXX");
  std::string temporary = PathOf(set, hidden);
  std::unique_lock<std::mutex> hold(Registry().lock);
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    hold.unlock();
    Fail(set, name, errno);
    return nullptr;
  }
  Registry().paths.push_back(temporary);
  std::FILE* file = fchmod(fd, PlainFileMode()) == 0 ? fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    const int error = errno;
    close(fd);
    RemoveTemporary(temporary);
    hold.unlock();
    Fail(set, name, error);
    return nullptr;
  }
  set.pending.push_back({std::string(name), std::move(temporary), file});
  return file;
}

bool EndFile(FileSet& set, std::FILE* file, bool written, int writeErrno) {
  if (file == nullptr) return false;
  const auto entry = std::find_if(set.pending.begin(), set.pending.end(),
                                  [&](const PendingFile& f) { return f.stream == file; });
  if (entry == set.pending.end()) return false;  // not the set's, or ended already
  entry->stream = nullptr;
  int error = written ? 0 : (writeErrno != 0 ? writeErrno : EIO);
  if (error == 0 && std::fflush(file) != 0) error = errno;
  if (error == 0 && std::ferror(file) != 0) error = EIO;
  // Some file systems (network ones, quotas) say only here that the data found no room.
  if (error == 0 && fsync(fileno(file)) != 0) error = errno;
  if (std::fclose(file) != 0 && error == 0) error = errno;
  if (error == 0) return true;
  const PendingFile failed = *entry;
  set.pending.erase(entry);
  {
    std::lock_guard<std::mutex> hold(Registry().lock);
    RemoveTemporary(failed.temporary);
  }
  Fail(set, failed.name, error);
  return false;
}

bool CommitFiles(FileSet& set) {
  if (set.folder.empty()) return true;
  // A file never ended may be unfinished: it fails the set rather than go in half written.
  for (const PendingFile& file : set.pending) {
    if (file.stream != nullptr) Fail(set, file.name, EIO);
  }
  if (!set.failure.empty() || set.pending.empty()) {
    DiscardFiles(set);
    return set.failure.empty();
  }
  std::lock_guard<std::mutex> hold(Registry().lock);
  const std::size_t renamed = RenameIntoPlace(set);
  for (std::size_t i = 0; i < set.pending.size(); ++i) {
    if (i < renamed) {
      Unregister(set.pending[i].temporary);
    } else {
      RemoveTemporary(set.pending[i].temporary);
    }
  }
  set.pending.clear();
  return set.failure.empty();
}

void DiscardFiles(FileSet& set) {
  if (set.pending.empty()) return;
  for (PendingFile& file : set.pending) {
    if (file.stream != nullptr) std::fclose(file.stream);
    file.stream = nullptr;
  }
  std::lock_guard<std::mutex> hold(Registry().lock);
  for (const PendingFile& file : set.pending) RemoveTemporary(file.temporary);
  set.pending.clear();
}

void GuardAgainstInterruption() {
  static std::once_flag guarded;
  std::call_once(guarded, [] {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : kEndingSignals) {
      // A signal the program was started to ignore (nohup, a background job) stays ignored.
      struct sigaction current {};
      if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
      sigaddset(&signals, signal);
    }
    // Blocked here, before any thread starts, so that every later thread inherits the mask
    // and only the waiting thread takes them.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread(WaitForInterruption, signals).detach();
  });
}

}  // namespace fileset
