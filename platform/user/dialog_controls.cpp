/*
 * Answers questions about a dialog's controls from the live window tree, style bits and
 * WM_GETDLGCODE, keeping no state, so results follow changes made between calls.
 */
#include "platform/user/dialog_controls.h"

#include "platform/win16/messages.h"
#include "platform/win16/user.h"

namespace platform {

std::vector<HWND> DialogControls(HWND dialog) {
  std::vector<HWND> controls;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    controls.push_back(child);
  }
  return controls;
}

HWND DirectChildOf(HWND dialog, HWND window) {
  // The IsChild test also guarantees that the climb below ends at the dialog. For an edit field
  // inside a combo box, the result is the combo box.
  if (window == 0 || window == dialog || !IsChild(dialog, window)) return 0;
  while (GetParent(window) != dialog) window = GetParent(window);
  return window;
}

UINT DialogCode(HWND control, const MSG* msg) {
  // This lets IsPushButton take the 0 of a failed lookup and answer false.
  if (control == 0) return 0;
  return static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, reinterpret_cast<LPARAM>(msg)));
}

bool IsPushButton(HWND control) { return (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

namespace {
DWORD StyleOf(HWND control) { return static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)); }
}  // namespace

// The style bits, not IsWindowVisible: the dialog itself may still be hidden.
bool CanTakeFocus(HWND control) {
  const DWORD style = StyleOf(control);
  return (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0;
}

bool IsTabStop(HWND control) { return (StyleOf(control) & WS_TABSTOP) != 0 && CanTakeFocus(control); }

}  // namespace platform
