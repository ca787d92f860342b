/*
 * Keeps a surface's pixels together with a record of what changed, so that a window can show just
 * that part. Drawing goes to memory or, while pixels are stored only when read, to a held list.
 * Two records run alongside: the inked tiles, which let a clear to black skip untouched ones, and
 * a ChangedArea with bounds, tiles and, on request, the drawing itself. A change that the kept
 * drawing cannot express turns its pixels into tiles and ends it until the record is cleared or
 * reset. TakeChanges finally moves the record into the window's pending one.
 */
#include "platform/core/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include <unistd.h>

namespace platform {

namespace {

// Room handed to a loop that sets pixels while they are not kept: only
// their tiles and bounds are taken from it.
constexpr std::size_t SCRATCH_PIXELS = 2048;

// A rectangle of the list that ends where `run` starts, with the same span.
Rect* RectAbove(std::vector<Rect>& rects, const Rect& run) {
  for (Rect& r : rects) {
    if (r.bottom == run.top && r.left == run.left && r.right == run.right) return &r;
  }
  return nullptr;
}

}  // namespace

void ChangedArea::reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  tiles_.reset(width_, height_, false);
  bounds_ = {};
  restartPoints();
}

// Turned on in the middle of changes, keeping starts only at the next clear or reset, since the
// earlier changes are not in the list.
void ChangedArea::keepPoints(bool keep) {
  pointsKept_ = keep;
  if (!keep) dropPoints();
  if (keep && empty()) restartPoints();
}

// Works on from pointsTiled_, so a second call without new pixels marks nothing.
void ChangedArea::tilePoints() const {
  tiles_.setEach(points_.data() + pointsTiled_, points_.data() + points_.size());
  pointsTiled_ = points_.size();
}

void ChangedArea::dropPoints() {
  // The tiles must be taken before the list is emptied, or the dropped pixels would survive only
  // in bounds_.
  if (pointsComplete_) tilePoints();
  pointsComplete_ = false;
  pointsTiled_ = 0;
  points_.clear();
  fills_.clear();
  // A list that merely grew too long keeps its memory for the next round.
  if (!pointsKept_) points_.shrink_to_fit();
}

void ChangedArea::restartPoints() {
  points_.clear();
  pointsTiled_ = 0;
  fills_.clear();
  pointsComplete_ = pointsKept_;
}

bool ChangedArea::repaints(const Rect& rect) const {
  if (!pointsComplete_ || rect.empty()) return false;
  // One fill has to cover the rectangle alone; two that cover it together do not count.
  return std::any_of(fills_.begin(), fills_.end(),
                     [&](const ChangedFill& f) { return f.rect.intersected(rect) == rect; });
}

// A fill over everything changed so far hides it: the kept drawing starts
// again from the fill.
void ChangedArea::addFill(const Rect& rect, std::uint32_t rgb) {
  const Rect r = rect.intersected({0, 0, width_, height_});
  if (r.empty()) return;
  if (pointsComplete_ && r.intersected(bounds_) == bounds_) {  // the fill's tiles cover the pixels'
    points_.clear();
    pointsTiled_ = 0;
    fills_.clear();
  }
  if (pointsComplete_ && fills_.size() < MAX_FILLS) {
    // The list's length fixes the fill's place in the order: with 5 pixels kept, beforePixel is 5,
    // and eachDrawn hands out pixels 0 to 4, the fill, then the rest.
    fills_.push_back({points_.size(), r, rgb});
  } else if (pointsComplete_) {
    dropPoints();
  }
  mark(r);
}

void ChangedArea::add(const Rect& rect) {
  const Rect r = rect.intersected({0, 0, width_, height_});
  if (r.empty()) return;
  // A bare rectangle tells no colours, so the kept drawing can no longer repeat what happened.
  if (pointsComplete_) dropPoints();
  mark(r);
}

void ChangedArea::mark(const Rect& r) {
  bounds_ = bounds_.united(r);
  tiles_.set(r);
}

