// The modifiers of an X key or button event. Its keys become virtual keys
// through the table every backend shares, platform/keys/keysym_keys.h.
#pragma once

#include <X11/X.h>

namespace platform {

struct X11KeyState {
  bool shift = false;
  bool control = false;
  bool alt = false;
  bool super = false;  // the Windows key's modifier
};

// From the state field of an X key or button event.
X11KeyState KeyStateFromX11(unsigned int state);

}  // namespace platform
