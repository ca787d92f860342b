// SCREENSAVERPROC, the saver window's procedure (declared with the program's
// exports in program/program.h): it ties the window's life to the pattern
// schedule (strings, settings, parameter list, switch sound and the drawing
// timer on creation; one tick per timer message; the pattern started again
// when the window changes size; released on destruction),
// paints the background black and hands every other message on to
// BaseSaverProc.
#pragma once

#include "platform/win16.h"

extern UINT timerActive;  // what SetTimer answered on creation; non-zero while the drawing timer exists

// timerActive back to 0.
void ResetSaverProcState();
