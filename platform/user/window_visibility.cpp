// ShowWindow and IsWindowVisible. Showing a top-level window activates it;
// hiding the active one passes the activation on. A shown window is painted
// afresh; a hidden child uncovers its parent.
#include "platform/backend/backend.h"
#include "platform/user/activation.h"
#include "platform/user/input_router.h"
#include "platform/user/painting.h"
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

using namespace platform;

namespace {

void Show(HWND window) {
  Window* record = LookupWindow(window);
  record->style |= WS_VISIBLE;
  if (!record->isChild()) CurrentBackend().showWindow(window, true);
  RedrawArea(window, record->clientRect());
  if (LookupWindow(window) == nullptr || record->isChild()) return;
  ChangeActivation(window, WA_ACTIVE);
  if (IsWindow(window)) RefreshCursor();
}

void Hide(HWND window) {
  Window* record = LookupWindow(window);
  if (!record->isChild()) PassActivationOn(window);
  record = LookupWindow(window);
  if (record == nullptr) return;
  record->style &= ~WS_VISIBLE;
  if (record->isChild()) {
    RedrawArea(record->parent, record->rect);
  } else {
    CurrentBackend().showWindow(window, false);
  }
  if (IsWithin(window, User().focusWindow)) SetFocus(0);
  if (!record->isChild()) RefreshCursor();
}

}  // namespace

// Every command but SW_HIDE shows the window (and activates a top-level one).
// Returns whether the window was visible before.
BOOL ShowWindow(HWND window, int command) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return FALSE;
  const bool wasVisible = record->visible();
  const bool show = command != SW_HIDE;
  if (show == wasVisible) {
    if (show && !record->isChild()) ChangeActivation(window, WA_ACTIVE);
    return wasVisible ? TRUE : FALSE;
  }
  SendMessage(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  if (LookupWindow(window) == nullptr) return wasVisible ? TRUE : FALSE;
  if (show) {
    Show(window);
  } else {
    Hide(window);
  }
  return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) { return IsShown(window) ? TRUE : FALSE; }
