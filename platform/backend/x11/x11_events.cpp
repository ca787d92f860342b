/*
 * Builds one input event from one X event, or nothing when the event does not matter. Pointer,
 * focus and close events go through TranslateX11Event, which picks a helper by event type. Key
 * events are dropped there and take their own path, because they need a lookup made beforehand:
 * KeyEventFromX11 yields the key with its code page character, TextEventFromX11 the UTF-8 text.
 * The one state carried between events is the caller's ClickCounter, so button presses have to be
 * translated in the order they arrived.
 */
#include "platform/backend/x11/x11_events.h"

#include <cstdlib>

#include "platform/backend/x11/x11_keys.h"
#include "platform/core/cp932.h"
#include "platform/keys/keysym_keys.h"

namespace platform {

namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE_CHARACTER = 0x7F;

// The unsigned parameter matters: UTF-8 lead bytes (0x80 and up) would be negative as signed char
// and count as control characters.
bool IsControlCharacter(unsigned char c) { return c < FIRST_PRINTABLE || c == DELETE_CHARACTER; }

std::optional<MouseButton> ButtonOf(unsigned int button) {
  switch (button) {
    case Button1:
      return MouseButton::Left;
    case Button2:
      return MouseButton::Middle;
    case Button3:
      return MouseButton::Right;
    default:
      return std::nullopt;  // the wheel and side buttons
  }
}

InputEvent PointerEvent(EventKind kind, HWND window, int xRoot, int yRoot) {
  InputEvent event;
  event.kind = kind;
  event.window = window;
  event.x = xRoot;
  event.y = yRoot;
  return event;
}

std::optional<InputEvent> ButtonEvent(const XButtonEvent& button, HWND window, ClickCounter& clicks) {
  std::optional<MouseButton> which = ButtonOf(button.button);
  // Returns before the counter is touched, so a wheel step between two left presses does not break
  // their double click.
  if (!which) return std::nullopt;
  const bool down = button.type == ButtonPress;
  InputEvent event =
      PointerEvent(down ? EventKind::ButtonDown : EventKind::ButtonUp, window, button.x_root, button.y_root);
  event.button = *which;
  if (down) event.clicks = clicks.press(button.button, button.time, button.x_root, button.y_root);
  X11KeyState keys = KeyStateFromX11(button.state);
  event.shift = keys.shift;
  event.control = keys.control;
  event.alt = keys.alt;
  return event;
}

// Only the focus moving between top-level windows counts: not the grab's
// own focus changes, nor those of the pointer's window.
bool TopLevelFocusChange(const XFocusChangeEvent& focus) {
  // NotifyWhileGrabbed has to count: focus that really moves while a keyboard grab is active is
  // reported with that mode.
  const bool modeCounts = focus.mode == NotifyNormal || focus.mode == NotifyWhileGrabbed;
  const bool detailCounts = focus.detail == NotifyAncestor || focus.detail == NotifyVirtual ||
                            focus.detail == NotifyNonlinear || focus.detail == NotifyNonlinearVirtual;
  return modeCounts && detailCounts;
}

bool IsCloseRequest(const XClientMessageEvent& message, const X11Atoms& atoms) {
  // Format 32 is checked first because only then does data.l hold the message's values.
  return message.message_type == atoms.wmProtocols && message.format == 32 &&
         static_cast<Atom>(message.data.l[0]) == atoms.wmDeleteWindow;
}

}  // namespace

InputEvent KeyEventFromX11(const XKeyEvent& key, const X11KeyLookup& lookup, HWND window) {
  InputEvent event;
  event.kind = key.type == KeyPress ? EventKind::KeyDown : EventKind::KeyUp;
  event.window = window;
  // Keysyms are 29-bit numbers in Xlib's wider type.
  event.vk = VirtualKeyOfKey(static_cast<Keysym>(lookup.base), static_cast<Keysym>(lookup.looked));
  X11KeyState keys = KeyStateFromX11(key.state);
  event.shift = keys.shift;
  event.control = keys.control;
  event.alt = keys.alt;
  event.repeat = event.kind == EventKind::KeyDown && lookup.repeat;
  event.x = key.x_root;
  event.y = key.y_root;
  if (event.kind == EventKind::KeyDown) event.text = KeyCharacter(lookup.utf8, key.state);
  return event;
}

