// The active window and the keyboard focus, which go together: focusing a
// window activates its top-level window first, and a window that loses the
// activation loses the focus. SetActiveWindow, GetActiveWindow, SetFocus and
// GetFocus over the activation protocol.
#include "platform/user/activation.h"

#include "platform/backend/backend.h"
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/user/z_order.h"
#include "platform/win16.h"

namespace platform {

namespace {

void TellProgram(BOOL active) {
  for (HWND window : std::vector<HWND>(User().windows.topLevels()))
    SendMessage(window, WM_ACTIVATEAPP, static_cast<WPARAM>(active), 0);
}

// False when the window declined to be shown inactive.
bool Deactivate(HWND old, HWND next, bool forced) {
  const bool agreed = SendMessage(old, WM_NCACTIVATE, FALSE, 0) != 0;
  // The handler may have destroyed the window while answering; then there is nothing left to keep
  // active and the change goes on.
  if (!agreed && !forced && IsWindow(old)) {
    BringToFront(old);
    CurrentBackend().activateWindow(old);
    return false;
  }
  SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELONG(next, 0));
  // Checked after WM_ACTIVATE, whose handler may have moved the focus itself. A focus outside the
  // old window is left alone.
  if (IsWithin(old, User().focusWindow)) SetFocus(0);
  return true;
}

// The new window is recorded before any message goes out, so handlers that call GetActiveWindow()
// already see it.
void Activate(HWND window, HWND old, WORD state) {
  User().activeWindow = window;
  BringToFront(window);
  CurrentBackend().activateWindow(window);
  SendMessage(window, WM_NCACTIVATE, TRUE, 0);
  SendMessage(window, WM_ACTIVATE, state, MAKELONG(old, 0));
}

}  // namespace

// Going from one window to another sends no WM_ACTIVATEAPP; only a change from or to 0 does. The
// repeated IsWindow tests are needed because each message sent can destroy the window about to be
// activated. In that case the result is still true, with no window active.
bool ChangeActivation(HWND window, WORD state, bool forced) {
  const HWND old = User().activeWindow;
  if (window == old) return true;
  if (old != 0 && IsWindow(old) && !Deactivate(old, window, forced)) return false;
  User().activeWindow = 0;
  if (old != 0 && window == 0) TellProgram(FALSE);
  if (window == 0 || !IsWindow(window)) return true;
  if (old == 0) TellProgram(TRUE);
  if (!IsWindow(window)) return true;
  Activate(window, old, state);
  return true;
}

void PassActivationOn(HWND leaving) {
  if (User().activeWindow != leaving) return;
  HWND next = 0;
  Window* record = LookupWindow(leaving);
  Window* owner = record != nullptr ? LookupWindow(record->owner) : nullptr;
  // An owner that is hidden, disabled or itself being destroyed is passed over in favour of
  // another top-level window.
  if (owner != nullptr && owner->visible() && owner->enabled() && !owner->destroying) next = owner->handle;
  if (next == 0) {
    for (HWND candidate : ActivatableTopLevels()) {
      if (candidate != leaving) {
        next = candidate;
        break;
      }
    }
  }
  ChangeActivation(next, WA_ACTIVE, true);
}

// When the desktop gave its focus to a disabled window whose dialog is
// already active, the dialog is brought back in front of it.
void ActivateFromDesktop(HWND window, WORD state) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return;
  const HWND target = record->enabled() ? window : FrontOwnedPopup(window);
  if (target == 0) return;
  // ChangeActivation would return at once for a window that is already active, without raising it,
  // so the dialog is raised here.
  if (target == User().activeWindow && target != window) {
    BringToFront(target);
    CurrentBackend().activateWindow(target);
    return;
  }
  ChangeActivation(target, state);
}

}  // namespace platform

using namespace platform;

HWND GetActiveWindow() { return User().activeWindow; }

// Returns the window that was active, or 0 when it kept the activation.
HWND SetActiveWindow(HWND window) {
  // A child's handle activates the top-level window that contains it.
  const HWND top = TopLevelOf(window);
  if (top == 0) return 0;
  const HWND old = User().activeWindow;
  return ChangeActivation(top, WA_ACTIVE) ? old : 0;
}

HWND GetFocus() { return User().focusWindow; }

// Returns the window that had the focus; 0 when the activation was refused.
// The window losing the focus gets WM_KILLFOCUS, then the new one
// WM_SETFOCUS.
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
