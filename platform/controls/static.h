// The "STATIC" window class: text (SS_LEFT wrapped to the width with \n
// honoured, SS_CENTER, SS_RIGHT; grey when disabled), icons (SS_ICON: the
// text "#n" names the icon; STM_SETICON, STM_GETICON) and black frames
// (SS_BLACKFRAME). Statics take no input: the mouse passes through them.
#pragma once

#include "platform/win16/types.h"

namespace platform {

// The class's window procedure.
LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
