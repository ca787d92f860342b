// Setting single pixels of a surface within a clip, each recorded as
// changed, as SetPixel does but without a call: for a caller that sets very
// many in a loop of its own (the plotter's tick), so that the stores fill
// the gaps that the loop's own work leaves (the square root's latency)
// instead of following it. A device context hands one out (GetPixelWriter
// in the Win16 API).
//
// A pixel costs the loop two stores: the pixel and its record, in room the
// surface's change record hands out; only the record while the surface
// stores its pixels when they are read. The record's tiles and bounds are
// marked afterwards, in one pass over what was written (end). When the
// record keeps no pixels and the surface stores them, a batch of at least
// as many pixels as the surface has tiles marks each pixel's tile instead
// of writing a record, and keeps the bounds in registers: still two
// stores, and no pass over records. With few stores in flight, the
// pixels' cache misses overlap instead of filling the store buffer, and
// the writer's own fields, none of a type that those stores could alias,
// stay in registers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/core/geometry.h"
#include "platform/core/pixel_format.h"
#include "platform/core/surface.h"

namespace platform {

static_assert(sizeof(ChangedPixel) == sizeof(std::uint64_t));

class PixelWriter {
 public:
  // Sets nothing.
  PixelWriter() = default;
  // Pixels at (x, y) go to (x + originX, y + originY) of the surface when
  // that is inside the clip (in surface coordinates).
  PixelWriter(Surface& surface, const Rect& clip, int originX, int originY) : surface_(&surface) {
    const Rect inside = clip.intersected(surface.bounds());
    if (inside.empty()) return;
    pixels_ = surface.pixels_.get();
    storePixels_ = !surface.storeWhenRead_;
    stride_ = surface.width();
    originX_ = originX;
    originY_ = originY;
    left_ = inside.left;
    top_ = inside.top;
    right_ = inside.right;
    bottom_ = inside.bottom;
  }

  // Room for up to `wanted` calls of set, and how many may follow before
  // end(): at least one when wanted is not 0. Nothing else draws on the
  // surface until end().
  std::size_t begin(std::size_t wanted) {
    if (pixels_ == nullptr) return wanted;  // nothing is set
    marks_ = surface_->tilesToMark(wanted);
    if (marks_.flags != nullptr) {
      markLeft_ = markTop_ = PTRDIFF_MAX;
      markRight_ = markBottom_ = PTRDIFF_MIN;
      return wanted;
    }
    const std::span<ChangedPixel> room = surface_->changed_.pixelRoom();
    room_ = room.data();
    next_ = room.data();
    return wanted < room.size() ? wanted : room.size();
  }

  // colorref as the Win16 API gives colours (0x00BBGGRR; the high byte is ignored).
  void set(int x, int y, std::uint32_t colorref) {
    const std::ptrdiff_t sx = x + originX_;
    const std::ptrdiff_t sy = y + originY_;
    if (sx < left_ || sx >= right_ || sy < top_ || sy >= bottom_) return;
    const std::uint32_t rgb = ColourToPixel(colorref & 0x00FFFFFF);
    if (storePixels_) pixels_[sy * stride_ + sx] = rgb;
    if (marks_.flags != nullptr) {
      mark(sx, sy);
      return;
    }
    // The record as one store of its eight bytes, not one a field.
    const ChangedPixel record{static_cast<std::int16_t>(sx), static_cast<std::int16_t>(sy), rgb};
    std::uint64_t bytes;
    std::memcpy(&bytes, &record, sizeof bytes);
    std::memcpy(next_++, &bytes, sizeof bytes);
  }

  // The pixels set since begin() are recorded as changed.
  void end() {
    if (pixels_ == nullptr) return;
    if (marks_.flags != nullptr) {
      if (markLeft_ <= markRight_) {
        surface_->pixelsMarked({static_cast<int>(markLeft_), static_cast<int>(markTop_),
                                static_cast<int>(markRight_ + 1), static_cast<int>(markBottom_ + 1)});
      }
      marks_ = {};
      return;
    }
    surface_->pixelsWritten({room_, next_});
    room_ = next_ = nullptr;
  }

 private:
  // The tile of a stored pixel, while the record keeps no pixels.
  void mark(std::ptrdiff_t sx, std::ptrdiff_t sy) {
    const std::size_t tile = static_cast<std::size_t>(sy >> TileMap::TILE_SHIFT) * marks_.across +
                             static_cast<std::size_t>(sx >> TileMap::TILE_SHIFT);
    marks_.flags[tile] = 1;
    markLeft_ = sx < markLeft_ ? sx : markLeft_;
    markTop_ = sy < markTop_ ? sy : markTop_;
    markRight_ = sx > markRight_ ? sx : markRight_;
    markBottom_ = sy > markBottom_ ? sy : markBottom_;
  }

  Surface* surface_ = nullptr;
  std::uint32_t* pixels_ = nullptr;  // null: nothing is set
  bool storePixels_ = true;          // false: the surface holds them (only the records are written)
  ChangedPixel* room_ = nullptr;
  ChangedPixel* next_ = nullptr;
  std::ptrdiff_t stride_ = 0;
  std::ptrdiff_t originX_ = 0;
  std::ptrdiff_t originY_ = 0;
  std::ptrdiff_t left_ = 0;  // the clip, inside the surface
  std::ptrdiff_t top_ = 0;
  std::ptrdiff_t right_ = 0;
  std::ptrdiff_t bottom_ = 0;
  Surface::TileMarks marks_{};   // flags null: the records are written instead
  std::ptrdiff_t markLeft_ = 0;  // the marked pixels' bounds, inclusive
  std::ptrdiff_t markTop_ = 0;
  std::ptrdiff_t markRight_ = 0;
  std::ptrdiff_t markBottom_ = 0;
};

}  // namespace platform
