/*
 * Picks four modifiers out of an X state mask; Mod1 counts as alt, Mod4 as super.
 */
#include "platform/backend/x11/x11_keys.h"

namespace platform {

X11KeyState KeyStateFromX11(unsigned int state) {
  X11KeyState keys;
  keys.shift = (state & ShiftMask) != 0;
  keys.control = (state & ControlMask) != 0;
  keys.alt = (state & Mod1Mask) != 0;
  keys.super = (state & Mod4Mask) != 0;
  return keys;
}

}  // namespace platform
