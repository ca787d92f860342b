// The "EDIT" window class: a single-line edit field of CP932 text, with
// ES_PASSWORD masking, the EM_LIMITTEXT byte limit, typing that stops at
// the field's width unless ES_AUTOHSCROLL, keyboard and mouse selection,
// EM_SETSEL/EM_GETSEL, and EN_* notifications to the parent.
#pragma once

#include "platform/win16/types.h"

namespace platform {

// The class's window procedure.
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
