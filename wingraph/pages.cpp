// Pages, drawing state and the opening and closing of the window.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "wingraph/driver.h"
#include "wingraph/font.h"
#include "wingraph/settings.h"

namespace wingraph {

namespace {

bool ValidPage(int page) {
  return page >= 0 && page < kPageCount;
}

// An unset variable reads as an empty string, which DriverNamed takes as the window driver.
std::string EnvText(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

// Zero or negative sizes become 0 and give empty pages. Every page is width*height bytes of index
// 0, multiplied as size_t; 640x480 gives 307200 bytes per page.
Device MakeMemoryDevice(int width, int height) {
  Device dev;
  dev.width = width > 0 ? width : 0;
  dev.height = height > 0 ? height : 0;
  for (auto& page : dev.pages) page.assign(static_cast<std::size_t>(dev.width) * dev.height, 0);
  return dev;
}

// Headless needs no window system, so it returns true without touching reason. An unknown name
// fills reason itself. Filling reason when the window system fails is left to PrepareWindowSystem.
// Glyph warm-up starts only after the window system is ready.
bool PrepareGraph(std::string& reason) {
  const std::string driverName = EnvText("WINGRAPH_DRIVER");
  const DriverKind kind = DriverNamed(driverName);
  if (kind == DriverKind::kHeadless) return true;
  if (kind == DriverKind::kUnknown) {
    reason = UnknownDriverReason(driverName);
    return false;
  }
  if (!PrepareWindowSystem(reason)) return false;
  StartGlyphWarmUp();
  return true;
}

bool PrepareGraphFor(std::string_view program) {
  std::string reason;
  if (PrepareGraph(reason)) return true;
  // Failure is reported on standard error as one line that names the headless way out.
  std::fprintf(stderr, "%s\n", NoWindowLine(program, reason).c_str());
  return false;
}

std::string NoWindowLine(std::string_view program, std::string_view reason) {
  return std::string(program) + ": cannot open the graphics window (" + std::string(reason) +
         "); to run without a window set WINGRAPH_DRIVER=headless";
}

// Any open driver is closed first, and the whole device is then replaced, so drawing state, pages
// and drawn-shape lists all start fresh. The driver argument is ignored; WINGRAPH_DRIVER decides.
// Every mode other than kMode800x600 gives 640x480.
bool InitGraph(Device& dev, int /*driver*/, int mode, std::string_view title) {
  CloseGraph(dev);
  const int width = mode == kMode800x600 ? 800 : 640;
  const int height = mode == kMode800x600 ? 600 : 480;
  // Saved because the assignment below resets every field, including keepDrawn.
  const bool keepDrawn = dev.keepDrawn;
  dev = MakeMemoryDevice(width, height);
  dev.keepDrawn = keepDrawn;
  const std::string driverName = EnvText("WINGRAPH_DRIVER");
  const DriverKind kind = DriverNamed(driverName);
  if (kind == DriverKind::kHeadless) {
    dev.driver = MakeHeadlessDriver(EnvText("WINGRAPH_KEYS"), EnvText("WINGRAPH_SNAPSHOTS"));
  } else if (kind == DriverKind::kUnknown) {
    std::fprintf(stderr, "wingraph: %s\n", UnknownDriverReason(driverName).c_str());
    return false;
  } else {
    std::string reason;
    dev.driver = OpenWindowDriver(width, height, title, reason);
    // On failure dev keeps its new blank pages but has no driver, so IsGraphOpen reports false.
    if (!dev.driver) {
      std::fprintf(stderr, "%s\n", NoWindowLine("wingraph", reason).c_str());
      return false;
    }
  }
  // Shows the blank visual page once as soon as the driver exists.
  dev.driver->Present(dev, false);
  return true;
}

void CloseGraph(Device& dev) {
  // With no driver this does nothing, so a second call, or a call before InitGraph, changes
  // nothing.
  if (!dev.driver) return;
  dev.driver->Close();
  dev.driver.reset();
}

bool SnapshotFailed(const Device& dev) {
  return dev.driver && dev.driver->SnapshotFailed();
}

bool IsGraphOpen(const Device& dev) {
  return dev.driver != nullptr;
}

int GetMaxX(const Device& dev) {
  // For example 639 for a 640-wide page, and -1 for an empty device.
  return dev.width - 1;
}
int GetMaxY(const Device& dev) {
  return dev.height - 1;
}

void ClearDevice(Device& dev) {
  // Only the active page and its drawn-shape list are cleared; the window is not presented here.
  auto& page = dev.pages[dev.state.activePage];
  std::fill(page.begin(), page.end(), std::uint8_t{0});
  dev.drawn[dev.state.activePage].clear();
}

void SetColor(Device& dev, int color) {
  dev.state.color = color;
}
int GetColor(const Device& dev) {
  return dev.state.color;
}

void PutPixel(Device& dev, int x, int y, int color) {
  PlotClipped(dev, x, y, ColorByte(color));
  // The shape is recorded even when the pixel falls off the page and nothing is plotted.
  KeepShape(dev, {.kind = DrawnKind::kPixel, .color = ColorByte(color), .x1 = x, .y1 = y});
}

int GetPixel(const Device& dev, int x, int y) {
  // Reads the active page, not the visual one; off-page reads give 0.
  if (x < 0 || y < 0 || x >= dev.width || y >= dev.height) return 0;
  return dev.pages[dev.state.activePage][static_cast<std::size_t>(y) * dev.width + x];
}

void SetLineStyle(Device& dev, int style, int pattern, int thickness) {
  dev.state.lineStyle = style;
  dev.state.linePattern = pattern;
  dev.state.lineThickness = thickness;
}

void SetFillStyle(Device& dev, int pattern, int color) {
  dev.state.fillPattern = pattern;
  dev.state.fillColor = color;
}

void SetActivePage(Device& dev, int page) {
  // An out-of-range page is ignored silently, and the previous active page stays.
  if (ValidPage(page)) dev.state.activePage = page;
}

void SetVisualPage(Device& dev, int page) {
  if (!ValidPage(page)) return;
  dev.state.visualPage = page;
  // Without a driver only the index changes; with one, the new visual page is presented at once.
  if (dev.driver) dev.driver->Present(dev, true);
}

int ReadKey(Device& dev) {
  return dev.driver ? dev.driver->ReadKey(dev) : 0;
}

bool KeyPressed(Device& dev) {
  return dev.driver ? dev.driver->KeyPressed(dev) : false;
}

void KeepDrawnShapes(Device& dev) {
  dev.keepDrawn = true;
}

const std::vector<DrawnShape>& DrawnShapes(const Device& dev, int page) {
  static const std::vector<DrawnShape> kNone;
  // An invalid page gets a static empty list, so the returned reference stays valid.
  return ValidPage(page) ? dev.drawn[page] : kNone;
}

bool SavePagePng(const Device& dev, int page, const std::string& path) {
  if (!ValidPage(page)) return false;
  return WriteIndexedPng(dev.pages[page].data(), dev.width, dev.height, path);
}

int WritePagePng(const Device& dev, int page, std::FILE* file) {
  // Returns an errno value, with 0 on success, unlike SavePagePng's bool.
  if (!ValidPage(page)) return EINVAL;
  return WriteIndexedPng(dev.pages[page].data(), dev.width, dev.height, file);
}

}  // namespace wingraph
