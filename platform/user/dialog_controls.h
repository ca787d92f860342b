// The controls of a dialog as the dialog manager walks them: the dialog's
// child windows in their order (the template order) and the dialog code a
// control answers to WM_GETDLGCODE.
#pragma once

#include <vector>

#include "platform/win16/types.h"

namespace platform {

std::vector<HWND> DialogControls(HWND dialog);

// The child of dialog that contains window (window itself when it is a
// direct child); 0 when window does not lie in the dialog.
HWND DirectChildOf(HWND dialog, HWND window);

UINT DialogCode(HWND control, const MSG* msg = nullptr);
bool IsPushButton(HWND control);
bool CanTakeFocus(HWND control);  // WS_VISIBLE and not WS_DISABLED
bool IsTabStop(HWND control);     // WS_TABSTOP, visible and enabled

}  // namespace platform
