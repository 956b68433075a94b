// What each key puts into the key queue.
#include "textcore/charset.h"
#include "wingraph/driver.h"

namespace wingraph {

namespace {

constexpr int kNoCode = 0;  // what SpecialCode gives for a key that queues nothing

// The second code of a special key (the first is kKeySpecial); kNoCode for keys that queue
// nothing.
int SpecialCode(Key key, bool ctrl) {
  switch (key) {
    case Key::kUp:
      return kKeyUp;
    case Key::kDown:
      return kKeyDown;
    case Key::kLeft:
      return ctrl ? kKeyCtrlLeft : kKeyLeft;
    case Key::kRight:
      return ctrl ? kKeyCtrlRight : kKeyRight;
    case Key::kHome:
      return kKeyHome;
    case Key::kEnd:
      return kKeyEnd;
    case Key::kPageUp:
      return kKeyPageUp;
    case Key::kPageDown:
      return kKeyPageDown;
    case Key::kInsert:
      return kKeyInsert;
    case Key::kDelete:
      return kKeyDelete;
    case Key::kF1:
      return kKeyF1;
    case Key::kF2:
      return kKeyF2;
    case Key::kF3:
      return kKeyF3;
    case Key::kF4:
      return kKeyF4;
    case Key::kF5:
      return kKeyF5;
    case Key::kF6:
      return kKeyF6;
    case Key::kF7:
      return kKeyF7;
    case Key::kF8:
      return kKeyF8;
    case Key::kF9:
      return kKeyF9;
    case Key::kF10:
      return kKeyF10;
    default:
      return kNoCode;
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
      queue.Push(kKeyTab);
      return;
    default:
      break;
  }
  const int code = SpecialCode(key, ctrl);
  if (code != kNoCode) queue.PushSpecial(code);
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
