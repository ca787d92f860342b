// Where a window's client area lies: on the screen, and in the surface of
// its top-level window, where it and its children draw.
#pragma once

#include "platform/core/geometry.h"
#include "platform/win16/types.h"

namespace platform {

// The program's 16-bit rectangles and the layer's own.
Rect ToRect(const RECT& rect);
RECT ToRECT(const Rect& rect);

Point ClientOriginOnScreen(HWND window);
Point ClientOriginInSurface(HWND window);
// The client rectangle cut by those of all ancestors, in surface coordinates.
Rect VisibleClientInSurface(HWND window);

// The desktop put a top-level window's client area at `origin` (a window
// manager's frame, the user dragging it): the window is there from now on,
// for its rectangle, hit-testing and coordinates, and hears WM_MOVE.
void MovedByDesktop(HWND window, Point origin);

}  // namespace platform
