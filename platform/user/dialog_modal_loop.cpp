/*
 * Runs a created dialog modally and returns its result. The DialogState links the parts: the loop
 * polls its ended flag between messages, and result is read from it before the window is
 * destroyed.
 */
#include "platform/user/dialog_modal_loop.h"

#include "platform/user/dialog_focus.h"
#include "platform/user/dialog_state.h"
#include "platform/win16.h"

namespace platform {

namespace {

bool Ended(HWND dialog) {
  const DialogState* state = FindDialog(dialog);
  // A dialog destroyed without EndDialog has lost its entry; counting that as ended keeps the loop
  // from waiting forever.
  return state == nullptr || state->ended;
}

int ResultOf(HWND dialog) {
  const DialogState* state = FindDialog(dialog);
  return state != nullptr ? state->result : 0;
}

// Runs until EndDialog or WM_QUIT, which is posted again for the loop below.
void RunLoop(HWND dialog, int filterCode) {
  MSG msg;
  while (!Ended(dialog)) {
    if (!GetMessage(&msg, 0, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (CallMsgFilter(&msg, filterCode)) continue;
    if (!IsDialogMessage(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
}

void Show(HWND dialog) {
  if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);
  if (GetActiveWindow() == dialog) RestoreDialogFocus(dialog);
}

// The owner gets the activation back before the dialog goes away.
void Finish(HWND dialog, HWND owner, bool reenableOwner) {
  if (owner != 0 && IsWindow(owner)) {
    // Enabled before it is activated, and only if this call disabled it: an owner that was already
    // disabled stays so.
    if (reenableOwner) EnableWindow(owner, TRUE);
    if (GetActiveWindow() == dialog || GetActiveWindow() == 0) SetActiveWindow(owner);
  }
  if (IsWindow(dialog)) DestroyWindow(dialog);
}

}  // namespace

int RunModalDialog(HWND dialog, int filterCode) {
  const DialogState* state = FindDialog(dialog);
  const HWND owner = state != nullptr ? state->owner : 0;
  const bool reenableOwner = owner != 0 && IsWindowEnabled(owner);
  // The procedure may have ended the dialog during WM_INITDIALOG; it is then never shown here.
  if (!Ended(dialog)) {
    if (owner != 0) EnableWindow(owner, FALSE);
    Show(dialog);
    RunLoop(dialog, filterCode);
  }
  // Must come before Finish: DestroyWindow leads to WM_DESTROY, which erases the state.
  const int result = ResultOf(dialog);
  Finish(dialog, owner, reenableOwner);
  return result;
}

}  // namespace platform
