// EnableWindow and IsWindowEnabled. A disabled window, and every window in
// it, takes no keyboard or mouse input.
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

using namespace platform;

// Returns whether the window was disabled before. A window that is disabled
// while it has the focus or the capture loses them.
BOOL EnableWindow(HWND window, BOOL enable) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return FALSE;
  const bool wasDisabled = !record->enabled();
  if ((enable != FALSE) == !wasDisabled) return wasDisabled ? TRUE : FALSE;
  if (enable) {
    record->style &= ~WS_DISABLED;
  } else {
    record->style |= WS_DISABLED;
    if (User().focusWindow == window) SetFocus(0);
    if (User().captureWindow == window) ReleaseCapture();
  }
  SendMessage(window, WM_ENABLE, enable != FALSE ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
  Window* record = LookupWindow(window);
  return record != nullptr && record->enabled() ? TRUE : FALSE;
}