std::string KeyCharacter(const std::string& utf8, unsigned int state) {
  X11KeyState keys = KeyStateFromX11(state);
  if (keys.alt || keys.super || utf8.empty()) return {};
  if (utf8.size() == 1) {
    // Control codes pass as the desktop made them (Ctrl+A is 0x01); Delete,
    // and Ctrl with a key that makes no control code, type nothing, as on
    // Windows.
    const auto c = static_cast<unsigned char>(utf8[0]);
    // Ctrl+1 arriving as "1" (0x31) is no control code and gives nothing; Backspace (0x08) passes
    // with or without Ctrl.
    return c == DELETE_CHARACTER || (keys.control && !IsControlCharacter(c)) ? std::string() : utf8;
  }
  // Characters the code page has no byte for (é) type nothing rather than
  // its stand-in, the question mark.
  std::string cp932 = Utf8ToCp932(utf8);
  return cp932.size() == 1 && cp932 != "?" ? cp932 : std::string();
}

std::optional<InputEvent> TextEventFromX11(const XKeyEvent& key, const std::string& utf8, HWND window) {
  X11KeyState keys = KeyStateFromX11(key.state);
  if (key.type != KeyPress || keys.alt || keys.control || keys.super || utf8.empty()) return std::nullopt;
  // Enter, Tab, Backspace and Esc produce a character too, but it is not printable text; looking
  // at the first byte is enough to turn them away.
  if (IsControlCharacter(static_cast<unsigned char>(utf8[0]))) return std::nullopt;
  InputEvent event;
  event.kind = EventKind::Text;
  event.window = window;
  event.text = utf8;
  return event;
}

// Compares the press with the stored one, then stores it whatever the outcome, so a press too late
// or too far away starts the next series. Three quick presses in one place return 1, 2, 1.
int ClickCounter::press(unsigned int button, Time time, int x, int y) {
  // The server's times are 32 bits wide and wrap.
  const std::uint32_t sinceLast = static_cast<std::uint32_t>(time - time_);
  // Requiring exactly 1 ends a series after its double click, and makes the first press ever a
  // single one, as clicks_ starts at 0.
  const bool series = clicks_ == 1 && button == button_ && sinceLast <= DOUBLE_CLICK_MS &&
                      std::abs(x - x_) <= DOUBLE_CLICK_DISTANCE && std::abs(y - y_) <= DOUBLE_CLICK_DISTANCE;
  clicks_ = series ? 2 : 1;
  button_ = button;
  time_ = time;
  x_ = x;
  y_ = y;
  return clicks_;
}

std::optional<InputEvent> TranslateX11Event(const XEvent& event, HWND window, const X11Atoms& atoms,
                                            ClickCounter& clicks) {
  InputEvent input;
  input.window = window;
  switch (event.type) {
    case MotionNotify:
      return PointerEvent(EventKind::MouseMove, window, event.xmotion.x_root, event.xmotion.y_root);
    case ButtonPress:
    case ButtonRelease:
      return ButtonEvent(event.xbutton, window, clicks);
    case FocusIn:
    case FocusOut:
      if (!TopLevelFocusChange(event.xfocus)) return std::nullopt;
      input.kind = event.type == FocusIn ? EventKind::Activated : EventKind::Deactivated;
      return input;
    case ClientMessage:
      if (!IsCloseRequest(event.xclient, atoms)) return std::nullopt;
      input.kind = EventKind::CloseRequest;
      return input;
    default:
      return std::nullopt;
  }
}

}  // namespace platform
