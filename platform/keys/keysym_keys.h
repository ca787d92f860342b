// Desktop keys as Windows virtual keys, by X keysym: the one key table of
// every backend. Xlib hands keysyms over itself, xkbcommon uses the same
// numbers, and the SDL backend turns SDL's key codes into them. Every key
// has a code: one without a virtual key of its own gets VK_UNASSIGNED, so
// that no press is lost.
#pragma once

#include <cstdint>

#include "platform/win16/types.h"

namespace platform {

using Keysym = std::uint32_t;  // 0 is no keysym

// 0 when the keysym has no virtual key.
WORD VirtualKeyFromKeysym(Keysym sym);

// The virtual key of a key event. `base` is the key's keysym without
// modifiers (letters and digits whatever Shift does, Japanese punctuation
// as the layout prints it), `looked` the one the modifiers make; the keypad
// follows `looked`, so that Num Lock chooses between digits and cursor keys.
WORD VirtualKeyOfKey(Keysym base, Keysym looked);

}  // namespace platform
