/*
 * Connects dialog windows to their dialog procedures and supplies the default handling.
 * DialogWindowProc looks up the DialogState by window handle, asks the stored procedure, and
 * passes on to DefDlgProc what that procedure answered with FALSE. DefDlgProc keeps nothing
 * itself: focus and default-button messages go to the dialog_focus functions, which work on the
 * same DialogState.
 */
#include "platform/user/dialog_class.h"

#include "platform/user/dialog_focus.h"
#include "platform/user/dialog_state.h"
#include "platform/win16.h"

namespace platform {

namespace {

// What the window procedure returns for a message the dialog procedure
// handled: the procedure's own answer for WM_INITDIALOG, else DWL_MSGRESULT
// (0 unless the procedure set it). For WM_NCACTIVATE that 0 keeps the
// activation.
LRESULT HandledResult(HWND dialog, UINT message, BOOL answer) {
  if (message == WM_INITDIALOG) return answer;
  return GetWindowLong(dialog, DWL_MSGRESULT);
}

LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  const DialogState* state = FindDialog(dialog);
  // A message that arrives while the window has no state entry counts as unanswered and gets the
  // default handling. The state pointer is not used after this call, because the procedure may
  // destroy the dialog and with it the entry.
  const BOOL answer = state != nullptr && state->proc != nullptr ? state->proc(dialog, message, wParam, lParam) : FALSE;
  // The entry goes only after the procedure has seen WM_DESTROY, so its cleanup code can still use
  // the dialog's state.
  if (message == WM_DESTROY) {
    ForgetDialog(dialog);
    return 0;
  }
  if (answer != FALSE) return HandledResult(dialog, message, answer);
  return DefDlgProc(dialog, message, wParam, lParam);
}

}  // namespace

void RegisterDialogClass() {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = DialogWindowProc;
  wndClass.cbWndExtra = DIALOG_WINDOW_EXTRA;
  wndClass.hCursor = LoadCursor(0, IDC_ARROW);
  wndClass.lpszClassName = DIALOG_CLASS_NAME;
  RegisterClass(&wndClass);
}

}  // namespace platform

using namespace platform;

namespace {

// Windows 3.1 dialogs are white.
constexpr int DIALOG_BACKGROUND_BRUSH = WHITE_BRUSH;

// As Esc does: a disabled Cancel button refuses, as on Windows.
void CloseAsCancel(HWND dialog) {
  HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel != 0 && !IsWindowEnabled(cancel)) return;
  // Posted, not sent, so the procedure handles the cancel later from the message loop. A dialog
  // without a Cancel button gets IDCANCEL too, with 0 as the control handle.
  PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELONG(cancel, BN_CLICKED));
}

LRESULT EraseBackground(HWND dialog, HDC dc) {
  RECT client;
  GetClientRect(dialog, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DIALOG_BACKGROUND_BRUSH)));
  return TRUE;
}

void NextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
  // A nonzero low word means wParam is the handle of the control to focus; otherwise wParam is a
  // direction, nonzero for the previous tab stop.
  if (LOWORD(lParam) != 0) {
    SetDialogFocus(dialog, static_cast<HWND>(wParam));
    return;
  }
  SetDialogFocus(dialog, NextTabStop(dialog, GetFocus(), wParam != 0));
}

void Activate(HWND dialog, WPARAM wParam) {
  if (wParam == WA_INACTIVE) {
    SaveDialogFocus(dialog);
  } else {
    RestoreDialogFocus(dialog);
  }
}

}  // namespace

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      CloseAsCancel(dialog);
      return 0;
    case WM_ERASEBKGND:
      return EraseBackground(dialog, static_cast<HDC>(wParam));
    case WM_NEXTDLGCTL:
      NextControl(dialog, wParam, lParam);
      return 0;
    case DM_SETDEFID:
      SetDefaultId(dialog, wParam);
      return TRUE;
    case DM_GETDEFID:
      return GetDefaultId(dialog);
    case WM_ACTIVATE:
      Activate(dialog, wParam);
      return 0;
    case WM_SETFOCUS:
      RestoreDialogFocus(dialog);
      return 0;
    default:
      return DefWindowProc(dialog, message, wParam, lParam);
  }
}
