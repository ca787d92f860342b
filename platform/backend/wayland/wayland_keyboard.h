// The keyboard of a Wayland seat through xkbcommon, with the keymap the
// compositor hands over: each key as a Windows virtual key (through the
// one keysym table of every backend), the modifiers held, and the
// character it types in the layout in use.
#pragma once

#include <cstdint>
#include <string>

#include "platform/backend/backend.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace platform {

class WaylandKeyboard {
 public:
  WaylandKeyboard();
  WaylandKeyboard(const WaylandKeyboard&) = delete;
  WaylandKeyboard& operator=(const WaylandKeyboard&) = delete;
  ~WaylandKeyboard();

  // The compositor's keymap, as wl_keyboard.keymap gives it; the fd is
  // closed. False when it cannot be read: keys are then not understood.
  bool takeKeymap(std::uint32_t format, int fd, std::uint32_t size);
  void setModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked, std::uint32_t group);

  // A key event (evdev key code, as wl_keyboard.key gives it) as the
  // window system takes it; with `typed`, the text event of its
  // character too, when it types one. Nothing before a keymap came.
  bool keyEvent(std::uint32_t key, bool down, InputEvent* event, std::string* typed) const;

  bool shift() const { return active(SHIFT); }
  bool control() const { return active(CONTROL); }
  bool alt() const { return active(ALT); }

 private:
  enum Modifier { SHIFT, CONTROL, ALT, SUPER };
  bool active(Modifier modifier) const;

  xkb_context* context_;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
};

// The character a key types as the window system takes it with WM_CHAR:
// one byte of the program's code page, or none (Alt and the Windows key
// type nothing; control codes pass, Ctrl with another key types nothing).
std::string KeyCharacterOf(const std::string& utf8, bool control, bool alt, bool super);

}  // namespace platform
