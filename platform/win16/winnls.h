// WINNLS: switching the Japanese input method editor on and off.
#pragma once

#include "platform/win16/types.h"

// Returns the previous state: non-zero when the input method was enabled.
BOOL WINNLSEnableIME(HWND window, BOOL enable);
