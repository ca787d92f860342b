/*
 * Marks the tiles of a pixel area, one flag byte a tile, row after row. Pixel rectangles are
 * clipped to the area and turned by span into tile ranges, which the loops walk. Two maps work
 * together only when their tile counts agree.
 */
#include "platform/core/tile_map.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int TILE_SIZE = 1 << TileMap::TILE_SHIFT;

// Rounds up, so a partly covered last tile counts: 33 pixels need 3 tiles.
std::size_t TilesFor(int pixels) { return static_cast<std::size_t>((pixels + TILE_SIZE - 1) >> TileMap::TILE_SHIFT); }

}  // namespace

void TileMap::reset(int width, int height, bool set) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  tilesX_ = TilesFor(width_);
  tilesY_ = TilesFor(height_);
  tiles_.assign(tilesX_ * tilesY_, set ? 1 : 0);
}

void TileMap::set(const Rect& rect) { fill(rect, 1); }

void TileMap::clearAll() { std::fill(tiles_.begin(), tiles_.end(), 0); }

Rect TileMap::span(const Rect& pixels) const {
  // Takes a clipped, non-empty rectangle. The right and bottom edges are exclusive: right 32 ends
  // at tile 2, right 33 at tile 3.
  return {pixels.left >> TILE_SHIFT, pixels.top >> TILE_SHIFT, ((pixels.right - 1) >> TILE_SHIFT) + 1,
          ((pixels.bottom - 1) >> TILE_SHIFT) + 1};
}

// Whole tiles are cleared, including marks set by pixels outside the rectangle that share a tile
// with it.
void TileMap::clear(const Rect& rect) { fill(rect, 0); }

void TileMap::fill(const Rect& rect, std::uint8_t flag) {
  const Rect r = rect.intersected({0, 0, width_, height_});
  if (r.empty()) return;
  const Rect tiles = span(r);
  for (int ty = tiles.top; ty < tiles.bottom; ++ty) {
    std::uint8_t* flags = tiles_.data() + static_cast<std::size_t>(ty) * tilesX_;
    std::fill(flags + tiles.left, flags + tiles.right, flag);
  }
}

void TileMap::add(const TileMap& other, const Rect& rect) {
  const Rect r = rect.intersected({0, 0, width_, height_});
  if (r.empty() || other.tilesX_ != tilesX_ || other.tilesY_ != tilesY_) return;
  const Rect tiles = span(r);
  for (int ty = tiles.top; ty < tiles.bottom; ++ty) {
    const std::uint8_t* from = other.row(ty);
    std::uint8_t* to = tiles_.data() + static_cast<std::size_t>(ty) * tilesX_;
    for (int tx = tiles.left; tx < tiles.right; ++tx) to[tx] |= from[tx];
  }
}

void TileMap::moveTo(TileMap& a, TileMap& b, const Rect& rect) {
  const Rect r = rect.intersected({0, 0, width_, height_});
  // On a mismatch nothing moves, and the marks stay here.
  if (r.empty() || a.tilesX_ != tilesX_ || a.tilesY_ != tilesY_ || b.tilesX_ != tilesX_ || b.tilesY_ != tilesY_) {
    return;
  }
  const Rect tiles = span(r);
  for (int ty = tiles.top; ty < tiles.bottom; ++ty) {
    const std::size_t at = static_cast<std::size_t>(ty) * tilesX_;
    std::uint8_t* from = tiles_.data() + at;
    std::uint8_t* toA = a.tiles_.data() + at;
    std::uint8_t* toB = b.tiles_.data() + at;
    for (int tx = tiles.left; tx < tiles.right; ++tx) {
      const std::uint8_t flag = from[tx];
      toA[tx] |= flag;
      toB[tx] |= flag;
      // Emptied in the same pass, so the map is ready for the next marks within this rectangle.
      from[tx] = 0;
    }
  }
}

std::vector<Rect> TileMap::runs() const {
  std::vector<Rect> runs;
  eachRun({0, 0, width_, height_}, [&](const Rect& run) {
    runs.push_back(run);
    // Returning true keeps the walk going, so the list has no upper limit here.
    return true;
  });
  return runs;
}

}  // namespace platform
