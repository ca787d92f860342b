// What the dialog manager remembers about each dialog window while it
// exists: its dialog procedure, whether EndDialog was called and with what
// result, the default push button and the control that had the focus.
#pragma once

#include "platform/win16/types.h"

namespace platform {

struct DialogState {
  DLGPROC proc = nullptr;
  HWND owner = 0;
  bool ended = false;
  int result = 0;
  int defaultId = 0;  // the DM_SETDEFID button, valid when hasDefaultId
  bool hasDefaultId = false;
  HWND shownDefault = 0;  // the push button drawn with the heavy default frame
  HWND focus = 0;         // the control that last had the focus
};

// Registers a new dialog window; its entry lives until ForgetDialog.
DialogState& RememberDialog(HWND dialog, const DialogState& state);
// The state of a dialog window; nullptr when the window is no dialog.
DialogState* FindDialog(HWND dialog);
void ForgetDialog(HWND dialog);

}  // namespace platform
