// Desktop keys as Windows virtual keys: the virtual-key code of an SDL key,
// which becomes an X keysym for the key table every backend shares
// (platform/keys/keysym_keys.h), and the ASCII character a key press types
// when the input method is off (what TranslateMessage makes of it).
#pragma once

#include <SDL.h>

#include <string>

#include "platform/win16/types.h"

namespace platform {

struct KeyState {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool capsLock = false;
  bool numLock = false;
};

KeyState KeyStateFromSdl(Uint16 sdlModifiers);

// Every key has one: VK_UNASSIGNED when Windows has none for it, so that no
// press is lost. The numeric keypad gives digits while Num Lock is on and
// the cursor keys printed on it while it is off.
WORD VirtualKeyFromSdl(const SDL_Keysym& key, const KeyState& state);

// Letters, digits and punctuation as on a US keyboard, Space, Enter ("\r"),
// Backspace, Tab and Esc; Ctrl with a letter gives its control code (1-26).
// Empty for keys that type nothing and for anything pressed with Alt. For
// desktops whose own translation of keys the backend cannot read.
std::string KeyCharacter(WORD vk, const KeyState& state);

}  // namespace platform
