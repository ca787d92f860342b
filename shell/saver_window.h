// The full-screen saver window: its class and creation, and BaseSaverProc
// (program/program.h), the saver window's default message handling behind
// SCREENSAVERPROC. It
// hides the pointer, keeps the input method off while the window lives,
// watches the input and, on a key, a button or a pointer movement, asks the
// password prompt whether the saver may close.
#pragma once

#include "platform/win16.h"

extern HWND saverWindow;    // the saver window, none until made and in configure mode
extern POINT mouseAnchor;   // the pointer position seen by the first movement test
extern BOOL anchorSet;      // 1 while mouseAnchor holds a recorded position
extern BOOL promptActive;   // 1 from a dismissal attempt until it is refused
extern BOOL imeWasEnabled;  // non-zero when the input method was on as the window opened

// 1 when the saver window exists; 0 when a copy of the program already runs
// (previousInstance) or the class or the window could not be made.
BOOL CreateSaverWindow(HINSTANCE instance, HINSTANCE previousInstance);

// The variables above back to their values at program start.
void ResetSaverWindowState();
