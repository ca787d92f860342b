/*
 * Runs the password change dialog: DLGCHANGEPASSWORD passes each message to one handler, and the
 * handlers share the window handles and storedPassword that OnInitDialog fills in. Whether
 * storedPassword is empty decides which fields and buttons are open at each moment. OK checks the
 * entries, scrambles the new password and writes it; a refusal leaves the dialog running for
 * another try. Only OnOk and OnCancel end the dialog, and both then close help if it was started.
 */
#include "password/change_password.h"

#include "params/resource_strings.h"
#include "params/settings.h"
#include "password/prompt.h"
#include "password/scramble.h"
#include "program/program.h"
#include "program/resource_ids.h"

namespace {

constexpr WPARAM PASSWORD_LIMIT = 20;
// Room for 20 bytes and the terminating zero. The header declares storedPassword with a literal
// 21, so the two must change together.
constexpr int PASSWORD_BUFFER = PASSWORD_LIMIT + 1;

}  // namespace

char storedPassword[PASSWORD_BUFFER] = "";
HWND oldPasswordEdit = 0;
HWND newPasswordEdit = 0;
HWND retypedPasswordEdit = 0;
HWND passwordOkButton = 0;
HWND oldPasswordLabel = 0;
HWND newPasswordLabel = 0;
HWND retypedPasswordLabel = 0;
BOOL changeImeWasOn = 0;
BOOL helpStarted = 0;

