// A 32-bit 0x00RRGGBB pixel buffer: the drawing surface of one top-level
// window. It remembers the part that changed since it was last presented,
// finely enough that scattered points cost only the few tiles they touch.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/default_init_allocator.h"
#include "platform/core/geometry.h"
#include "platform/core/tile_map.h"

namespace platform {

class PixelWriter;

// One pixel that changed, and the colour it got.
struct ChangedPixel {
  std::int16_t x;
  std::int16_t y;
  std::uint32_t rgb;
};
using ChangedPixels = std::vector<ChangedPixel, DefaultInitAllocator<ChangedPixel>>;

// A rectangle filled with one colour.
struct ChangedFill {
  std::size_t beforePixel;  // it came before that pixel of the kept ones
  Rect rect;
  std::uint32_t rgb;
};

// What changed on a surface of a given size: the bounding rectangle of the
// changes, and which 16x16-pixel tiles they touched. Read back as a short
// list of rectangles.
class ChangedArea {
 public:
  static constexpr int TILE_SHIFT = TileMap::TILE_SHIFT;
  // More rectangles than this cost more to send one by one than their
  // bounding rectangle does.
  static constexpr std::size_t MAX_RECTS = 128;

  // Sized to a surface; nothing changed.
  void reset(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  void add(const Rect& rect);                         // clipped to the surface
  void addFill(const Rect& rect, std::uint32_t rgb);  // a rectangle filled with one colour
  // One pixel inside the surface changed to rgb: the plotter's hot path.
  void addPixel(int x, int y, std::uint32_t rgb) {
    if (!pointsComplete_ || !keepPoint(x, y, rgb)) tiles_.set(x, y);
    if (bounds_.empty()) {
      bounds_ = {x, y, x + 1, y + 1};
      return;
    }
    bounds_.left = std::min(bounds_.left, x);
    bounds_.top = std::min(bounds_.top, y);
    bounds_.right = std::max(bounds_.right, x + 1);
    bounds_.bottom = std::max(bounds_.bottom, y + 1);
  }
  // Another record's changes; of another size, its bounding rectangle.
  void add(const ChangedArea& other);
  // The same, leaving the other record cleared: moved, not copied, when
  // nothing is pending here (each frame shown before the next is drawn).
  void take(ChangedArea& other);
  void clear();

  // Room for pixels that a loop sets one after another (PixelWriter): free
  // entries after the kept pixels, or scratch ones when they are not kept.
  // The loop fills them in order, then says how many with pixelsWritten,
  // which takes their bounds (and, when they are not kept, their tiles) in
  // one pass: the loop itself makes one record store a pixel.
  // `inked`, when given, gets their tiles set as well.
  std::span<ChangedPixel> pixelRoom();
  void pixelsWritten(std::size_t count, TileMap* inked);
  // While pixels are not kept, such a loop can instead mark their tiles in
  // a map of its own and hand in that map and their bounds: no record a
  // pixel at all. The marks move to this record's tiles and to `inked`,
  // maps of the same size.
  bool keepsNoPixels();
  void pixelsMarked(TileMap& marks, const Rect& bounds, TileMap& inked);

  bool empty() const { return bounds_.empty(); }
  Rect bounds() const { return bounds_; }
  // Runs of changed tiles along each tile row, each merged with the run of
  // the same span in the row above, cut to the bounding rectangle; that
  // rectangle alone when there would be more than MAX_RECTS.
  std::vector<Rect> rects() const;

  // The changes as drawing, for a display that draws points and fills
  // cheaper than it sends rectangles of pixels: the pixels one by one and
  // the one-colour fills, in the order they were made. Kept while asked
  // for, as long as every change since the last clear was one of these,
  // with at most MAX_POINTS pixels and MAX_FILLS fills. Null when not kept.
  static constexpr std::size_t MAX_POINTS = 1u << 17;
  static constexpr std::size_t MAX_FILLS = 64;
  void keepPoints(bool keep);
  const ChangedPixels* points() const { return pointsComplete_ ? &points_ : nullptr; }
  const std::vector<ChangedFill>& fills() const { return fills_; }
  // The kept drawing in the order it was made (while points() is not
  // null): each run of pixels between fills, never empty, handed to
  // `pixels(begin, end)`, and each fill to `fill(fill)`.
  template <typename Pixels, typename Fill>
  void eachDrawn(Pixels&& pixels, Fill&& fill) const {
    std::size_t done = 0;
    for (const ChangedFill& f : fills_) {
      const std::size_t upTo = std::min(f.beforePixel, points_.size());
      if (upTo > done) pixels(points_.data() + done, points_.data() + upTo);
      done = std::max(done, upTo);
      fill(f);
    }
    if (points_.size() > done) pixels(points_.data() + done, points_.data() + points_.size());
  }
  // The kept drawing repaints all of `rect`: one of its fills covers it.
  bool repaints(const Rect& rect) const;
  // The kept drawing repaints the whole surface, from a fill of all of it on.
  bool repaintsAll() const { return repaints({0, 0, width_, height_}); }

 private:
  // False when the list is full: it is dropped, and the pixel is not kept.
  bool keepPoint(int x, int y, std::uint32_t rgb) {
    if (points_.size() < MAX_POINTS) {
      points_.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), rgb});
      return true;
    }
    dropPoints();
    return false;
  }
  // The tiles of the kept pixels, marked only when the tiles are read or
  // the pixels dropped: a display that draws the kept pixels never needs
  // them, and the plotter's loop is spared a store a pixel.
  void tilePoints() const;
  void dropPoints();
  void restartPoints();
  // The kept drawing begins with a fill that covers `rect`.
  bool repaintsFromItsStart(const Rect& rect) const {
    return !fills_.empty() && fills_.front().beforePixel == 0 && fills_.front().rect.intersected(rect) == rect;
  }
  void mark(const Rect& r);  // inside the surface

  int width_ = 0;
  int height_ = 0;
  mutable TileMap tiles_;                // the tiles that changed (the kept pixels' only from pointsTiled_ on)
  mutable std::size_t pointsTiled_ = 0;  // the kept pixels before this one have their tiles marked
  Rect bounds_;
  bool pointsKept_ = false;      // asked for
  bool pointsComplete_ = false;  // points_ holds every change since the last clear
  ChangedPixels points_;
  std::vector<ChangedFill> fills_;
  std::size_t roomAt_ = 0;  // where the room handed out begins in points_
};

