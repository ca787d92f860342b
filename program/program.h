// What the program's modules share, declared once at the bottom of the
// program so that every folder can include it: the program-wide state and
// the procedures the program hands to the window system (its exports).
// Each procedure is defined by the module named beside it; including this
// header ties no folder to another.
#pragma once

#include "platform/win16.h"

// The instance handle the platform passes to the entry, kept as the entry's
// very first step; every module that loads a resource or opens a dialog reads it.
extern HINSTANCE programInstance;
// The help message registered under appName; 0 when registration failed.
// The help key posts it on F1; the configure and password change dialogs answer it.
extern UINT helpMessage;

// The saver window's procedure (engine/saver_proc.cpp): ties the window's
// life to the pattern schedule, paints the background black and hands every
// message on to BaseSaverProc.
LRESULT SCREENSAVERPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The saver window's default handling (shell/saver_window.cpp): pointer,
// input method and the dismissal of the saver.
LRESULT BaseSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The F1 message-filter hook (shell/help_key.cpp).
LRESULT HELPMESSAGEFILTERHOOKFUNCTION(int code, WPARAM wParam, LPARAM message);

// The password prompt and the wrong-password notice (password/prompt.cpp).
BOOL DLGGETPASSWORD(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DLGINVALIDPASSWORD(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The password change dialog (password/change_password.cpp); ends with 1
// once a password was stored, 0 on Cancel.
BOOL DLGCHANGEPASSWORD(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The configure dialog (config/configure_dialog.cpp); ends with 1 (OK) or 0 (Cancel).
BOOL SCREENSAVERCONFIGUREDIALOG(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The About and explanation boxes (config/info_box.cpp); end with 1 however
// they are closed (their button, Esc or Close).
BOOL DLGINFOBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The parameter list dialog (config/parameter_list.cpp); ends with 1 (OK) or 2 (Cancel).
BOOL DLGPARAMETERLIST(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The parameter edit dialog (config/edit_parameters.cpp); ends with 1 (OK:
// the current set holds the edited values) or 2 (Cancel).
BOOL DLGEDITPARAMETERS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The test drawing dialog (config/test_drawing.cpp); ends with the id of
// the command that closed it (1 or 2).
BOOL DLGTESTDRAWING(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// programInstance and helpMessage back to their values at program start.
void ResetSharedState();
