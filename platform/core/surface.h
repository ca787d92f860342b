// A 32-bit 0x00RRGGBB pixel buffer: the drawing surface of one top-level
// window. It remembers the part that changed since it was last presented.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, std::uint32_t fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  // Unchecked access: callers clip first.
  std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t* data() { return pixels_.data(); }
  const std::uint32_t* data() const { return pixels_.data(); }

  // Checked access: outside pixels are ignored (set) or read as 0 (get).
  void setPixel(int x, int y, std::uint32_t rgb);
  std::uint32_t pixel(int x, int y) const;
  void fill(const Rect& rect, std::uint32_t rgb);
  void resize(int width, int height, std::uint32_t fill = 0);

  void markDirty(const Rect& rect);
  // One pixel inside the surface changed: the cheap form for SetPixel.
  void markPixelDirty(int x, int y) {
    if (dirty_.empty()) {
      dirty_ = {x, y, x + 1, y + 1};
      return;
    }
    dirty_.left = std::min(dirty_.left, x);
    dirty_.top = std::min(dirty_.top, y);
    dirty_.right = std::max(dirty_.right, x + 1);
    dirty_.bottom = std::max(dirty_.bottom, y + 1);
  }
  bool dirty() const { return !dirty_.empty(); }
  Rect dirtyRect() const { return dirty_; }
  void clearDirty() { dirty_ = {}; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
  Rect dirty_;
};

}  // namespace platform