namespace {

bool PasswordIsStored() { return storedPassword[0] != '\0'; }

// Only the first byte is tested, so it does not matter if the text is cut to the buffer.
bool EditHoldsText(HWND dialog, int id) {
  char text[PASSWORD_BUFFER];
  GetDlgItemText(dialog, id, text, PASSWORD_BUFFER);
  return text[0] != '\0';
}

void SetNewPasswordFieldsEnabled(BOOL enable) {
  EnableWindow(newPasswordEdit, enable);
  EnableWindow(newPasswordLabel, enable);
  EnableWindow(retypedPasswordEdit, enable);
  EnableWindow(retypedPasswordLabel, enable);
}

void MakeDefault(HWND dialog, int id) { SendMessage(dialog, DM_SETDEFID, static_cast<WPARAM>(id), 0); }

void ClearEdit(HWND dialog, int id) { SetDlgItemText(dialog, id, ""); }

// helpStarted is not cleared when the dialog opens, so help started from an earlier run of the
// dialog is closed here too.
void QuitHelp(HWND dialog) {
  if (helpStarted != 0) WinHelp(dialog, resourceStrings.helpFileName, HELP_QUIT, 0);
}

BOOL OnInitDialog(HWND dialog) {
  oldPasswordEdit = GetDlgItem(dialog, IDC_OLD_PASSWORD);
  newPasswordEdit = GetDlgItem(dialog, IDC_NEW_PASSWORD);
  retypedPasswordEdit = GetDlgItem(dialog, IDC_RETYPED_PASSWORD);
  passwordOkButton = GetDlgItem(dialog, IDOK);
  oldPasswordLabel = GetDlgItem(dialog, IDC_OLD_PASSWORD_LABEL);
  newPasswordLabel = GetDlgItem(dialog, IDC_NEW_PASSWORD_LABEL);
  retypedPasswordLabel = GetDlgItem(dialog, IDC_RETYPED_PASSWORD_LABEL);
  // Posted rather than sent: the limits are set when the dialog's message loop runs, after this
  // handler has returned.
  PostMessage(oldPasswordEdit, EM_LIMITTEXT, PASSWORD_LIMIT, 0);
  PostMessage(newPasswordEdit, EM_LIMITTEXT, PASSWORD_LIMIT, 0);
  PostMessage(retypedPasswordEdit, EM_LIMITTEXT, PASSWORD_LIMIT, 0);
  // A missing key gives the empty default, which PasswordIsStored reads as no password.
  GetPrivateProfileString(resourceStrings.passwordSection, resourceStrings.passwordKey, "", storedPassword,
                          PASSWORD_BUFFER, resourceStrings.profileFileName);
  if (PasswordIsStored()) {
    SetNewPasswordFieldsEnabled(FALSE);
    SetFocus(oldPasswordEdit);
  } else {
    EnableWindow(oldPasswordEdit, FALSE);
    EnableWindow(oldPasswordLabel, FALSE);
    // Cancel becomes the default before OK is disabled, so that Enter does not point at a disabled
    // button.
    MakeDefault(dialog, IDCANCEL);
    EnableWindow(passwordOkButton, FALSE);
    SetFocus(newPasswordEdit);
  }
  return FALSE;  // the focus stays where it was put
}

// The input method is off while any of the three edits has the focus.
void SwitchInputMethod(WORD notification) {
  // One variable serves all three edits because the edit losing the focus notifies before the one
  // gaining it. The input method is switched on again only if it was on before, so a user who had
  // it off keeps it off.
  if (notification == EN_SETFOCUS) {
    changeImeWasOn = WINNLSEnableIME(0, FALSE);
  } else if (notification == EN_KILLFOCUS) {
    if (changeImeWasOn != 0) WINNLSEnableIME(0, TRUE);
  }
}

// The new-password fields are open exactly while an old password is typed.
BOOL OnOldPasswordNotification(HWND dialog) {
  // Runs on every notification of the edit, not just on changes of its text; the state is worked
  // out afresh from the text each time, so repeats make no difference.
  SetNewPasswordFieldsEnabled(EditHoldsText(dialog, IDC_OLD_PASSWORD) ? TRUE : FALSE);
  return FALSE;
}

// With no password stored, OK is open and the default exactly while a new
// password is typed; Cancel is the default otherwise.
BOOL OnNewPasswordNotification(HWND dialog) {
  const bool typed = EditHoldsText(dialog, IDC_NEW_PASSWORD);
  if (PasswordIsStored()) {
    // With a password stored, OK opens even while the new entry is empty, since confirming an
    // empty entry is how the password is cleared.
    EnableWindow(passwordOkButton, TRUE);
    return FALSE;
  }
  MakeDefault(dialog, typed ? IDOK : IDCANCEL);
  EnableWindow(passwordOkButton, typed ? TRUE : FALSE);
  return FALSE;
}

BOOL RefuseWrongOldPassword(HWND dialog) {
  MessageBox(dialog, resourceStrings.wrongOldPasswordText, resourceStrings.passwordChangeCaption, MB_ICONHAND | MB_OK);
  ClearEdit(dialog, IDC_NEW_PASSWORD);
  ClearEdit(dialog, IDC_RETYPED_PASSWORD);
  // Emptying this edit and giving it the focus bring its notifications to
  // OnOldPasswordNotification, which closes the new-password fields again.
  ClearEdit(dialog, IDC_OLD_PASSWORD);
  SetFocus(oldPasswordEdit);
  return FALSE;
}

BOOL RefuseDifferingEntries(HWND dialog) {
  MessageBox(dialog, resourceStrings.passwordMismatchText, resourceStrings.passwordChangeCaption, MB_ICONHAND | MB_OK);
  ClearEdit(dialog, IDC_NEW_PASSWORD);
  ClearEdit(dialog, IDC_RETYPED_PASSWORD);
  SetFocus(newPasswordEdit);
  return FALSE;
}

// A new password the profile file did not take: the save error says so,
// and the dialog stays open with the entries, to try again or cancel.
BOOL RefuseUnsavedPassword(HWND dialog) {
  ShowProfileSaveFailure(dialog);
  return FALSE;
}

// The old password is tested first, and only when one is stored; the two
// new entries are compared as typed. An empty new password clears it. The
// dialog ends with 1 only once the new password is written.
BOOL OnOk(HWND dialog) {
  char oldPassword[PASSWORD_BUFFER];
  char newPassword[PASSWORD_BUFFER];
  char retypedPassword[PASSWORD_BUFFER];
  GetDlgItemText(dialog, IDC_OLD_PASSWORD, oldPassword, PASSWORD_BUFFER);
  // storedPassword is held scrambled, so the entry has to be scrambled before the two can be
  // compared.
  ScramblePassword(oldPassword);
  GetDlgItemText(dialog, IDC_NEW_PASSWORD, newPassword, PASSWORD_BUFFER);
  GetDlgItemText(dialog, IDC_RETYPED_PASSWORD, retypedPassword, PASSWORD_BUFFER);
  if (PasswordIsStored() && lstrcmpi(oldPassword, storedPassword) != 0) return RefuseWrongOldPassword(dialog);
  // Has to come before the next step, which scrambles newPassword but not retypedPassword. Case is
  // ignored: "Abc" and "ABC" agree, and as the scramble upper-cases its text, both would be stored
  // alike.
  if (lstrcmpi(newPassword, retypedPassword) != 0) return RefuseDifferingEntries(dialog);
  // An empty entry stays empty here, is written as an empty value and reads back as no password.
  ScramblePassword(newPassword);
  if (!WritePrivateProfileString(resourceStrings.passwordSection, resourceStrings.passwordKey, newPassword,
                                 resourceStrings.profileFileName)) {
    return RefuseUnsavedPassword(dialog);
  }
  EndDialog(dialog, 1);
  // EndDialog only marks the dialog as finished; its window lives until the procedure returns, so
  // the handle can still be passed to WinHelp.
  QuitHelp(dialog);
  return TRUE;
}

BOOL OnCancel(HWND dialog) {
  EndDialog(dialog, 0);
  QuitHelp(dialog);
  return FALSE;
}

// In the 16-bit message layout wParam is the control's number and the high word of lParam the
// notification code.
BOOL OnCommand(HWND dialog, WPARAM id, LPARAM lParam) {
  switch (id) {
    case IDC_OLD_PASSWORD:
      SwitchInputMethod(HIWORD(lParam));
      return OnOldPasswordNotification(dialog);
    case IDC_NEW_PASSWORD:
      SwitchInputMethod(HIWORD(lParam));
      return OnNewPasswordNotification(dialog);
    case IDC_RETYPED_PASSWORD:
      SwitchInputMethod(HIWORD(lParam));
      return FALSE;
    case IDOK:
      return OnOk(dialog);
    case IDCANCEL:
      return OnCancel(dialog);
    default:
      return FALSE;
  }
}

BOOL OnHelp(HWND dialog) {
  helpStarted = WinHelp(dialog, resourceStrings.helpFileName, HELP_CONTEXT, IDH_PASSWORD);
  if (helpStarted == 0) MessageBox(dialog, resourceStrings.helpMemoryText, dialogTitle.c_str(), MB_OK);
  return FALSE;
}

// While helpMessage is 0 no message counts as help; without the first test WM_NULL, whose number
// is 0, would open it.
bool IsHelpMessage(UINT message) { return helpMessage != 0 && message == helpMessage; }

}  // namespace

void ResetChangePasswordState() {
  storedPassword[0] = '\0';
  oldPasswordEdit = 0;
  newPasswordEdit = 0;
  retypedPasswordEdit = 0;
  passwordOkButton = 0;
  oldPasswordLabel = 0;
  newPasswordLabel = 0;
  retypedPasswordLabel = 0;
  changeImeWasOn = 0;
  helpStarted = 0;
}

BOOL DLGCHANGEPASSWORD(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_COMMAND:
      return OnCommand(dialog, wParam, lParam);
    default:
      // helpMessage is a variable and cannot be a case label, so it is tested here. FALSE leaves a
      // message to the standard dialog handling.
      return IsHelpMessage(message) ? OnHelp(dialog) : FALSE;
  }
}
