// Update areas, the paint order, device contexts of windows and presenting
// the surfaces. A window's update area is one rectangle (the union of what
// was invalidated); invalidating a window invalidates the children it covers,
// and paints go parent first so that children end up on top.
#pragma once

#include "platform/core/geometry.h"
#include "platform/user/message_queue.h"

namespace platform {

// Adds area (client coordinates of window) to the update areas of the window
// and of every child it covers.
void InvalidateArea(HWND window, const Rect& area, bool erase);
// What the system itself uncovers (a window shown, moved, resized, exposed
// on the desktop): the area is invalidated and its background erased at
// once, parent before children; only WM_PAINT waits. A procedure that draws
// with GetDC while painting thus keeps what it drew.
void RedrawArea(HWND window, const Rect& area);
// The first shown window the filter takes that waits for WM_PAINT, or 0.
HWND WindowNeedingPaint(const MessageFilter& filter);
// Hands every shown top-level surface that changed to the backend.
void PresentChangedSurfaces();

// A device context over the top-level surface, with the window's client
// origin and the given clip (surface coordinates); 0 without a surface.
HDC MakeWindowDC(HWND window, const Rect& clip);
// Frees the device contexts of a window that is being destroyed.
void ReleaseWindowDCs(HWND window);

}  // namespace platform
