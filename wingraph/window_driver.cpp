// The window driver: an SDL window on a thread of its own. The program thread never calls
// SDL; it copies its visual page into a shared frame at defined moments (a page flip, a key
// read, a KeyPressed poll now and then, the opening) and the window thread converts that
// frame through the palette and shows it scaled, and turns keyboard events into key codes.
//
// The thread starts in two steps: the graphics system (the display connection) first, which
// PrepareGraph may do before a program's questions, then the window itself at InitGraph.
//
// The window thread sleeps in poll() on the display connection and on an eventfd the program
// thread writes to. SDL's own cross-thread wake-up is not used: it sends a message to the
// window over a second display connection, and one still under way when the window is
// destroyed makes Xlib end the whole process at shutdown.
//
// Sections, in file order:
//   1. Settings: the leak-check pause around SDL's set-up and the poll interval.
//   2. Keys: SDL key symbols as the suite's keys.
//   3. The driver as the program thread calls it: start, window, pages, keys, close.
//   4. The start-up hand-over between the two threads.
//   5. Pages handed to the window thread, and its wake-up.
//   6. Window thread: SDL and the window opened, and shut down.
//   7. Window thread: the loop, its events and the painting.
//   8. The state each thread owns and the state they share.
//   9. The prepared window thread and the entry points.
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "wingraph/driver.h"
#include "wingraph/sanitizer.h"

#if defined(WINGRAPH_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace wingraph {

namespace {

// ---- 1. Settings --------------------------------------------------------------------------------

using Clock = std::chrono::steady_clock;

// The desktop libraries SDL brings up (X11, D-Bus, input methods) keep or lose small blocks
// for the whole run; in sanitized builds their set-up is left out of the leak check.
struct LeakCheckPause {
#if defined(WINGRAPH_ASAN)
  LeakCheckPause() {
    __lsan_disable();
  }
  ~LeakCheckPause() {
    __lsan_enable();
  }
#endif
};

// A KeyPressed poll hands over the visual page at most this often, so a program that polls
// without flipping pages still shows what it draws without copying pages all the time.
constexpr auto kPollPublishInterval = std::chrono::milliseconds(15);

// ---- 2. Keys ------------------------------------------------------------------------------------

Key KeyOf(const SDL_Keysym& keysym) {
  const bool numLock = (keysym.mod & KMOD_NUM) != 0;
  switch (keysym.sym) {
    case SDLK_ESCAPE:
      return Key::kEscape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_TAB:
      return Key::kTab;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_DOWN:
      return Key::kDown;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_PAGEUP:
      return Key::kPageUp;
    case SDLK_PAGEDOWN:
      return Key::kPageDown;
    case SDLK_INSERT:
      return Key::kInsert;
    case SDLK_DELETE:
      return Key::kDelete;
    case SDLK_F1:
      return Key::kF1;
    case SDLK_F2:
      return Key::kF2;
    case SDLK_F3:
      return Key::kF3;
    case SDLK_F4:
      return Key::kF4;
    case SDLK_F5:
      return Key::kF5;
    case SDLK_F6:
      return Key::kF6;
    case SDLK_F7:
      return Key::kF7;
    case SDLK_F8:
      return Key::kF8;
    case SDLK_F9:
      return Key::kF9;
    case SDLK_F10:
      return Key::kF10;
    default:
      break;
  }
  // Without Num Lock the keypad digits are the cursor keys (with it they type digits).
  if (numLock) return Key::kOther;
  switch (keysym.sym) {
    case SDLK_KP_8:
      return Key::kUp;
    case SDLK_KP_2:
      return Key::kDown;
    case SDLK_KP_4:
      return Key::kLeft;
    case SDLK_KP_6:
      return Key::kRight;
    case SDLK_KP_7:
      return Key::kHome;
    case SDLK_KP_1:
      return Key::kEnd;
    case SDLK_KP_9:
      return Key::kPageUp;
    case SDLK_KP_3:
      return Key::kPageDown;
    case SDLK_KP_0:
      return Key::kInsert;
    case SDLK_KP_PERIOD:
      return Key::kDelete;
    default:
      return Key::kOther;
  }
}

// ---- 3. The driver as the program thread calls it -----------------------------------------------

class WindowDriver final : public Driver {
 public:
  ~WindowDriver() override {
    Close();
    if (wakeFd_ >= 0) close(wakeFd_);
  }

