// One flag for each 16x16-pixel tile of a surface, with its rows of set
// tiles read back as rectangles: which tiles changed since a surface was
// last shown, and where a surface (or what a display shows of it) may hold
// pixels other than black, so that clearing it to black writes only those.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
  // The flags themselves, a row of across() after another, for a loop
  // that sets them as set(x, y) does (PixelWriter).
  std::uint8_t* flags() { return tiles_.data(); }
  std::size_t across() const { return tilesX_; }
  // The tiles of pixels inside the surface, from anything with x and y;
  // returns their bounding rectangle, taken in the same pass.
  template <typename Pixel>
  Rect setEach(const Pixel* begin, const Pixel* end) {
    return SetEach<1>(begin, end, tiles_.data(), nullptr, tilesX_);
  }
  // The same in this map and in `also`: in one pass when it is of the same size.
  template <typename Pixel>
  Rect setEach(const Pixel* begin, const Pixel* end, TileMap& also) {
    if (also.width_ != width_ || also.height_ != height_) {
      also.setEach(begin, end);
      return setEach(begin, end);
    }
    return SetEach<2>(begin, end, tiles_.data(), also.tiles_.data(), tilesX_);
  }
  // Their bounding rectangle alone, taken as setEach takes it.
  template <typename Pixel>
  static Rect BoundsOf(const Pixel* begin, const Pixel* end) {
    return SetEach<0>(begin, end, nullptr, nullptr, 0);
  }
  void clearAll();
  void clear(const Rect& rect);  // the tiles the rectangle touches, clipped to the surface
  // The flags of `other`, a map of the same size, added over the tiles of `rect`.
  void add(const TileMap& other, const Rect& rect);
  // This map's flags over the tiles of `rect` added to `a` and `b`, maps of
  // the same size, and cleared here: in one pass.
  void moveTo(TileMap& a, TileMap& b, const Rect& rect);

  // The runs of set tiles along each tile row, as pixel rectangles cut to
  // the surface, from the top row down.
  std::vector<Rect> runs() const;
  // The same over the tiles that `pixels` (inside the surface) touches, cut
  // to it, each handed to `visit` in that order; a visit that returns false
  // ends the scan, and so does this function's result.
  template <typename Visit>
  bool eachRun(const Rect& pixels, Visit&& visit) const {
    if (pixels.empty()) return true;
    const Rect tiles = span(pixels);
    for (int ty = tiles.top; ty < tiles.bottom; ++ty) {
      const std::uint8_t* flags = row(ty);
      for (int tx = NextSet(flags, tiles.left, tiles.right); tx < tiles.right;) {
        int end = tx;
        while (end < tiles.right && flags[end] != 0) ++end;
        const Rect run{tx << TILE_SHIFT, ty << TILE_SHIFT, end << TILE_SHIFT, (ty + 1) << TILE_SHIFT};
        if (!visit(run.intersected(pixels))) return false;
        tx = NextSet(flags, end, tiles.right);
      }
    }
    return true;
  }

 private:
  // The tiles a rectangle of pixels inside the surface touches, in tile
  // coordinates, and a row of flags (1: set).
  Rect span(const Rect& pixels) const;
  const std::uint8_t* row(int ty) const { return tiles_.data() + static_cast<std::size_t>(ty) * tilesX_; }
  // The first set tile of a row from `tx` on, or `end` when none: a word
  // of clear tiles at a time, as most of a row is clear.
  static int NextSet(const std::uint8_t* flags, int tx, int end) {
    for (std::uint64_t word = 0; tx + 8 <= end; tx += 8) {
      std::memcpy(&word, flags + tx, sizeof word);
      if (word != 0) break;
    }
    while (tx < end && flags[tx] == 0) ++tx;
    return tx;
  }
  // The flags of MAPS maps (0, 1 or 2) set in one pass, with the bounds
  // kept out of memory that the stores below could change.
  template <int MAPS, typename Pixel>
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
      if constexpr (MAPS > 0) {
        const std::size_t tile =
            static_cast<std::size_t>(y >> TILE_SHIFT) * across + static_cast<std::size_t>(x >> TILE_SHIFT);
        tiles[tile] = 1;
        if constexpr (MAPS > 1) also[tile] = 1;
      }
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
