// The password change dialog (template 2000, "パスワードの設定"): sets,
// changes or clears the saver's password. With no password stored it asks
// for the new one twice; with one stored it first wants the old one and
// opens the new-password fields once something is typed there. The new
// password is stored scrambled as soon as the dialog is confirmed; when it
// cannot be written, the save error says so and the dialog stays open. F1, as
// the help message, opens help topic 9000 of "control.hlp". The dialog's
// procedure, DLGCHANGEPASSWORD, is declared in program/program.h.
#pragma once

#include "platform/win16.h"

extern char storedPassword[21];  // the stored scrambled password, read when the dialog opens
extern HWND oldPasswordEdit, newPasswordEdit, retypedPasswordEdit;     // edits 104, 105, 106
extern HWND passwordOkButton;                                          // button 1
extern HWND oldPasswordLabel, newPasswordLabel, retypedPasswordLabel;  // labels 100, 101, 102
extern BOOL changeImeWasOn;  // what switching the input method off answered when an edit got the focus
extern BOOL helpStarted;     // non-zero once help was opened from the dialog; outlives it

// The variables above back to their values at program start: empty, none, 0.
void ResetChangePasswordState();