// The pixels live in memory the system hands out zeroed and maps only
// where it is first touched: a new black surface costs nothing until it is
// drawn on, and clearing it to black while nothing was drawn writes nothing
// (the saver's screen-sized surface is ready at once).
//
// For a display that draws the changed points themselves and reads the
// pixels only to repaint, the pixels a PixelWriter sets can be held in a
// list, in the order they were set, and stored only when the pixels are
// read or drawn on otherwise (storePixelsWhenRead): a clear of all of it
// then drops the list, so that a pattern's points cost the saver no
// scattered stores into screen-sized memory and its clear writes nothing.
class Surface {
 public:
  Surface() = default;
  Surface(int width, int height, std::uint32_t fill = 0);
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  Surface(Surface&&) noexcept = default;
  Surface& operator=(Surface&&) noexcept = default;

  int width() const { return width_; }
  int height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  // Unchecked access: callers clip first. Writing through these pointers
  // makes the next clear to black write every pixel.
  std::uint32_t* row(int y) {
    storeHeldPixels();
    blank_ = false;
    inkKnown_ = false;
    return pixelRow(y);
  }
  const std::uint32_t* row(int y) const {
    storeHeldPixels();
    return pixels_.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  std::uint32_t* data() {
    storeHeldPixels();
    blank_ = false;
    inkKnown_ = false;
    return pixels_.get();
  }
  const std::uint32_t* data() const {
    storeHeldPixels();
    return pixels_.get();
  }

  // Checked access: outside pixels are ignored (set) or read as 0 (get).
  void setPixel(int x, int y, std::uint32_t rgb);
  // One pixel inside the surface set and recorded as changed: SetPixel's
  // hot path. The colour is recorded as given, not read back from memory
  // that a scattered store has only just begun to fetch.
  void plot(int x, int y, std::uint32_t rgb) {
    storeHeldPixels();
    blank_ = false;
    pixelRow(y)[x] = rgb;
    inked_.set(x, y);
    changed_.addPixel(x, y, rgb);
  }
  std::uint32_t pixel(int x, int y) const;
  // Nothing was drawn since it was made black: every pixel is 0.
  bool blank() const { return blank_ && held_.empty(); }
  // Writes every page of the pixels once, as they are, so that drawing
  // later takes no page faults: a program does it when a moment's pause
  // costs nothing (after its first frame), not while it draws. Not while
  // pixels are stored only when read: the drawing may never write them.
  void touchMemory();
  // Turned on, a PixelWriter's pixels are held until read (see above);
  // turned off, the held ones are stored at once.
  void storePixelsWhenRead(bool on);
  // A fill of all of it with black writes only the tiles drawn on since it
  // was last all black (when every change since came through plot, fill
  // or a PixelWriter): a pattern's points touch about half of them.
  void fill(const Rect& rect, std::uint32_t rgb);
  // The whole surface counts as changed afterwards.
  void resize(int width, int height, std::uint32_t fill = 0);

  void markDirty(const Rect& rect) { changed_.add(rect); }
  bool dirty() const { return !changed_.empty(); }
  // The changed part as one rectangle, and as a few.
  Rect dirtyRect() const { return changed_.bounds(); }
  std::vector<Rect> dirtyRects() const { return changed_.rects(); }
  const ChangedArea& changedArea() const { return changed_; }
  void clearDirty() { changed_.clear(); }
  // The changed pixels are kept one by one too (see ChangedArea::points).
  void keepChangedPoints(bool keep) { changed_.keepPoints(keep); }

 private:
  friend class PixelWriter;  // sets pixels and fills their records in a loop of its own
  friend void TakeChanges(Surface& surface, const Surface* shownBefore, ChangedArea& pending);

  struct FreePixels {
    void operator()(std::uint32_t* pixels) const;
  };
  void fillPixels(const Rect& r, std::uint32_t rgb);  // inside the surface
  // A PixelWriter's pixels, set in memory or held.
  void pixelsWritten(std::span<const ChangedPixel> written);
  void hold(std::span<const ChangedPixel> written);
  // A PixelWriter that sets at least `pixels` pixels, while they are
  // stored and the change record keeps none, marks their tiles itself in
  // marked_ (one store a pixel, where a record would take one and a pass
  // over the records afterwards), and hands in their bounds: marked_ then
  // moves into the record's map and inked_ in one pass over those tiles,
  // which pays when the pixels are at least as many as the tiles. Null
  // flags otherwise.
  struct TileMarks {
    std::uint8_t* flags;
    std::size_t across;
  };
  TileMarks tilesToMark(std::size_t pixels);
  void pixelsMarked(const Rect& bounds);
  void storeHeldPixels() const {
    if (!held_.empty()) storeHeld();
  }
  void storeHeld() const;
  void store(std::span<const ChangedPixel> pixels) const;
  // Held pixels past this many are stored: two bytes of list a pixel, up
  // to 4 MiB (room for a pattern of the default 300 000 points).
  std::size_t holdLimit() const { return std::clamp<std::size_t>(pixelCount() / 4, MIN_HOLD, MAX_HOLD); }
  static constexpr std::size_t MIN_HOLD = 4096;
  static constexpr std::size_t MAX_HOLD = (4u << 20) / sizeof(ChangedPixel);
  std::uint32_t* pixelRow(int y) {
    return pixels_.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  std::size_t pixelCount() const { return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_); }

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<std::uint32_t[], FreePixels> pixels_;
  // The memory's state, which the held pixels change when they are stored
  // on a read.
  mutable bool blank_ = true;  // every pixel 0, and none written since the memory was handed out
  mutable TileMap inked_;      // tiles drawn on in memory since the surface was last all black
  TileMap marked_;             // tiles a PixelWriter marked, not yet moved on (see tilesToMark)
  bool inkKnown_ = true;       // false: pixels were written where inked_ does not see them
  ChangedArea changed_;
  bool storeWhenRead_ = false;
  mutable ChangedPixels held_;  // pixels set but not yet in memory, in the order they were set
};

// What a window takes when the surface is presented: the surface's changes
// are added to the window's pending ones and cleared from the surface; all
// of it when the surface is not the one the window showed before or has
// another size (as its kept drawing, when that repaints all of it).
void TakeChanges(Surface& surface, const Surface* shownBefore, ChangedArea& pending);

}  // namespace platform
