/*
 * Runs programs against a private Xvfb server and reads their windows back through Xlib.
 * VirtualDisplay starts the server as a Process, learns its display number from the descriptor
 * passed as 3, and opens one connection that ShownWindows, WaitForWindow, Capture, Resize and
 * SendCloseBox share. Typing goes through xdotool, run by RunProgram with DISPLAY set. Capture
 * turns the server's pixels into 8-bit RGB through the colour masks, and CountMismatches compares
 * such a shot with a palette-indexed page enlarged by a whole number.
 */
#include "support/window_harness.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <thread>

#include "wingraph/palette.h"

namespace windowtest {

namespace {

// Sleep between polls of a process or of the shown windows.
constexpr auto kPollDelay = std::chrono::milliseconds(10);

Display* AsDisplay(void* connection) {
  return static_cast<Display*>(connection);
}

// A window can vanish between finding and reading it (the program ends); such errors
// make the call fail instead of ending the test program.
int IgnoreXError(Display*, XErrorEvent*) {
  // Installed process-wide by the VirtualDisplay constructor, before its connection opens.
  return 0;
}

// The bit position and width of a colour mask, to pull an 8-bit channel out of a pixel.
struct Channel {
  int shift = 0;
  int bits = 0;
};

// Counts the zero bits below the mask, then its run of one bits: 0xff00 gives shift 8 and bits 8;
// a zero mask leaves both 0.
Channel ChannelOf(unsigned long mask) {
  Channel c;
  if (mask == 0) return c;
  while ((mask & 1) == 0) {
    mask >>= 1;
    ++c.shift;
  }
  while ((mask & 1) != 0) {
    mask >>= 1;
    ++c.bits;
  }
  return c;
}

std::uint8_t Extract(unsigned long pixel, Channel c) {
  const unsigned long value = (pixel >> c.shift) & ((1ul << c.bits) - 1);
  // Wider channels keep their top 8 bits: a 10-bit 1023 becomes 1023 >> 2 = 255.
  if (c.bits >= 8) return static_cast<std::uint8_t>(value >> (c.bits - 8));
  // Narrower channels are stretched over 0..255: a 5-bit 31 becomes 255, and 16 becomes 16 * 255 /
  // 31 = 131.
  return static_cast<std::uint8_t>(value * 255 / ((1ul << c.bits) - 1));
}

std::string WindowTitle(Display* display, Window window) {
  // The UTF-8 _NET_WM_NAME title is tried first, and WM_NAME through XFetchName when that is
  // missing or empty.
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // The length is in 32-bit units, so at most 4096 bytes are read; a property of any other type is
  // not used.
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && type == utf8) {
    title.assign(reinterpret_cast<char*>(data), count);
  }
  // Xlib can return data even when the type does not match, so it is freed whatever the outcome.
  if (data != nullptr) XFree(data);
  if (!title.empty()) return title;
  char* name = nullptr;
  if (XFetchName(display, window, &name) != 0 && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

}  // namespace

long CountMismatches(const RgbImage& shot, const IndexedPage& page, int scale) {
  // The shot must be exactly the page enlarged: a 320x200 page at scale 2 needs a 640x400 shot,
  // otherwise -1.
  if (scale < 1 || shot.width != page.width * scale || shot.height != page.height * scale) {
    return -1;
  }
  long mismatches = 0;
  for (int y = 0; y < shot.height; ++y) {
    const std::uint8_t* row = &shot.rgb[static_cast<std::size_t>(y) * shot.width * 3];
    // Each page pixel covers a scale-by-scale block, so y / scale and x / scale pick the page
    // pixel under a shot pixel.
    const std::uint8_t* source = &page.pixels[static_cast<std::size_t>(y / scale) * page.width];
    for (int x = 0; x < shot.width; ++x) {
      const wingraph::Rgb& want = wingraph::kDefaultPalette[source[x / scale]];
      const std::uint8_t* got = row + 3 * x;
      // A pixel adds 1 however many of its channels differ.
      mismatches += got[0] != want.r || got[1] != want.g || got[2] != want.b;
    }
  }
  return mismatches;
}

bool WritePpm(const RgbImage& image, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  // Binary PPM: magic, width and height, a channel maximum of 255, then the RGB rows as stored.
  std::fprintf(file, "P6\n%d %d\n255\n", image.width, image.height);
  const bool ok = std::fwrite(image.rgb.data(), 1, image.rgb.size(), file) == image.rgb.size();
  // The file is closed even after a short write; both the write and the close must succeed.
  return std::fclose(file) == 0 && ok;
}

bool Process::Start(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                    const std::string& input, const std::string& outputPath, int passFd) {
  int inputPipe[2];
  if (pipe2(inputPipe, O_CLOEXEC) != 0) return false;
  // Without an output path, the child's standard output and error go to /dev/null; a given file is
  // truncated.
  const int output = open(outputPath.empty() ? "/dev/null" : outputPath.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (output < 0) {
    close(inputPipe[0]);
    close(inputPipe[1]);
    return false;
  }
  started_ = Clock::now();
  // Every inherited WINGRAPH_* setting is dropped; entries in env are added afterwards, so a test
  // can still give one itself.
  const std::vector<std::string> unset(std::begin(astrotest::kWingraphSettings),
                                       std::end(astrotest::kWingraphSettings));
  const pid_t pid = astrotest::StartProcess(argv, astrotest::ChildEnvironment(env, unset),
                                            {inputPipe[0], output, output, passFd});
  // The parent's copies of the child's ends are closed whether or not the start worked, as the
  // caller must close what it passed.
  close(inputPipe[0]);
  close(output);
  if (pid < 0) {
    close(inputPipe[1]);
    return false;
  }
  // Resetting ended_ and exitStatus_ makes Running and ExitStatus describe this child rather than
  // an earlier one.
  pid_ = pid;
  ended_ = false;
  exitStatus_ = -1;
  // The answers are far smaller than a pipe holds, so this never waits for the reader.
  std::size_t written = 0;
  while (written < input.size()) {
    const ssize_t n = write(inputPipe[1], input.data() + written, input.size() - written);
    // A write that fails ends the feeding early, leaving the rest of the input unsent.
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // Closing the write end gives the child end-of-file after the input.
  close(inputPipe[1]);
  return true;
}

bool Process::Running() {
  if (pid_ <= 0 || ended_) return false;
  int status = 0;
  // With WNOHANG, 0 means still running; any other result, the pid or an error, marks it ended,
  // and only a normal exit keeps a status.
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return true;
  ended_ = true;
  exitStatus_ = (r == pid_ && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
  return false;
}

bool Process::WaitExit(Clock::time_point deadline) {
  // Running reaps the child once it ends, so later calls answer from ended_ without waiting again.
  while (Running()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollDelay);
  }
  return true;
}

void Process::Kill() {
  if (pid_ <= 0) return;
  // A child already reaped by Running is not signalled.
  if (Running()) {
    astrotest::KillProcessGroup(pid_);
    ended_ = true;
  }
  // With pid_ at -1, later Kill and Running calls, the destructor's included, do nothing.
  pid_ = -1;
}

VirtualDisplay::VirtualDisplay(int width, int height) {
  int ready[2];
  // On any failure connection_ stays null, so Ok() is false.
  if (pipe2(ready, O_CLOEXEC) != 0) return;
  // The server picks a free display number and writes it to descriptor 3 once it accepts
  // connections.
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // No settings and no input: the server only loses the WINGRAPH_* names from its inherited
  // environment, and its output goes to /dev/null.
  const bool started = server_.Start(
      {"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {}, "",
      "", ready[1]);
  // With the parent's write end closed, the read below sees end-of-file if the server ends without
  // writing a number.
  close(ready[1]);
  std::string number;
  const auto deadline = Clock::now() + kPatience;
  // Characters are read one at a time up to the newline: "1\n" gives the name ":1"; if nothing
  // arrives within kPatience, number stays empty.
  while (started && Clock::now() < deadline) {
    pollfd p{ready[0], POLLIN, 0};
    // Short polls keep the deadline checked while the server starts.
    if (poll(&p, 1, 100) <= 0) continue;
    char c = 0;
    if (read(ready[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(ready[0]);
  if (number.empty()) return;
  name_ = ":" + number;
  // Set before connecting, so errors on this connection reach the handler.
  XSetErrorHandler(IgnoreXError);
  connection_ = XOpenDisplay(name_.c_str());
}

VirtualDisplay::~VirtualDisplay() {
  // The connection is closed before the server is asked to end.
  if (connection_ != nullptr) XCloseDisplay(AsDisplay(connection_));
  // Asked to end, the server removes its lock file and socket from /tmp; killed, it
  // leaves them behind. One that does not end soon is killed all the same.
  if (server_.Running()) {
    kill(server_.Pid(), SIGTERM);
    server_.WaitExit(Clock::now() + std::chrono::seconds(1));
  }
  // Kill does nothing to a server WaitExit already reaped, and kills the group of one that
  // outlived the second.
  server_.Kill();
}

std::vector<unsigned long> VirtualDisplay::ShownWindows() {
  Display* display = AsDisplay(connection_);
  std::vector<unsigned long> shown;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // Only the root's direct children are examined; a mapped window counts as viewable only when all
  // its ancestors are mapped too.
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, children[i], &attributes) != 0 &&
          attributes.map_state == IsViewable) {
        shown.push_back(children[i]);
      }
    }
    if (children != nullptr) XFree(children);
  }
  return shown;
}

unsigned long VirtualDisplay::WaitForWindow(const std::string& title, Clock::time_point deadline) {
  Display* display = AsDisplay(connection_);
  while (true) {
    // The first shown window whose title matches byte for byte wins; the deadline is checked only
    // after a full scan, so at least one scan always happens.
    for (unsigned long window : ShownWindows()) {
      if (WindowTitle(display, window) == title) return window;
    }
    if (Clock::now() >= deadline) return 0;
    std::this_thread::sleep_for(kPollDelay);
  }
}

bool VirtualDisplay::Capture(unsigned long window, RgbImage& image) {
  Display* display = AsDisplay(connection_);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  // The whole window from its own origin, all planes, in ZPixmap form so that each pixel is one
  // value for the masks to split.
  XImage* shot =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (shot == nullptr) return false;
  const Channel red = ChannelOf(shot->red_mask);
  const Channel green = ChannelOf(shot->green_mask);
  const Channel blue = ChannelOf(shot->blue_mask);
  image.width = attributes.width;
  image.height = attributes.height;
  image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
  std::uint8_t* out = image.rgb.data();
  // 32-bit little-endian pixels are copied out as words; any other layout goes through XGetPixel.
  const bool direct = shot->bits_per_pixel == 32 && shot->byte_order == LSBFirst;
  for (int y = 0; y < image.height; ++y) {
    // Rows of the shot may be padded, so bytes_per_line, not the width, steps from one row to the
    // next.
    const auto* row = reinterpret_cast<const std::uint8_t*>(shot->data) +
                      static_cast<std::size_t>(y) * shot->bytes_per_line;
    for (int x = 0; x < image.width; ++x) {
      unsigned long pixel = 0;
      if (direct) {
        std::uint32_t word = 0;
        std::memcpy(&word, row + 4 * x, 4);
        pixel = word;
      } else {
        pixel = XGetPixel(shot, x, y);
      }
      *out++ = Extract(pixel, red);
      *out++ = Extract(pixel, green);
      *out++ = Extract(pixel, blue);
    }
  }
  XDestroyImage(shot);
  return true;
}

bool VirtualDisplay::Resize(unsigned long window, int width, int height) {
  Display* display = AsDisplay(connection_);
  // The window also moves to 0,0; XSync waits until the server has handled the request, so a later
  // attribute query sees the new size.
  XMoveResizeWindow(display, window, 0, 0, static_cast<unsigned int>(width),
                    static_cast<unsigned int>(height));
  return XSync(display, False) != 0;
}

bool VirtualDisplay::SendCloseBox(unsigned long window) {
  Display* display = AsDisplay(connection_);
  XEvent event{};
  // Built as a window manager sends it: WM_PROTOCOLS, with WM_DELETE_WINDOW in the first data word
  // and a time in the second.
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask, the event goes to the client that created the window, which is the
  // program.
  const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return sent != 0;
}

bool VirtualDisplay::TypeKeys(unsigned long window, const std::string& keys) {
  // windowfocus --sync waits until the window has focus; the chained key command then types with
  // no delay between keys.
  std::vector<std::string> command = {"xdotool", "windowfocus", "--sync", std::to_string(window),
                                      "key",     "--delay",     "0"};
  // Splits the keys on spaces into one argument each, skipping empty pieces: "Left  a" gives Left
  // and a.
  for (std::size_t start = 0; start < keys.size();) {
    const std::size_t end = std::min(keys.find(' ', start), keys.size());
    if (end > start) command.push_back(keys.substr(start, end - start));
    start = end + 1;
  }
  // Bounded, so that a focus that never arrives fails the step instead of hanging it.
  const astrotest::ProgramRun run = astrotest::RunProgram({.command = command,
                                                           .driver = std::nullopt,
                                                           .environment = {"DISPLAY=" + name_},
                                                           .timeLimit = std::chrono::seconds(30)});
  // A run killed at its time limit keeps status -1, so it counts as a failure like any non-zero
  // exit.
  return run.status == 0;
}

}  // namespace windowtest
