// The invisible pointer of the saver's windows.
#pragma once

#include <X11/Xlib.h>

namespace platform {

// A cursor of one pixel outside its mask, made with requests of its own:
// Xlib's XCreatePixmapCursor (and XCreatePixmap of a bitmap) first loads
// libXcursor and searches the cursor themes for a replacement, a cost at
// every start for a cursor that shows nothing.
Cursor CreateBlankCursor(Display* display, ::Window root);

}  // namespace platform
