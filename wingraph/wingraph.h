// The graphics window: paletted pages in memory, a drawing state, drawing primitives,
// text, a key queue, and a driver that shows the visual page (an SDL2 window with its own
// thread, or a headless driver for tests and scripted runs).
//
// Every operation takes the device it works on, so screens can be drawn into an in-memory
// device in a test and checked pixel by pixel. Coordinates may be anything: drawing is
// clipped to the page and never touches memory outside it.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "wingraph/drawn_shapes.h"
#include "wingraph/palette.h"

namespace wingraph {

inline constexpr int kPageCount = 4;
inline constexpr int kKeyQueueCapacity = 32;

// Graphics modes of driver 3 (256-colour palette).
inline constexpr int kDriverVga256 = 3;
inline constexpr int kMode640x480 = 4;
inline constexpr int kMode800x600 = 6;

// Codes of keys that arrive as one code of their own.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEsc = 27;

// Codes of special keys; each arrives as kKeySpecial followed by the code.
inline constexpr int kKeySpecial = 0;
inline constexpr int kKeyF1 = 59;
inline constexpr int kKeyF2 = 60;
inline constexpr int kKeyF3 = 61;
inline constexpr int kKeyF4 = 62;
inline constexpr int kKeyF5 = 63;
inline constexpr int kKeyF6 = 64;
inline constexpr int kKeyF7 = 65;
inline constexpr int kKeyF8 = 66;
inline constexpr int kKeyF9 = 67;
inline constexpr int kKeyF10 = 68;
inline constexpr int kKeyHome = 71;
inline constexpr int kKeyUp = 72;
inline constexpr int kKeyPageUp = 73;
inline constexpr int kKeyLeft = 75;
inline constexpr int kKeyRight = 77;
inline constexpr int kKeyEnd = 79;
inline constexpr int kKeyDown = 80;
inline constexpr int kKeyPageDown = 81;
inline constexpr int kKeyInsert = 82;
inline constexpr int kKeyDelete = 83;
inline constexpr int kKeyCloseBox = 107;  // the window's close box
inline constexpr int kKeyCtrlLeft = 115;
inline constexpr int kKeyCtrlRight = 116;

// Text fonts (SetTextStyle), each the face of that family or its nearest equivalent.
inline constexpr int kFontCourierNew = 0;  // fixed pitch: the screens line texts up in columns
inline constexpr int kFontMsSansSerif = 1;
inline constexpr int kFontTimesNewRoman = 2;
inline constexpr int kFontArial = 3;
inline constexpr int kFontCount = 4;
// Text direction (SetTextStyle): texts are drawn horizontally.
inline constexpr int kTextHorizontal = 0;
// Text sizes (SetTextStyle): the character cell is 8 * size pixels high.
inline constexpr int kTextSizeNormal = 1;  // the aspect grids
inline constexpr int kTextSizeDouble = 2;  // the wheels, the biorhythm and planetarium texts

// Line style and thickness (SetLineStyle).
inline constexpr int kLineSolid = 0;
inline constexpr int kLineNoPattern = 0;  // the pattern, used only by a user-defined style
inline constexpr int kLineNormal = 1;     // one pixel wide
inline constexpr int kLineThick = 3;      // three pixels wide

// Fill patterns (SetFillStyle).
inline constexpr int kFillEmpty = 0;  // fills with colour 0
inline constexpr int kFillSolid = 1;  // fills with the fill colour

// Text justification (SetTextJustify): where the text's cell lies against the anchor.
// Horizontal:
inline constexpr int kJustifyLeft = 0;    // left edge on x
inline constexpr int kJustifyCentre = 1;  // centred on x
inline constexpr int kJustifyRight = 2;   // right edge on x
// Vertical:
inline constexpr int kJustifyTop = 0;       // top edge on y
inline constexpr int kJustifyBottom = 1;    // bottom edge on y
inline constexpr int kJustifyBaseline = 2;  // baseline on y

struct DrawState {
  int color = kPaletteWhite;
  int lineStyle = kLineSolid;
  int linePattern = kLineNoPattern;
  int lineThickness = kLineNormal;
  int fillPattern = kFillSolid;
  int fillColor = kPaletteWhite;
  int textFont = kFontCourierNew;
  int textDirection = kTextHorizontal;
  int textSize = kTextSizeNormal;
  int justifyH = kJustifyLeft;  // or kJustifyCentre, kJustifyRight
  int justifyV = kJustifyTop;   // or kJustifyBottom, kJustifyBaseline
  int activePage = 0;
  int visualPage = 0;
};

class Driver;  // shows the visual page and supplies keys; defined in driver.h

struct Device {
  int width = 0;
  int height = 0;
  std::array<std::vector<std::uint8_t>, kPageCount> pages;  // width * height palette indices
  DrawState state;
  std::shared_ptr<Driver> driver;  // null while no window is open
  // The drawing calls of each page since it was last cleared, kept only when asked
  // (KeepDrawnShapes in drawn_shapes.h).
  bool keepDrawn = false;
  std::array<std::vector<DrawnShape>, kPageCount> drawn;
};

// An in-memory device of the given size with the settings InitGraph leaves; no window,
// so ReadKey returns 0 at once and KeyPressed is false.
Device MakeMemoryDevice(int width, int height);

// Makes sure the later InitGraph can open its window, before a program asks its questions:
// connects to the display and starts the slow set-up that shows nothing (the window thread,
// the glyphs of the common text sizes) in the background. No window appears before InitGraph.
// False with a short reason (e.g. "no display: DISPLAY is not set") when there is no display
// or WINGRAPH_DRIVER names no driver; true at once for the headless driver.
bool PrepareGraph(std::string& reason);
// PrepareGraph at the start of a program: when it fails, writes one line on standard error
// ("<program>: cannot open the graphics window (<reason>); ...") and returns false.
bool PrepareGraphFor(std::string_view program);

// Opens the window (driver 3; mode 4 = 640 x 480, mode 6 = 800 x 600) and returns when it
// is shown. The driver is chosen by WINGRAPH_DRIVER: "window" (default) or "headless".
// When the window cannot be opened it writes one line to standard error and returns false,
// and the program ends with status 1; no window is open then.
[[nodiscard]] bool InitGraph(Device& dev, int driver, int mode, std::string_view title);
void CloseGraph(Device& dev);
// Whether the headless driver could not write a snapshot into WINGRAPH_SNAPSHOTS (it said so
// in one line then); asked before CloseGraph, so the run can end with status 1.
bool SnapshotFailed(const Device& dev);
// Whether InitGraph has opened a window (or the headless driver) that CloseGraph has not
// closed yet; without one, key reads never wait.
bool IsGraphOpen(const Device& dev);

int GetMaxX(const Device& dev);
int GetMaxY(const Device& dev);

void ClearDevice(Device& dev);  // clears the active page to 0, keeps the settings
void SetColor(Device& dev, int color);
int GetColor(const Device& dev);
void PutPixel(Device& dev, int x, int y, int color);
int GetPixel(const Device& dev, int x, int y);  // of the active page; 0 outside it

void SetLineStyle(Device& dev, int style, int pattern, int thickness);
void Line(Device& dev, int x1, int y1, int x2, int y2);
void Circle(Device& dev, int x, int y, int radius);
// Arc from startAngle to endAngle in degrees, counter-clockwise from the positive x axis
// with y upwards.
void Ellipse(Device& dev, int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void Rectangle(Device& dev, int x1, int y1, int x2, int y2);
void SetFillStyle(Device& dev, int pattern, int color);
void Bar(Device& dev, int x1, int y1, int x2, int y2);

void SetTextStyle(Device& dev, int font, int direction, int size);
void SetTextJustify(Device& dev, int horizontal, int vertical);
// Text bytes are code page 437; drawn in the current colour, transparent background.
void OutTextXY(Device& dev, int x, int y, std::string_view text);
int TextWidth(const Device& dev, std::string_view text);
int TextHeight(const Device& dev, std::string_view text);

void SetActivePage(Device& dev, int page);
void SetVisualPage(Device& dev, int page);

// Waits for a key in the window and returns its code; 0 at once when no window is open.
int ReadKey(Device& dev);
// Whether a code is waiting; never waits.
bool KeyPressed(Device& dev);

// Writes a page as an 8-bit indexed PNG with the palette; false when the file cannot be written.
bool SavePagePng(const Device& dev, int page, const std::string& path);
// The same to an open file, which stays open: 0, or the errno of the write that failed (EIO
// when none is known, EINVAL for a page that does not exist).
int WritePagePng(const Device& dev, int page, std::FILE* file);

}  // namespace wingraph