  // Starts the window thread and waits until it is connected to the display; false with the
  // reason when there is none. No window is shown yet.
  bool StartSystem(std::string& reason) {
    wakeFd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_ = std::thread([this] { Run(); });
    return AwaitStateAfter(StartState::kStarting, reason);
  }

  // Has the started thread open the window and waits until it is shown; false with the
  // reason when it cannot be opened.
  bool OpenWindow(int width, int height, std::string_view title, std::string& reason) {
    {
      std::lock_guard lock(startMutex_);
      width_ = width;
      height_ = height;
      title_ = title;
      openRequested_ = true;
    }
    {
      std::lock_guard lock(frameMutex_);
      frame_.assign(static_cast<std::size_t>(width) * height, 0);
    }
    startCv_.notify_all();
    return AwaitStateAfter(StartState::kSystemReady, reason);
  }

  void Present(const Device& dev, bool flip) override {
    Publish(dev);
    if (!flip) return;
    // Flips are paced to the display: a program flipping in a tight loop waits here for
    // the next refresh instead of spinning.
    const auto period = std::chrono::microseconds(1000000 / refreshRate_.load());
    const auto now = Clock::now();
    if (nextFlip_ > now) std::this_thread::sleep_until(nextFlip_);
    nextFlip_ = std::max(now, nextFlip_) + period;
  }

  int ReadKey(const Device& dev) override {
    Publish(dev);
    return keys_.Pop();
  }

  bool KeyPressed(const Device& dev) override {
    if (Clock::now() - lastPublish_ >= kPollPublishInterval) Publish(dev);
    return !keys_.Empty();
  }

  void Close() override {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(startMutex_);
      quit_ = true;  // also ends a thread still waiting for its window
    }
    startCv_.notify_all();
    Wake();
    thread_.join();
    keys_.Shut();
  }

 private:
  // ---- 4. The start-up hand-over ----------------------------------------------------------------

  enum class StartState { kStarting, kSystemReady, kRunning, kFailed };

  // Waits until the thread has moved on from `from`; on a failure it joins the ended thread.
  bool AwaitStateAfter(StartState from, std::string& reason) {
    std::unique_lock lock(startMutex_);
    startCv_.wait(lock, [this, from] { return startState_ != from; });
    if (startState_ != StartState::kFailed) return true;
    reason = startError_;
    lock.unlock();
    thread_.join();
    return false;
  }

  void Advance(StartState state) {
    {
      std::lock_guard lock(startMutex_);
      startState_ = state;
    }
    startCv_.notify_all();
  }

  // Until the program asks for the window; false when it closes the driver instead.
  bool AwaitOpenRequest() {
    std::unique_lock lock(startMutex_);
    startCv_.wait(lock, [this] { return openRequested_ || quit_; });
    return openRequested_ && !quit_;
  }

  // ---- 5. Pages handed over and the wake-up -----------------------------------------------------

  void Publish(const Device& dev) {
    // A page equal to the one already handed over is not painted again: a program that
    // redraws the same picture every frame then costs the window almost nothing.
    bool changed = false;
    {
      std::lock_guard lock(frameMutex_);
      const auto& page = dev.pages[dev.state.visualPage];
      changed = !std::equal(page.begin(), page.end(), frame_.begin());
      if (changed) {
        std::copy(page.begin(), page.end(), frame_.begin());
        ++frameSerial_;
      }
    }
    lastPublish_ = Clock::now();
    if (changed) Wake();
  }

