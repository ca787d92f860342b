// Questions about the window tree that every part of the window system asks:
// the record behind a handle, the top-level window of a window, whether a
// window shows on the screen and whether it may take input.
#pragma once

#include "platform/user/window.h"

namespace platform {

// The live record, nullptr for 0, for a stale handle, and for a window
// whose destruction has finished.
Window* LookupWindow(HWND window);
HWND TopLevelOf(HWND window);
// True when window is ancestor itself or lies below it.
bool IsWithin(HWND ancestor, HWND window);
// The window and all its ancestors are visible.
bool IsShown(HWND window);
// The window and all its ancestors are enabled.
bool AcceptsInput(HWND window);

}  // namespace platform
