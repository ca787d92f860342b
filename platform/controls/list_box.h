// The "LISTBOX" window class: a single-selection list of CP932 lines in
// insertion order (or sorted with LBS_SORT), the LB_* messages, selection by
// mouse and movement keys, a vertical scroll bar while the lines do not
// fit, and LBN_* notifications to the parent (selection changes and double
// clicks only with LBS_NOTIFY).
#pragma once

#include "platform/win16/types.h"

namespace platform {

// The class's window procedure.
LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