  void Wake() {
    if (wakeFd_ < 0) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeFd_, &one, sizeof one);
  }

  // ---- 6. Window thread: SDL and the window -----------------------------------------------------

  void Fail(const char* what, const char* detail = nullptr) {
    std::lock_guard lock(startMutex_);
    startError_ = detail ? std::string(what) + ": " + detail : std::string(what);
    startState_ = StartState::kFailed;
    startCv_.notify_all();
  }

  // The window opens at the largest whole scale that fits the usable display area with a
  // margin for the window frame and title bar (at least 1).
  int InitialScale() const {
    constexpr int kFrameMargin = 64;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    const int scale =
        std::min((usable.w - kFrameMargin) / width_, (usable.h - kFrameMargin) / height_);
    return std::max(scale, 1);
  }

  bool StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C in the console still ends the run
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The processor renderer draws into the window's own framebuffer; without this SDL would
    // start OpenGL underneath it, the slowest step of opening a window.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Video starts before the questions; the screen saver is held off only once the window
    // is there, as it always was.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Without a display SDL would fall back to an invisible off-screen driver (or print
    // connection noise); only an explicit SDL_VIDEODRIVER choice is taken as it is.
    const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      Fail("no display: DISPLAY is not set");
      return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      Fail("no display", SDL_GetError());
      return false;
    }
    const std::string videoDriver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (videoDriver == "offscreen" || videoDriver == "dummy")) {
      Fail("no display", "only an off-screen video driver is available");
      return false;
    }
    for (Uint32 c = 0; c < 256; ++c) {
      const Rgb& rgb = kDefaultPalette[c];
      argb_[c] = 0xFF000000u | (Uint32{rgb.r} << 16) | (Uint32{rgb.g} << 8) | rgb.b;
    }
    return true;
  }

  bool Open() {
    const int scale = InitialScale();
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width_ * scale, height_ * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) {
      Fail("cannot create the window", SDL_GetError());
      return false;
    }
    SDL_DisableScreenSaver();
    // A paletted page scaled by whole steps needs no graphics card, and the processor
    // renderer is ready at once where an OpenGL one takes tens of milliseconds to start.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      Fail("cannot create a renderer", SDL_GetError());
      return false;
    }
    // The logical size keeps the aspect and letterboxes the page in a resized window.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width_, height_);
    if (!texture_) {
      Fail("cannot create a texture", SDL_GetError());
      return false;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate >= 30 &&
        mode.refresh_rate <= 240) {
      refreshRate_ = mode.refresh_rate;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
      displayFd_ = ConnectionNumber(info.info.x11.display);
    }
    shown_.assign(static_cast<std::size_t>(width_) * height_, 0);
    SDL_StartTextInput();
    Render();
    SDL_PumpEvents();
    return true;
  }

  void Shutdown() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
  }

  // ---- 7. Window thread: the loop, its events and the painting ----------------------------------

  void Run() {
    [[maybe_unused]] const LeakCheckPause pause;
    if (!StartVideo()) {
      Shutdown();
      return;
    }
    Advance(StartState::kSystemReady);
    if (!AwaitOpenRequest() || !Open()) {
      Shutdown();
      return;
    }
    Advance(StartState::kRunning);
    std::uint64_t shownSerial = 0;
    while (!quit_) {
      bool redraw = false;
      SDL_Event event;
      while (SDL_PollEvent(&event)) redraw |= Handle(event);
      {
        std::lock_guard lock(frameMutex_);
        if (frameSerial_ != shownSerial) {
          shownSerial = frameSerial_;
          shown_ = frame_;
          redraw = true;
        }
      }
      if (redraw) {
        Render();
        // Painting may have read events off the connection into the queue; those would
        // not wake the poll.
        SDL_PumpEvents();
      }
      if (!quit_ && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) AwaitInput();
    }
    SDL_StopTextInput();
    Shutdown();
  }

  // Sleeps until the display sends something, the program hands over a frame or closes,
  // or a while has passed. Without the display's connection (another windowing system) or
  // the wake-up descriptor, events and frames are looked for at a short interval instead.
  void AwaitInput() {
    constexpr int kIdleMs = 100;
    constexpr int kBlindMs = 10;
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {displayFd_, POLLIN, 0}};
    poll(fds, 2, displayFd_ >= 0 && wakeFd_ >= 0 ? kIdleMs : kBlindMs);
    if ((fds[0].revents & POLLIN) != 0) {
      std::uint64_t count = 0;
      [[maybe_unused]] const ssize_t got = read(wakeFd_, &count, sizeof count);
    }
  }

  // Returns whether the window needs painting again.
  bool Handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_KEYDOWN:
        QueueKeyDown(keys_, KeyOf(event.key.keysym), (event.key.keysym.mod & KMOD_CTRL) != 0);
        return false;
      case SDL_TEXTINPUT:
        QueueTypedText(keys_, event.text.text);
        return false;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
          QueueCloseBox(keys_);
          return false;
        }
        return event.window.event == SDL_WINDOWEVENT_EXPOSED ||
               event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
               event.window.event == SDL_WINDOWEVENT_SHOWN;
      default:
        return false;
    }
  }

  void Render() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(pixels) +
                                              static_cast<std::ptrdiff_t>(y) * pitch);
        const std::uint8_t* source = shown_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) row[x] = argb_[source[x]];
      }
      SDL_UnlockTexture(texture_);
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  // ---- 8. State ---------------------------------------------------------------------------------

  std::thread thread_;
  std::mutex startMutex_;
  std::condition_variable startCv_;
  StartState startState_ = StartState::kStarting;
  std::string startError_;
  bool openRequested_ = false;
  // The window's size and title: set by the program before it asks for the window, read by
  // the window thread only after that.
  int width_ = 0;
  int height_ = 0;
  std::string title_;

  std::mutex frameMutex_;
  std::vector<std::uint8_t> frame_;  // the last page handed over, guarded by frameMutex_
  std::uint64_t frameSerial_ = 0;

  KeyQueue keys_;
  std::atomic<bool> quit_{false};
  int wakeFd_ = -1;  // written by the program thread, read by the window thread
  std::atomic<int> refreshRate_{60};

  // Program thread only.
  Clock::time_point nextFlip_{};
  Clock::time_point lastPublish_{};

  // Window thread only.
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int displayFd_ = -1;
  std::vector<std::uint8_t> shown_;
  std::array<Uint32, 256> argb_{};
};