void ChangedArea::add(const ChangedArea& other) {
  if (other.empty()) return;
  if (other.width_ != width_ || other.height_ != height_) {
    add(other.bounds_);
    return;
  }
  if (pointsComplete_) {
    const ChangedPixels* more = other.points();
    if (more && other.repaintsFromItsStart(bounds_)) {  // what was kept is painted over
      tilePoints();
      points_.clear();
      pointsTiled_ = 0;
      fills_.clear();
    }
    if (more && points_.size() + more->size() <= MAX_POINTS && fills_.size() + other.fills_.size() <= MAX_FILLS) {
      // The fills go in before the pixels, while points_.size() is still the old count: with 10
      // pixels here, a fill before the other's pixel 3 now comes before pixel 13.
      for (ChangedFill fill : other.fills_) {
        fill.beforePixel += points_.size();
        fills_.push_back(fill);
      }
      points_.insert(points_.end(), more->begin(), more->end());
    } else {
      dropPoints();
    }
  }
  // The other map may lag behind its kept pixels, so it is brought up to date before it is merged.
  other.tilePoints();
  bounds_ = bounds_.united(other.bounds_);
  tiles_.add(other.tiles_, other.bounds_);
}

std::span<ChangedPixel> ChangedArea::pixelRoom() {
  // A full list is dropped first, so the room handed out is never empty.
  if (pointsComplete_ && points_.size() == MAX_POINTS) dropPoints();
  roomAt_ = pointsComplete_ ? points_.size() : 0;
  const std::size_t end = pointsComplete_ ? MAX_POINTS : SCRATCH_PIXELS;
  // Until pixelsWritten cuts the list back, it counts entries nobody has set; nothing else may
  // read or add to the record in between. With 100 pixels kept, the room is 131072 - 100 = 130972
  // entries.
  points_.resize(end);  // left as it is: the loop writes what it uses
  return {points_.data() + roomAt_, end - roomAt_};
}

bool ChangedArea::keepsNoPixels() {
  if (pointsComplete_ && points_.size() == MAX_POINTS) dropPoints();
  return !pointsComplete_;
}

void ChangedArea::pixelsMarked(TileMap& marks, const Rect& bounds, TileMap& inked) {
  // The bounds must enclose every mark: one outside them stays behind in `marks` and would turn up
  // in a later move.
  marks.moveTo(tiles_, inked, bounds);
  bounds_ = bounds_.united(bounds);
}

void ChangedArea::pixelsWritten(std::size_t count, TileMap* inked) {
  const ChangedPixel* written = points_.data() + roomAt_;
  if (count > 0) {
    // One pass: the bounds, and the tiles in `inked`, and in the record's
    // own map too when it keeps no pixels.
    const ChangedPixel* end = written + count;
    Rect seen;
    // With the pixels kept, their tiles in the record's own map wait for tilePoints.
    if (pointsComplete_) {
      seen = inked ? inked->setEach(written, end) : TileMap::BoundsOf(written, end);
    } else {
      seen = inked ? tiles_.setEach(written, end, *inked) : tiles_.setEach(written, end);
    }
    bounds_ = bounds_.united(seen);
  }
  if (pointsComplete_) {
    points_.resize(roomAt_ + count);
  } else {
    points_.clear();
  }
}

void ChangedArea::take(ChangedArea& other) {
  if (empty() && other.width_ == width_ && other.height_ == height_ && other.pointsKept_ == pointsKept_) {
    // Both sides keep the same pointsKept_ setting, so the swap leaves the other record empty and
    // still recording the same way.
    std::swap(*this, other);  // what was here is empty and of the same kind
    return;
  }
  add(other);
  other.clear();
}

void ChangedArea::clear() {
  restartPoints();
  if (empty()) return;
  // Clearing inside bounds_ is enough because no tile is marked without bounds_ growing over it;
  // bounds_ must therefore be reset afterwards.
  tiles_.clear(bounds_);
  bounds_ = {};
}

