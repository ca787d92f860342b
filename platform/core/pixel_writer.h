// Setting single pixels of a surface within a clip, each recorded as
// changed, as SetPixel does but without a call: for a caller that sets very
// many in a loop of its own (the plotter's tick), so that the stores and
// their records fill the gaps that the loop's own work leaves (the square
// root's latency) instead of following it. A device context hands one out
// (GetPixelWriter in the Win16 API).
#pragma once

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/core/pixel_format.h"
#include "platform/core/surface.h"

namespace platform {

class PixelWriter {
 public:
  // Sets nothing.
  PixelWriter() = default;
  // Pixels at (x, y) go to (x + originX, y + originY) of the surface when
  // that is inside the clip (in surface coordinates).
  PixelWriter(Surface& surface, const Rect& clip, int originX, int originY)
      : surface_(&surface), clip_(clip.intersected(surface.bounds())), originX_(originX), originY_(originY) {}

  // colorref as the Win16 API gives colours (0x00BBGGRR; the high byte is ignored).
  void set(int x, int y, std::uint32_t colorref) {
    const int sx = x + originX_;
    const int sy = y + originY_;
    if (surface_ != nullptr && clip_.contains(sx, sy)) surface_->plot(sx, sy, ColourToPixel(colorref & 0x00FFFFFF));
  }

 private:
  Surface* surface_ = nullptr;
  Rect clip_;
  int originX_ = 0;
  int originY_ = 0;
};

}  // namespace platform
