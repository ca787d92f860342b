// Xlibint.h (the interface for writing requests) stays in this file: it
// defines macros such as min and max, and its request macros take the
// display by the name dpy.
#include "platform/backend/x11/x11_cursor.h"

#include <X11/Xlibint.h>

namespace platform {

namespace {

constexpr CARD8 BITMAP_DEPTH = 1;

// A 1x1 bitmap of its own request: XCreatePixmap would load libXcursor to
// note the bitmaps that may become cursors.
Pixmap CreatePixel(Display* dpy, ::Window root) {
  LockDisplay(dpy);
  xCreatePixmapReq* request = nullptr;
  GetReq(CreatePixmap, request);
  const Pixmap pixmap = XAllocID(dpy);
  request->depth = BITMAP_DEPTH;
  request->pid = static_cast<CARD32>(pixmap);
  request->drawable = static_cast<CARD32>(root);
  request->width = 1;
  request->height = 1;
  UnlockDisplay(dpy);
  SyncHandle();
  return pixmap;
}

}  // namespace

Cursor CreateBlankCursor(Display* dpy, ::Window root) {
  const Pixmap bitmap = CreatePixel(dpy, root);
  GC clear = XCreateGC(dpy, bitmap, 0, nullptr);   // draws with foreground 0
  XFillRectangle(dpy, bitmap, clear, 0, 0, 1, 1);  // a new pixmap's content is undefined
  XFreeGC(dpy, clear);
  LockDisplay(dpy);
  xCreateCursorReq* request = nullptr;
  GetReq(CreateCursor, request);
  const Cursor cursor = XAllocID(dpy);
  request->cid = static_cast<CARD32>(cursor);
  request->source = static_cast<CARD32>(bitmap);
  request->mask = static_cast<CARD32>(bitmap);  // all clear: no pixel shows
  request->foreRed = request->foreGreen = request->foreBlue = 0;
  request->backRed = request->backGreen = request->backBlue = 0;
  request->x = request->y = 0;
  UnlockDisplay(dpy);
  SyncHandle();
  XFreePixmap(dpy, bitmap);
  return cursor;
}

}  // namespace platform
