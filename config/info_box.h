// DLGINFOBOX: the procedure of the About box (template 102) and the
// explanation box (template 103), information boxes with one button.
#pragma once

#include "platform/win16.h"

// Ends with 1 however the box is closed (its button, Esc or Close).
BOOL DLGINFOBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
