// SCREENSAVERPROC, the saver window's procedure: it ties the window's life
// to the pattern schedule (strings, settings, parameter list, switch sound
// and the drawing timer on creation; one tick per timer message; released
// on destruction), paints the background black and hands every other
// message on to BaseSaverProc.
#pragma once

#include "platform/win16.h"

LRESULT SCREENSAVERPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
