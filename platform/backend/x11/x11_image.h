// Sends a surface's changed parts to an X drawable, each the cheapest way:
// pixels changed one by one as points (XDrawPoints, a request per colour
// run), fills as fills (a black one of the whole window only over the tiles
// that were drawn on since it was last black), a rectangle of mostly one
// colour as a fill and points, other rectangles as images,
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
#include "platform/core/tile_map.h"

namespace platform {

class X11Image {
 public:
  X11Image(X11Display& display, Visual* visual, int depth);
  X11Image(const X11Image&) = delete;
  X11Image& operator=(const X11Image&) = delete;
  ~X11Image();

  // The window's size; what it shows is not known until drawn.
  void fit(int width, int height);
  // The server lost what the window showed there (an exposure): it may
  // show anything until it is drawn again.
  void lost(const Rect& area) { shown_.set(area); }
  // The parts are cut to the surface; an empty list sends nothing.
  void put(Drawable target, GC gc, const Surface& surface, const std::vector<Rect>& parts);
  // Fills and single pixels, in their order. A black fill of the whole
  // window fills only the tiles sent something other than black since it
  // was last all black.
  // `changes` keeps its drawing (points() is not null) and has the window's size.
  void putDrawing(Drawable target, GC gc, const ChangedArea& changes);

 private:
  void putPoints(Drawable target, GC gc, const ChangedPixel* begin, const ChangedPixel* end);
  void putFill(Drawable target, GC gc, const Rect& rect, std::uint32_t rgb);
  void putBlackOverShown(Drawable target, GC gc);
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
  TileMap shown_;               // tiles of the window that may show other than black
};

}  // namespace platform
