// X events of our windows as the window system's input events: keys with
// their virtual key and the character the desktop's own translation made,
// pointer events in screen coordinates with Windows' click counting, focus
// changes and the desktop's close request. What the window system has no
// use for gives nothing.
#pragma once

// The backend's interface comes before Xlib, whose None macro would spoil
// InputGrab::None.
#include "platform/backend/backend.h"

#include <X11/Xlib.h>

#include <optional>
#include <string>

#include "platform/backend/x11/x11_display.h"

namespace platform {

// What the desktop's translation made of one key event.
struct X11KeyLookup {
  KeySym base = NoSymbol;    // the key's keysym without modifiers
  KeySym looked = NoSymbol;  // the keysym the modifiers make
  std::string utf8;          // the characters it types
  bool repeat = false;       // a press of a key already down
};

// KeyDown (a KeyPress) or KeyUp (a KeyRelease) for `window`.
InputEvent KeyEventFromX11(const XKeyEvent& key, const X11KeyLookup& lookup, HWND window);

// The character a key press types, for TranslateMessage: one byte in the
// program's code page (ASCII, the control codes of Ctrl, Backspace, Tab,
// Enter and Esc, half-width kana). Empty when the key types nothing, more
// than one character, or is pressed with Alt or the Windows key.
std::string KeyCharacter(const std::string& utf8, unsigned int state);

// The printable text of a key press for an input method, as a Text event;
// nothing when it types none or is pressed with Alt, Ctrl or the Windows key.
std::optional<InputEvent> TextEventFromX11(const XKeyEvent& key, const std::string& utf8, HWND window);

// Counts button presses as Windows does: a press of the same button soon
// after the last one and close to it is a double click (2), and the press
// after a double click starts a new series (1).
class ClickCounter {
 public:
  static constexpr Time DOUBLE_CLICK_MS = 500;
  static constexpr int DOUBLE_CLICK_DISTANCE = 2;  // pixels either way

  int press(unsigned int button, Time time, int x, int y);

 private:
  unsigned int button_ = 0;
  Time time_ = 0;
  int x_ = 0;
  int y_ = 0;
  int clicks_ = 0;
};

// Pointer, focus and close events of one of our windows (`window`).
std::optional<InputEvent> TranslateX11Event(const XEvent& event, HWND window, const X11Atoms& atoms,
                                            ClickCounter& clicks);

}  // namespace platform
