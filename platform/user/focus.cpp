// SetFocus and GetFocus. Focusing a window activates its top-level window
// first; the window losing the focus gets WM_KILLFOCUS, then the new one
// WM_SETFOCUS.
#include "platform/user/activation.h"
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

using namespace platform;

HWND GetFocus() { return User().focusWindow; }

// Returns the window that had the focus; 0 when the activation was refused.
HWND SetFocus(HWND window) {
  UserState& user = User();
  if (window != 0) {
    if (LookupWindow(window) == nullptr) return 0;
    const HWND top = TopLevelOf(window);
    if (user.activeWindow != top && !ChangeActivation(top, WA_ACTIVE)) return 0;
  }
  const HWND old = user.focusWindow;
  if (old == window) return old;
  user.focusWindow = window;
  if (IsWindow(old)) SendMessage(old, WM_KILLFOCUS, window, 0);
  if (window != 0 && user.focusWindow == window && IsWindow(window)) SendMessage(window, WM_SETFOCUS, old, 0);
  return old;
}