std::vector<Rect> ChangedArea::rects() const {
  std::vector<Rect> rects;
  if (empty()) return rects;
  tilePoints();
  const bool few = tiles_.eachRun(bounds_, [&](const Rect& run) {
    // Tiles 2 and 3 marked in tile rows 0 and 1 give the runs {32, 0, 64, 16} and {32, 16, 64,
    // 32}, which become {32, 0, 64, 32}. Such growth is still possible when the list is full.
    if (Rect* above = RectAbove(rects, run)) {
      above->bottom = run.bottom;
    } else if (rects.size() == MAX_RECTS) {
      return false;
    } else {
      rects.push_back(run);
    }
    return true;
  });
  if (!few) return {bounds_};
  return rects;
}

void Surface::FreePixels::operator()(std::uint32_t* pixels) const { std::free(pixels); }

Surface::Surface(int width, int height, std::uint32_t fill) { resize(width, height, fill); }

// marked_ is left out: tilesToMark sizes it when it is needed.
Surface::Surface(const Surface& other)
    : width_(other.width_),
      height_(other.height_),
      blank_(other.blank_),
      inked_(other.inked_),
      inkKnown_(other.inkKnown_),
      changed_(other.changed_),
      storeWhenRead_(other.storeWhenRead_),
      held_(other.held_) {
  if (other.pixels_ == nullptr) return;
  pixels_.reset(static_cast<std::uint32_t*>(std::calloc(pixelCount(), sizeof(std::uint32_t))));
  if (pixels_ == nullptr) throw std::bad_alloc();
  // A blank source needs no copy, as calloc's zeros already match it.
  if (!blank_) std::memcpy(pixels_.get(), other.pixels_.get(), pixelCount() * sizeof(std::uint32_t));
}

Surface& Surface::operator=(const Surface& other) {
  // The copy is complete before anything here is replaced, so a failed allocation leaves this
  // surface as it was.
  if (this != &other) *this = Surface(other);
  return *this;
}

// calloc leaves memory the system hands out zeroed untouched.
void Surface::resize(int width, int height, std::uint32_t fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // At least one pixel is asked for, because calloc may return null for a size of zero, which
  // would look like a failure.
  pixels_.reset(
      static_cast<std::uint32_t*>(std::calloc(std::max<std::size_t>(pixelCount(), 1), sizeof(std::uint32_t))));
  if (pixels_ == nullptr) throw std::bad_alloc();
  held_.clear();
  blank_ = true;
  inked_.reset(width_, height_, fill != 0);
  inkKnown_ = true;
  if (fill != 0) {
    std::fill(pixels_.get(), pixels_.get() + pixelCount(), fill);
    blank_ = false;
  }
  changed_.reset(width_, height_);
  changed_.addFill(bounds(), fill);  // what happened, as the kept drawing can say it
}

void Surface::setPixel(int x, int y, std::uint32_t rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  plot(x, y, rgb);
}

void Surface::touchMemory() {
  if (storeWhenRead_) return;
  const std::size_t step = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / sizeof(std::uint32_t);
  // volatile keeps the compiler from removing stores that change nothing. With 4096-byte pages the
  // step is 1024 pixels.
  volatile std::uint32_t* pixels = pixels_.get();
  for (std::size_t i = 0; i < pixelCount(); i += step) pixels[i] = blank_ ? 0 : pixels[i];
}

std::uint32_t Surface::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return row(y)[x];
}

