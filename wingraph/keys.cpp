// What each key puts into the key queue.
#include "textcore/charset.h"
#include "wingraph/driver.h"

namespace wingraph {

namespace {

// The second code of a special key (the first is 0); 0 for keys that queue nothing.
int SpecialCode(Key key, bool ctrl) {
  switch (key) {
    case Key::kUp:
      return 72;
    case Key::kDown:
      return 80;
    case Key::kLeft:
      return ctrl ? kKeyCtrlLeft : kKeyLeft;
    case Key::kRight:
      return ctrl ? kKeyCtrlRight : kKeyRight;
    case Key::kHome:
      return 71;
    case Key::kEnd:
      return 79;
    case Key::kPageUp:
      return 73;
    case Key::kPageDown:
      return 81;
    case Key::kInsert:
      return 82;
    case Key::kDelete:
      return 83;
    case Key::kF1:
      return 59;
    case Key::kF2:
      return 60;
    case Key::kF3:
      return 61;
    case Key::kF4:
      return 62;
    case Key::kF5:
      return 63;
    case Key::kF6:
      return 64;
    case Key::kF7:
      return 65;
    case Key::kF8:
      return 66;
    case Key::kF9:
      return 67;
    case Key::kF10:
      return 68;
    default:
      return 0;
  }
}

// The byte a typed character gives, as on the console (a Romanian letter the set lacks
// gives its plain letter), or -1: control characters, malformed bytes and other characters
// the set lacks queue nothing.
int QueuedByte(const textcore::Utf8Character& typed) {
  if (!typed.valid || typed.character < 0x20 || typed.character == 0x7F) return -1;
  return textcore::TypedByte(typed.character);
}

}  // namespace

void QueueKeyDown(KeyQueue& queue, Key key, bool ctrl) {
  switch (key) {
    case Key::kEscape:
      queue.Push(kKeyEsc);
      return;
    case Key::kEnter:
      queue.Push(kKeyEnter);
      return;
    case Key::kBackspace:
      queue.Push(kKeyBackspace);
      return;
    case Key::kTab:
      queue.Push(9);
      return;
    default:
      break;
  }
  const int code = SpecialCode(key, ctrl);
  if (code != 0) queue.PushSpecial(code);
}

void QueueTypedText(KeyQueue& queue, std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const textcore::Utf8Character typed = textcore::DecodeUtf8(utf8.substr(i));
    const int byte = QueuedByte(typed);
    if (byte >= 0) queue.Push(byte);
    i += typed.length;
  }
}

void QueueCloseBox(KeyQueue& queue) {
  queue.PushSpecial(kKeyCloseBox);
}

}  // namespace wingraph
