// One flag for each 16x16-pixel tile of a surface, with its rows of set
// tiles read back as rectangles: which tiles changed since a surface was
// last shown, and where a surface (or what a display shows of it) may hold
// pixels other than black, so that clearing it to black writes only those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

class TileMap {
 public:
  static constexpr int TILE_SHIFT = 4;  // tiles of 16x16 pixels

  // Sized to a surface of width x height pixels, every tile set or none.
  void reset(int width, int height, bool set);
  int width() const { return width_; }
  int height() const { return height_; }

  // The tile of a pixel inside the surface.
  void set(int x, int y) {
    tiles_[static_cast<std::size_t>(y >> TILE_SHIFT) * tilesX_ + static_cast<std::size_t>(x >> TILE_SHIFT)] = 1;
  }
  void set(const Rect& rect);  // clipped to the surface
  // The tiles of pixels inside the surface, from anything with x and y;
  // returns their bounding rectangle, taken in the same pass.
  template <typename Pixel>
  Rect setEach(const Pixel* begin, const Pixel* end) {
    return SetEach<false>(begin, end, tiles_.data(), nullptr, tilesX_);
  }
  // The same in this map and in `also`: in one pass when it is of the same size.
  template <typename Pixel>
  Rect setEach(const Pixel* begin, const Pixel* end, TileMap& also) {
    if (also.width_ != width_ || also.height_ != height_) {
      also.setEach(begin, end);
      return setEach(begin, end);
    }
    return SetEach<true>(begin, end, tiles_.data(), also.tiles_.data(), tilesX_);
  }
  void clearAll();
  void clear(const Rect& rect);  // the tiles the rectangle touches, clipped to the surface
  // The flags of `other`, a map of the same size, added over the tiles of `rect`.
  void add(const TileMap& other, const Rect& rect);

  // The tiles a rectangle of pixels inside the surface touches, in tile
  // coordinates, and a row of flags (1: set), for a caller's own scan.
  Rect span(const Rect& pixels) const;
  const std::uint8_t* row(int ty) const { return tiles_.data() + static_cast<std::size_t>(ty) * tilesX_; }

  // The runs of set tiles along each tile row, as pixel rectangles cut to
  // the surface, from the top row down.
  std::vector<Rect> runs() const;

 private:
  // The flags kept out of memory that the stores below could change.
  template <bool BOTH, typename Pixel>
  static Rect SetEach(const Pixel* begin, const Pixel* end, std::uint8_t* tiles, std::uint8_t* also,
                      std::size_t across) {
    if (begin == end) return {};
    int left = begin->x;
    int top = begin->y;
    int right = begin->x;
    int bottom = begin->y;
    for (; begin != end; ++begin) {
      const int x = begin->x;
      const int y = begin->y;
      const std::size_t tile =
          static_cast<std::size_t>(y >> TILE_SHIFT) * across + static_cast<std::size_t>(x >> TILE_SHIFT);
      tiles[tile] = 1;
      if constexpr (BOTH) also[tile] = 1;
      left = x < left ? x : left;
      top = y < top ? y : top;
      right = x > right ? x : right;
      bottom = y > bottom ? y : bottom;
    }
    return {left, top, right + 1, bottom + 1};
  }
  void fill(const Rect& rect, std::uint8_t flag);  // the tiles the rectangle touches

  int width_ = 0;
  int height_ = 0;
  std::size_t tilesX_ = 0;
  std::size_t tilesY_ = 0;
  std::vector<std::uint8_t> tiles_;
};

}  // namespace platform
