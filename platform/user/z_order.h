// The stacking of top-level windows, front to back: windows above
// everything by their policy (window_policy.h: the saver's kind of window
// and the windows it owns) stay ahead of all others; a window brought to the
// front takes its owned windows along in front of it.
#pragma once

#include <vector>

#include "platform/win16/types.h"

namespace platform {

void BringToFront(HWND topLevel);
// The frontmost shown top-level window containing the screen point, or 0.
HWND TopLevelAt(int x, int y);
// Top-level windows that could be activated: shown, enabled and not being
// destroyed, front to back.
std::vector<HWND> ActivatableTopLevels();
// The shown, enabled window owned (directly or through other owned windows)
// by owner that is frontmost, or 0: where a click on a disabled owner goes.
HWND FrontOwnedPopup(HWND owner);

}  // namespace platform