void Surface::fill(const Rect& rect, std::uint32_t rgb) {
  const Rect r = rect.intersected(bounds());
  if (r.empty()) return;
  if (r == bounds()) {
    held_.clear();  // every pixel is painted over
  } else {
    // Held pixels are older than this fill; stored later, they would land on top of it.
    storeHeldPixels();
  }
  const bool allBlack = rgb == 0 && r == bounds();
  if (allBlack && inkKnown_) {
    // One dot at (100, 50) costs a rewrite of {96, 48, 112, 64}, 256 pixels, whatever the
    // surface's size.
    for (const Rect& run : inked_.runs()) fillPixels(run, 0);
  } else if (!blank_ || rgb != 0) {
    fillPixels(r, rgb);
  }
  // Black over a part leaves the tiles inked: a mark too many costs only a rewrite, a missing one
  // would leave colour behind after a clear.
  if (allBlack) {
    inked_.clearAll();
    inkKnown_ = true;
  } else if (rgb != 0) {
    inked_.set(r);
  }
  changed_.addFill(r, rgb);
}

void Surface::fillPixels(const Rect& r, std::uint32_t rgb) {
  blank_ = false;
  for (int y = r.top; y < r.bottom; ++y) std::fill(pixelRow(y) + r.left, pixelRow(y) + r.right, rgb);
}

void Surface::storePixelsWhenRead(bool on) {
  storeWhenRead_ = on;
  if (!on) storeHeldPixels();
}

void Surface::pixelsWritten(std::span<const ChangedPixel> written) {
  if (storeWhenRead_) {
    // Copied before changed_ cuts or empties its list, where these records may lie. Memory is
    // untouched so far, so store() marks the inked tiles later.
    hold(written);
    changed_.pixelsWritten(written.size(), nullptr);
    return;
  }
  if (!written.empty()) blank_ = false;
  changed_.pixelsWritten(written.size(), &inked_);
}

Surface::TileMarks Surface::tilesToMark(std::size_t pixels) {
  // The shift divides by a tile's 256 pixels: 1920x1080 needs at least 8100 pixels.
  if (storeWhenRead_ || pixels < pixelCount() >> (2 * TileMap::TILE_SHIFT)) return {};
  if (!changed_.keepsNoPixels()) return {};
  if (marked_.width() != width_ || marked_.height() != height_) marked_.reset(width_, height_, false);
  return {marked_.flags(), marked_.across()};
}

void Surface::pixelsMarked(const Rect& bounds) {
  if (bounds.empty()) return;
  blank_ = false;
  changed_.pixelsMarked(marked_, bounds, inked_);
}

// Room for the most held pixels is asked for once: the system maps only
// the part that is written.
void Surface::hold(std::span<const ChangedPixel> written) {
  const std::size_t limit = holdLimit();
  // Older pixels reach memory before newer ones, also when a batch beyond the limit bypasses the
  // list. At 640x480 the limit is 76800.
  if (held_.size() + written.size() > limit) storeHeld();
  if (written.size() > limit) {
    store(written);
    return;
  }
  if (held_.capacity() < limit) held_.reserve(limit);
  held_.insert(held_.end(), written.begin(), written.end());
}

void Surface::storeHeld() const {
  store(held_);
  held_.clear();
}

void Surface::store(std::span<const ChangedPixel> pixels) const {
  if (pixels.empty()) return;
  std::uint32_t* memory = pixels_.get();
  const auto stride = static_cast<std::size_t>(width_);
  // List order decides where a position occurs twice: the last colour stays. Positions are not
  // checked here.
  for (const ChangedPixel& p : pixels) {
    memory[static_cast<std::size_t>(p.y) * stride + static_cast<std::size_t>(p.x)] = p.rgb;
  }
  inked_.setEach(pixels.data(), pixels.data() + pixels.size());
  blank_ = false;
}

void TakeChanges(Surface& surface, const Surface* shownBefore, ChangedArea& pending) {
  const ChangedArea& parts = surface.changedArea();
  const bool known = &surface == shownBefore && parts.width() == pending.width() && parts.height() == pending.height();
  if (!known) pending.reset(surface.width(), surface.height());
  if ((known && surface.dirty()) || parts.repaintsAll()) {
    pending.take(surface.changed_);
  } else {
    // Also taken for the same surface with nothing recorded: writes through row() or data() leave
    // no change record.
    pending.add(surface.bounds());
  }
  surface.clearDirty();
}

}  // namespace platform
