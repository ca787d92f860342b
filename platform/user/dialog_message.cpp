// IsDialogMessage: the keyboard interface of a dialog. Tab and Shift+Tab
// walk the tab stops, Enter presses the default push button, Esc sends
// IDCANCEL, the arrows move within a group; a control that asks for a key
// through WM_GETDLGCODE gets it instead. Every other message of the dialog
// and its controls is translated and dispatched as usual.
#include "platform/user/dialog_controls.h"
#include "platform/user/dialog_focus.h"
#include "platform/user/dialog_state.h"
#include "platform/win16.h"

using namespace platform;

namespace {

constexpr char TAB_CHAR = '\t';
constexpr char RETURN_CHAR = '\r';
constexpr char ESCAPE_CHAR = '\x1B';

bool IsArrowKey(WPARAM key) { return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN; }
bool IsBackwardArrow(WPARAM key) { return key == VK_LEFT || key == VK_UP; }

bool BelongsToDialog(HWND dialog, HWND window) { return window != 0 && (window == dialog || IsChild(dialog, window)); }

void Press(HWND dialog, int id, HWND button) {
  if (button != 0 && !IsWindowEnabled(button)) return;
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(button, BN_CLICKED));
}

// Enter: the focused push button, else the default button, else IDOK.
void PressDefault(HWND dialog, HWND focus) {
  if (IsChild(dialog, focus) && IsPushButton(focus)) {
    Press(dialog, GetDlgCtrlID(focus), focus);
    return;
  }
  const LRESULT defaultId = SendMessage(dialog, DM_GETDEFID, 0, 0);
  const int id = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
  Press(dialog, id, GetDlgItem(dialog, id));
}

void MoveByTab(HWND dialog, HWND focus, bool previous) { SetDialogFocus(dialog, NextTabStop(dialog, focus, previous)); }

void MoveInGroup(HWND dialog, HWND focus, bool previous) {
  HWND next = NextGroupItem(dialog, focus, previous);
  if (next != 0 && next != focus) SetDialogFocus(dialog, next);
}

// The dialog's own handling of a key-down; false when the key goes to the control.
bool HandleKeyDown(HWND dialog, const MSG& msg) {
  const UINT code = DialogCode(msg.hwnd, &msg);
  if (code & DLGC_WANTALLKEYS) return false;
  switch (msg.wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      MoveByTab(dialog, msg.hwnd, GetKeyState(VK_SHIFT) < 0);
      return true;
    case VK_RETURN:
      PressDefault(dialog, msg.hwnd);
      return true;
    case VK_ESCAPE:
      Press(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
      return true;
    default:
      if (!IsArrowKey(msg.wParam) || (code & DLGC_WANTARROWS)) return false;
      MoveInGroup(dialog, msg.hwnd, IsBackwardArrow(msg.wParam));
      return true;
  }
}

// Tab, Enter and Esc characters belong to the keys the dialog handled.
bool SwallowsChar(const MSG& msg) {
  const char c = static_cast<char>(msg.wParam);
  if (c != TAB_CHAR && c != RETURN_CHAR && c != ESCAPE_CHAR) return false;
  const UINT code = DialogCode(msg.hwnd, &msg);
  if (code & DLGC_WANTALLKEYS) return false;
  return !(c == TAB_CHAR && (code & DLGC_WANTTAB));
}

bool HandledByDialog(HWND dialog, const MSG& msg) {
  if (msg.message == WM_KEYDOWN) return HandleKeyDown(dialog, msg);
  if (msg.message == WM_CHAR) return SwallowsChar(msg);
  return false;
}

}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (msg == nullptr || !BelongsToDialog(dialog, msg->hwnd)) return FALSE;
  if (!HandledByDialog(dialog, *msg)) {
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
  if (IsWindow(dialog)) FollowFocus(dialog);
  return TRUE;
}
