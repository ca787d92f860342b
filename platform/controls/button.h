// The "BUTTON" window class: push buttons and default push buttons, check
// boxes (automatic or not) and group boxes. A click (the mouse released
// over the button, or Space released while it has the focus) sends
// WM_COMMAND with BN_CLICKED to the parent; an automatic check box toggles
// first. BM_SETCHECK/BM_GETCHECK, BM_SETSTYLE, WM_GETDLGCODE.
#pragma once

#include "platform/win16/types.h"

namespace platform {

// The class's window procedure.
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
