// Sends a surface's changed parts to an X drawable, each the cheapest way:
// pixels changed one by one as points (XDrawPoints, a request per colour
// run), fills as fills, a rectangle of mostly one colour as a fill and
// points, other rectangles as images,
// through MIT-SHM where the server has it (the rectangles are copied into a
// segment shared with the server, which reads them from there), otherwise
// with XPutImage from the surface's own pixels. Nothing waits for the
// server.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <vector>

#include "platform/backend/x11/x11_display.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace platform {

class X11Image {
 public:
  X11Image(X11Display& display, Visual* visual, int depth);
  X11Image(const X11Image&) = delete;
  X11Image& operator=(const X11Image&) = delete;
  ~X11Image();

  // The parts are cut to the surface; an empty list sends nothing.
  void put(Drawable target, GC gc, const Surface& surface, const std::vector<Rect>& parts);
  // Fills and single pixels, in their order.
  void putDrawing(Drawable target, GC gc, const std::vector<ChangedFill>& fills, const ChangedPixels& points);

 private:
  void putPoints(Drawable target, GC gc, const ChangedPixel* begin, const ChangedPixel* end);
  void putFill(Drawable target, GC gc, const Rect& rect, std::uint32_t rgb);
  bool putMostlyOneColour(Drawable target, GC gc, const Surface& surface, const Rect& part);
  bool fitShared(int width, int height);
  void releaseShared();
  void putShared(Drawable target, GC gc, const Surface& surface, const Rect& part);
  void putPlain(Drawable target, GC gc, const Surface& surface, const std::vector<Rect>& parts);

  X11Display& display_;
  Visual* visual_;
  int depth_;
  XImage* shared_ = nullptr;  // the segment's image, of the surface's size
  XShmSegmentInfo segment_{};
  std::vector<XPoint> points_;  // one run of points, as sent
};

}  // namespace platform
