// SetCapture, ReleaseCapture and GetCapture: while a window holds the
// capture, every mouse message goes to it.
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

using namespace platform;

HWND SetCapture(HWND window) {
  const HWND previous = User().captureWindow;
  if (LookupWindow(window) != nullptr) User().captureWindow = window;
  return previous;
}

void ReleaseCapture() { User().captureWindow = 0; }

HWND GetCapture() { return User().captureWindow; }
