/*
 * Starts test programs as children in process groups of their own, with pipes for their three
 * standard streams, and collects what they write and how they end. RunProgram builds the child's
 * environment from the current one, without the inherited wingraph settings, adding the requested
 * driver, keys and snapshot folder. StartProcess forks and execs. Exchange then feeds standard
 * input and drains both outputs through poll until the child is reaped and its pipes close, or
 * until the deadline, when the whole group is killed. The snapshots left in the run's folder are
 * then listed in the order taken and read back by number.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace astrotest {

namespace fs = std::filesystem;

namespace {

// An entry without '=' is all name, since find gives npos and substr takes the rest.
std::string NameOf(const std::string& entry) {
  return entry.substr(0, entry.find('='));
}

// The pointers point into texts, which must outlive them unchanged; the trailing null ends the
// array as exec requires.
std::vector<char*> PointersOf(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

struct Pipe {
  int read = -1;
  int write = -1;
};

bool OpenPipe(Pipe& p) {
  int fds[2];
  // O_CLOEXEC keeps these ends out of the exec'd program, except those StartProcess moves onto 0
  // to 2 or clears explicitly.
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  p = {fds[0], fds[1]};
  return true;
}

// The parent's ends of the three pipes that stand for the child's standard streams.
struct ParentEnds {
  int in = -1;
  int out = -1;
  int err = -1;
};

bool OpenPipes(ChildStreams& child, ParentEnds& parent) {
  Pipe in;
  Pipe out;
  Pipe err;
  if (!OpenPipe(in) || !OpenPipe(out) || !OpenPipe(err)) {
    for (int fd : {in.read, in.write, out.read, out.write, err.read, err.write}) CloseIfOpen(fd);
    return false;
  }
  // The child reads the input pipe and writes the two output pipes; the parent holds the opposite
  // ends.
  child = {in.read, out.write, err.write};
  parent = {in.write, out.read, err.read};
  // The program may stop reading before the end of its input.
  fcntl(parent.in, F_SETFL, fcntl(parent.in, F_GETFL) | O_NONBLOCK);
  return true;
}

std::vector<std::string> WingraphEnvironment(const RunRequest& request, const TempFolder& folder) {
  // WINGRAPH_KEYS is set, even empty, whenever a driver is named. request.environment comes last,
  // and ChildEnvironment keeps the last entry of a name, so it overrides the leak setting and the
  // entries before it.
  std::vector<std::string> env = {QuietLeakReport()};
  if (request.driver) env.push_back("WINGRAPH_DRIVER=" + *request.driver);
  if (request.driver || !request.keys.empty()) env.push_back("WINGRAPH_KEYS=" + request.keys);
  if (request.snapshots) env.push_back("WINGRAPH_SNAPSHOTS=" + folder.Path());
  env.insert(env.end(), request.environment.begin(), request.environment.end());
  return env;
}

// The snapshots in the order they were taken: screen-999.png comes before screen-1000.png.
std::vector<std::string> SnapshotPaths(const std::string& folder) {
  std::vector<std::string> names;
  for (const std::string& name : FolderFiles(folder)) {
    if (name.starts_with("screen-") && name.ends_with(".png")) names.push_back(name);
  }
  // Ordering by length alone puts fewer digits first; names of equal length keep the order
  // FolderFiles gave them.
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  for (std::string& name : names) name = (fs::path(folder) / name).string();
  return names;
}

void Record(ProgramRun& run, int status) {
  run.exited = WIFEXITED(status);
  // A status of -1 with signal 0 marks an end that was neither an exit nor a death by signal.
  run.status = run.exited ? WEXITSTATUS(status) : -1;
  run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// Appends what the pipe holds; closes it at its end.
void ReadSome(int& fd, short revents, std::string& text) {
  // A negative fd gets revents 0 from poll, so a closed end is skipped here. A hang-up without
  // data still reads, gets 0 and closes the end.
  if ((revents & (POLLIN | POLLHUP | POLLERR)) == 0) return;
  char buffer[65536];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
  } else if (n == 0 || errno != EINTR) {
    CloseIfOpen(fd);
  }
}

// Feeds the input and gathers both outputs until the program has ended and closed them,
// or the deadline passes.
void Exchange(pid_t pid, ParentEnds ends, const std::string& input,
              std::chrono::steady_clock::time_point deadline, ProgramRun& run) {
  std::size_t written = 0;
  if (input.empty()) CloseIfOpen(ends.in);
  bool reaped = false;
  int status = 0;
  // Looping until both outputs reach their end and the child is reaped matters, because
  // descendants of the child may still hold the pipes after it exits.
  while (ends.out >= 0 || ends.err >= 0 || !reaped) {
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
      run.timedOut = true;
      // KillProcessGroup also waits for the child, so no zombie is left behind.
      if (!reaped) KillProcessGroup(pid);
      break;
    }
    pollfd fds[3] = {{ends.in, POLLOUT, 0}, {ends.out, POLLIN, 0}, {ends.err, POLLIN, 0}};
    // Polling for at most 20 ms means waitpid is retried even when no pipe stirs, without waiting
    // past the deadline. For example, 5.2 ms left rounds up to 6.
    const int wait = static_cast<int>(
        std::min<long long>(20, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    if (poll(fds, 3, wait) < 0 && errno != EINTR) break;
    // The program closed its read end, so the rest of the input is dropped.
    if (fds[0].revents & (POLLERR | POLLHUP)) {
      CloseIfOpen(ends.in);
    } else if (fds[0].revents & POLLOUT) {
      const ssize_t n = write(ends.in, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // EAGAIN from the non-blocking write only means the pipe is full. Any other error, such as
      // EPIPE with SIGPIPE ignored, ends the input.
      if ((n < 0 && errno != EAGAIN) || written == input.size()) CloseIfOpen(ends.in);
    }
    ReadSome(ends.out, fds[1].revents, run.out);
    ReadSome(ends.err, fds[2].revents, run.err);
    if (!reaped && waitpid(pid, &status, WNOHANG) == pid) {
      reaped = true;
      // Whatever it started and left behind must not hold the outputs open.
      kill(-pid, SIGKILL);
    }
  }
  CloseIfOpen(ends.in);
  CloseIfOpen(ends.out);
  CloseIfOpen(ends.err);
  // A timed-out run is reported as killed by SIGKILL, the signal KillProcessGroup sent.
  if (run.timedOut) {
    run.exited = false;
    run.status = -1;
    run.signal = SIGKILL;
  } else {
    Record(run, status);
  }
}

}  // namespace

// Under the leak checker a sanitized program lists the known (suppressed) leaks of the
// system libraries on standard error at exit: not a message of the program, so it is
// turned off, keeping the other inherited leak checker options. A request may override it.
std::string QuietLeakReport() {
  const char* inherited = std::getenv("LSAN_OPTIONS");
  return "LSAN_OPTIONS=" + std::string(inherited ? inherited : "") + ":print_suppressions=0";
}

// Setting -1 makes a second call harmless and marks the end closed for poll.
void CloseIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

bool HaveCommand(const std::string& name) {
  if (name.find('/') != std::string::npos) return access(name.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "";
  for (std::size_t start = 0; start <= dirs.size();) {
    std::size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    // An empty PATH entry means the current directory. For example, PATH "a::b" tries a, then ".",
    // then b, and an unset PATH tries only ".".
    const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
    if (access((fs::path(dir) / name).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Copies the current environment without the names in unset or set, then appends set, keeping only
// the last entry of a repeated name. For example, set {A=1, A=2} gives only A=2.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& set,
                                          const std::vector<std::string>& unset) {
  std::vector<std::string> result;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = NameOf(entry);
    bool drop = false;
    for (const std::string& u : unset) drop = drop || name == u;
    for (const std::string& v : set) drop = drop || name == NameOf(v);
    if (!drop) result.push_back(entry);
  }
  for (std::size_t i = 0; i < set.size(); ++i) {
    bool replaced = false;
    for (std::size_t later = i + 1; later < set.size(); ++later) {
      replaced = replaced || NameOf(set[later]) == NameOf(set[i]);
    }
    if (!replaced) result.push_back(set[i]);
  }
  return result;
}

pid_t StartProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                   const ChildStreams& streams) {
  if (argv.empty()) return -1;
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = env;
  std::vector<char*> argPointers = PointersOf(args);
  std::vector<char*> envPointers = PointersOf(environment);
  // Taken before fork so that the child, once it has asked for the death signal, can tell whether
  // the parent already died, in which case the signal would never come.
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // no stray programs or servers when a test dies
    if (getppid() != parent) _exit(127);
    signal(SIGPIPE, SIG_DFL);  // the test program ignores it; the program must not
    const int fds[] = {streams.in, streams.out, streams.err};
    for (int target = 0; target < 3; ++target) {
      if (fds[target] < 0) continue;
      // At its target number already, dup2 would do nothing and leave close-on-exec set, so the
      // flag is cleared instead.
      if (fds[target] == target) {
        fcntl(target, F_SETFD, 0);
      } else {
        dup2(fds[target], target);
      }
    }
    if (streams.extra == 3) {
      fcntl(3, F_SETFD, 0);
    } else if (streams.extra >= 0) {
      dup2(streams.extra, 3);
    }
    execvpe(argPointers[0], argPointers.data(), envPointers.data());
    _exit(127);
  }
  if (pid > 0) setpgid(pid, pid);
  return pid;
}

void KillProcessGroup(pid_t pid) {
  // For pid 0, kill(-0) would signal the test program's own group.
  if (pid <= 0) return;
  kill(-pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

ProgramRun RunProgram(const RunRequest& request) {
  ProgramRun run;
  // Without snapshots or keepFolder, the folder stays default-constructed and no snapshot setting
  // names it.
  if (request.snapshots || request.keepFolder) run.folder = TempFolder("astro-run");
  if (request.keepFolder) run.folder.Keep();
  std::vector<std::string> unset = request.unset;
  // Inherited wingraph settings are removed, so only what this request asks for reaches the
  // program.
  unset.insert(unset.end(), std::begin(kWingraphSettings), std::end(kWingraphSettings));
  const std::vector<std::string> env =
      ChildEnvironment(WingraphEnvironment(request, run.folder), unset);

  // A program that stops reading its input must end the write, not the test program.
  signal(SIGPIPE, SIG_IGN);
  ChildStreams child;
  ParentEnds parent;
  if (!OpenPipes(child, parent)) return run;
  // Closing the read end at once makes the program's writes to standard output fail, as when
  // nobody reads them.
  if (request.outputReaderGone) CloseIfOpen(parent.out);
  const auto deadline = std::chrono::steady_clock::now() + request.timeLimit;
  const pid_t pid = StartProcess(request.command, env, child);
  // With the child's ends closed here, each output pipe reaches end of file once the program and
  // its group have closed theirs.
  CloseIfOpen(child.in);
  CloseIfOpen(child.out);
  CloseIfOpen(child.err);
  if (pid < 0) {
    CloseIfOpen(parent.in);
    CloseIfOpen(parent.out);
    CloseIfOpen(parent.err);
    return run;
  }
  run.started = true;
  Exchange(pid, parent, request.input, deadline, run);
  if (request.snapshots) run.snapshots = SnapshotPaths(run.folder.Path());
  return run;
}

bool ReadSnapshot(const ProgramRun& run, int number, IndexedImage& image) {
  // Numbers count from 1; 0 or a number past the last gives false without reading.
  if (number < 1 || static_cast<std::size_t>(number) > run.snapshots.size()) return false;
  return ReadIndexedPng(run.snapshots[static_cast<std::size_t>(number) - 1], image);
}

}  // namespace astrotest
