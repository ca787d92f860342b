// The configure dialog (template 2003, "壁紙の設定"): the four saver
// settings, with buttons for the About box, the explanation box, the
// parameter list dialog and the password change dialog. OK writes the
// settings to the profile file and saves the parameter file; Cancel writes
// nothing. F1, arriving as the help message, opens the explanation box.
// The dialog's procedure, SCREENSAVERCONFIGUREDIALOG, is declared in
// program/program.h.
//
// The two number fields are read as signed numbers and kept as unsigned
// 16-bit ones, so a negative entry n is taken as 65536 + n (-1 as 65535):
// accepted as it always was, since every later use of the values is
// unsigned and any of them is safe to draw with.
#pragma once

#include "platform/win16.h"

extern HWND passwordButton;  // control 109; enabled exactly while the password flag is set
extern HWND okButton;        // control 1; takes the focus when the password dialog has closed

// The two handles back to none.
void ResetConfigureDialogState();
