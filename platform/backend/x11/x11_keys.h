// Desktop keys as Windows virtual keys: the virtual-key code of an X keysym,
// and the modifiers of an X key event. Every key has a code: one without a
// virtual key of its own gets VK_UNASSIGNED, so that no press is lost.
#pragma once

#include <X11/X.h>

#include "platform/win16/types.h"

namespace platform {

struct X11KeyState {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool super = false;  // the Windows key's modifier
};

// From the state field of an X key or button event.
X11KeyState KeyStateFromX11(unsigned int state);

// 0 when the keysym has no virtual key.
WORD VirtualKeyFromKeysym(KeySym sym);

// The virtual key of a key event. `base` is the key's keysym without
// modifiers (letters and digits whatever Shift does, Japanese punctuation
// as the layout prints it), `looked` the one the modifiers make; the keypad
// follows `looked`, so that Num Lock chooses between digits and cursor keys.
WORD VirtualKeyOfKey(KeySym base, KeySym looked);

}  // namespace platform
