// SCREENSAVERPROC, the saver window's procedure (declared with the program's
// exports in program/program.h): it ties the window's life to the pattern
// schedule (strings, settings and switch sound on creation; the parameter
// list and the drawing timer once the window is shown, so that a message
// box about the list stands over the covered screen; one tick per timer
// message; the pattern started again when the window changes size;
// released on destruction), paints the background black and hands every
// other message on to BaseSaverProc.
#pragma once

#include "platform/win16.h"

extern UINT timerActive;  // what SetTimer answered on creation; non-zero while the drawing timer exists

// timerActive back to 0.
void ResetSaverProcState();
