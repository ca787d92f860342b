// Drawing through a device context: client coordinates, clipped to the
// DC's clip rectangle and to its surface. Colours are surface pixels
// (0x00RRGGBB). The GDI functions, the style painter and the fonts draw
// with it.
#pragma once

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/gdi/device_context.h"

namespace platform {

class Painter {
 public:
  explicit Painter(DeviceContext& dc);

  DeviceContext& dc() { return dc_; }
  // The visible part of the client area, in client coordinates.
  Rect clip() const { return clip_.translated(-dc_.originX, -dc_.originY); }
  // Narrows the clip to a rectangle in client coordinates.
  void intersectClip(const Rect& rect);

  void setPixel(int x, int y, std::uint32_t rgb);
  // Mixes rgb over the pixel with coverage alpha (0 leaves it, 255 replaces it).
  void blendPixel(int x, int y, std::uint32_t rgb, std::uint8_t alpha);
  void fillRect(const Rect& rect, std::uint32_t rgb);
  // A one-pixel outline along the inside of rect.
  void drawRect(const Rect& rect, std::uint32_t rgb);
  void hline(int left, int right, int y, std::uint32_t rgb);  // [left, right)
  void vline(int x, int top, int bottom, std::uint32_t rgb);  // [top, bottom)

 private:
  bool visible(int sx, int sy) const { return clip_.contains(sx, sy); }

  DeviceContext& dc_;
  Rect clip_;  // surface coordinates, within the surface
};

}  // namespace platform
