#include "platform/core/surface.h"

#include <algorithm>

namespace platform {

Surface::Surface(int width, int height, std::uint32_t fill) { resize(width, height, fill); }

void Surface::resize(int width, int height, std::uint32_t fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, fill);
  dirty_ = bounds();
}

void Surface::setPixel(int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  row(y)[x] = rgb;
  markDirty({x, y, x + 1, y + 1});
}

std::uint32_t Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return row(y)[x];
}

void Surface::fill(const Rect& rect, std::uint32_t rgb) {
  const Rect r = rect.intersected(bounds());
  if (r.empty()) return;
  for (int y = r.top; y < r.bottom; ++y) std::fill(row(y) + r.left, row(y) + r.right, rgb);
  markDirty(r);
}

void Surface::markDirty(const Rect& rect) { dirty_ = dirty_.united(rect.intersected(bounds())); }

}  // namespace platform
