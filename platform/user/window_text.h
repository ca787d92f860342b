// The text a window keeps: what DefWindowProc does for WM_SETTEXT,
// WM_GETTEXT and WM_GETTEXTLENGTH. A top-level window's text is its title
// on the desktop.
#pragma once

#include <string>

#include "platform/win16/types.h"

namespace platform {

LRESULT StoreWindowText(HWND window, LPCSTR text);
// Copies at most size - 1 bytes, never half a double-byte character, and a
// terminating zero; returns the bytes copied.
LRESULT CopyWindowText(HWND window, LPSTR buffer, int size);
LRESULT WindowTextLength(HWND window);

// The whole text of any window (a control answers WM_GETTEXT itself), CP932.
std::string WholeWindowText(HWND window);

}  // namespace platform
