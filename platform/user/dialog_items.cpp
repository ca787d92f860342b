// The dialog item operations: finding a control by its id and reading or
// writing its text, number and check state.
#include <cstring>
#include <string>

#include "platform/core/cp932.h"
#include "platform/user/dialog_controls.h"
#include "platform/user/dialog_number.h"
#include "platform/user/window_text.h"
#include "platform/win16/messages.h"
#include "platform/win16/user.h"

using namespace platform;

// Searches direct children only, and the first in order wins when ids repeat. Ids are compared as
// 16-bit words, so -1 finds a control whose id is stored as 0xFFFF.
HWND GetDlgItem(HWND dialog, int id) {
  if (dialog == 0) return 0;
  for (HWND control : DialogControls(dialog)) {
    if (GetWindowWord(control, GWW_ID) == static_cast<WORD>(id)) return control;
  }
  return 0;
}

int GetDlgCtrlID(HWND control) {
  if (control == 0) return 0;
  // Sign extension turns a stored 0xFFFF back into -1.
  return static_cast<std::int16_t>(GetWindowWord(control, GWW_ID));
}

void SetDlgItemText(HWND dialog, int id, LPCSTR text) {
  HWND control = GetDlgItem(dialog, id);
  if (control != 0) SetWindowText(control, text != nullptr ? text : "");
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  HWND control = GetDlgItem(dialog, id);
  const std::string text = control != 0 ? WholeWindowText(control) : std::string();
  // size counts the terminator, so at most size - 1 bytes of text may be copied; with size 1 the
  // buffer receives just the terminator. A missing control reads as empty text.
  const std::size_t length = Cp932PrefixLength(text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  SetDlgItemText(dialog, id, FormatDialogNumber(value, isSigned != FALSE).c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  HWND control = GetDlgItem(dialog, id);
  const auto value = control != 0 ? ParseDialogNumber(WholeWindowText(control), isSigned != FALSE) : std::nullopt;
  // The return value 0 stands both for a real zero and for a failure, so only this flag tells them
  // apart. Callers that don't need it may pass nullptr.
  if (translated != nullptr) *translated = value.has_value() ? TRUE : FALSE;
  return value.value_or(0);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  // A missing control answers 0, so IsDlgButtonChecked reports a button that does not exist as
  // unchecked.
  return control != 0 ? SendMessage(control, message, wParam, lParam) : 0;
}

void CheckDlgButton(HWND dialog, int id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}