// ---- 9. The prepared window thread and the entry points -----------------------------------------

// A window thread started ahead of its window by PrepareWindowSystem, waiting for the
// next OpenWindowDriver to take it. One per process, ended at exit when never taken.
struct PreparedSystem {
  std::mutex mutex;
  std::shared_ptr<WindowDriver> driver;
};

PreparedSystem& Prepared() {
  static PreparedSystem prepared;
  return prepared;
}

}  // namespace

bool PrepareWindowSystem(std::string& reason) {
  PreparedSystem& prepared = Prepared();
  std::lock_guard lock(prepared.mutex);
  if (prepared.driver) return true;
  auto driver = std::make_shared<WindowDriver>();
  if (!driver->StartSystem(reason)) return false;
  prepared.driver = std::move(driver);
  return true;
}

std::shared_ptr<Driver> OpenWindowDriver(int width, int height, std::string_view title,
                                         std::string& reason) {
  std::shared_ptr<WindowDriver> driver;
  {
    PreparedSystem& prepared = Prepared();
    std::lock_guard lock(prepared.mutex);
    driver = std::move(prepared.driver);
  }
  if (!driver) {
    driver = std::make_shared<WindowDriver>();
    if (!driver->StartSystem(reason)) return nullptr;
  }
  if (!driver->OpenWindow(width, height, title, reason)) return nullptr;
  return driver;
}

}  // namespace wingraph
