#include "platform/backend/x11/x11_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int SURFACE_BITS_PER_PIXEL = 32;
constexpr int SHM_PERMISSIONS = 0600;
// Our pixels are host-order 32-bit words; Xlib swaps them when the server's
// order differs.
constexpr int HOST_BYTE_ORDER = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
// Smaller rectangles are sent as images without looking at their colours.
constexpr int FILL_MIN_AREA = 64 * 64;
// A rectangle with more pixels off its main colour than this share (one in
// FILL_MAX_ODD_SHARE) is sent as an image.
constexpr int FILL_MAX_ODD_SHARE = 64;

// Pixels looked at together while a row is all of one colour.
constexpr int SCAN_RUN = 16;

bool SameColour(const std::uint32_t* pixels, std::uint32_t colour) {
  std::uint32_t differ = 0;
  for (int i = 0; i < SCAN_RUN; ++i) differ |= pixels[i] ^ colour;  // no branch: the compiler vectorises it
  return differ == 0;
}

// The pixels of `part` that differ from its top left one, in order; false
// when there are too many for a fill and points to be the cheaper way.
bool OddPixels(const Surface& surface, const Rect& part, std::vector<ChangedPixel>& odd) {
  const std::size_t limit =
      std::min(ChangedArea::MAX_POINTS,
               static_cast<std::size_t>(part.width()) * static_cast<std::size_t>(part.height()) / FILL_MAX_ODD_SHARE);
  const std::uint32_t colour = surface.row(part.top)[part.left];
  for (int y = part.top; y < part.bottom; ++y) {
    const std::uint32_t* row = surface.row(y);
    for (int x = part.left; x < part.right;) {
      if (x + SCAN_RUN <= part.right && SameColour(row + x, colour)) {
        x += SCAN_RUN;
        continue;
      }
      if (row[x] != colour) {
        if (odd.size() == limit) return false;
        odd.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), row[x]});
      }
      ++x;
    }
  }
  return true;
}

}  // namespace

X11Image::X11Image(X11Display& display, Visual* visual, int depth)
    : display_(display), visual_(visual), depth_(depth) {}

X11Image::~X11Image() { releaseShared(); }

void X11Image::fit(int width, int height) {
  if (shown_.width() != width || shown_.height() != height) shown_.reset(width, height, true);
}

void X11Image::put(Drawable target, GC gc, const Surface& surface, const std::vector<Rect>& parts) {
  fit(surface.width(), surface.height());
  std::vector<Rect> cut;
  cut.reserve(parts.size());
  for (const Rect& part : parts) {
    Rect inside = part.intersected(surface.bounds());
    if (inside.empty()) continue;
    shown_.set(inside);
    cut.push_back(inside);
  }
  std::erase_if(cut, [&](const Rect& part) { return putMostlyOneColour(target, gc, surface, part); });
  if (cut.empty()) return;
  if (display_.shm() && fitShared(surface.width(), surface.height())) {
    for (const Rect& part : cut) putShared(target, gc, surface, part);
    return;
  }
  putPlain(target, gc, surface, cut);
}

// A large rectangle of mostly one colour (a cleared screen and the first
// points of a pattern) as a fill and points: no image is sent or copied.
bool X11Image::putMostlyOneColour(Drawable target, GC gc, const Surface& surface, const Rect& part) {
  if (surface.blank()) {  // black, and not a page of it read in
    putFill(target, gc, part, 0);
    return true;
  }
  if (part.width() * part.height() < FILL_MIN_AREA) return false;
  std::vector<ChangedPixel> odd;
  if (!OddPixels(surface, part, odd)) return false;
  putFill(target, gc, part, surface.row(part.top)[part.left]);
  putPoints(target, gc, odd.data(), odd.data() + odd.size());
  return true;
}

// Runs of points of one colour, one request each: the plotter changes its
// colour every few thousand points.
void X11Image::putDrawing(Drawable target, GC gc, const ChangedArea& changes) {
  fit(changes.width(), changes.height());
  changes.eachDrawn([&](const ChangedPixel* begin, const ChangedPixel* end) { putPoints(target, gc, begin, end); },
                    [&](const ChangedFill& fill) {
                      if (fill.rgb == 0 && fill.rect == Rect{0, 0, shown_.width(), shown_.height()}) {
                        putBlackOverShown(target, gc);
                      } else {
                        putFill(target, gc, fill.rect, fill.rgb);
                      }
                    });
}

// One request for the runs of tiles that were drawn on: the server's fill
// of the whole screen was most of its work at a pattern's start.
void X11Image::putBlackOverShown(Drawable target, GC gc) {
  const std::vector<Rect> runs = shown_.runs();
  shown_.clearAll();
  if (runs.empty()) return;
  std::vector<XRectangle> rectangles;
  rectangles.reserve(runs.size());
  for (const Rect& run : runs) {
    rectangles.push_back({static_cast<short>(run.left), static_cast<short>(run.top),
                          static_cast<unsigned short>(run.width()), static_cast<unsigned short>(run.height())});
  }
  XSetForeground(display_.get(), gc, 0);
  XFillRectangles(display_.get(), target, gc, rectangles.data(), static_cast<int>(rectangles.size()));
}

void X11Image::putFill(Drawable target, GC gc, const Rect& rect, std::uint32_t rgb) {
  if (rgb != 0) shown_.set(rect);
  XSetForeground(display_.get(), gc, rgb);
  XFillRectangle(display_.get(), target, gc, rect.left, rect.top, static_cast<unsigned>(rect.width()),
                 static_cast<unsigned>(rect.height()));
}

// Runs of points of one colour, one request each: the plotter changes its
// colour every few thousand points. The points are written field by field
// into a buffer kept from frame to frame.
void X11Image::putPoints(Drawable target, GC gc, const ChangedPixel* begin, const ChangedPixel* end) {
  if (points_.size() < static_cast<std::size_t>(end - begin)) points_.resize(static_cast<std::size_t>(end - begin));
  while (begin != end) {
    const std::uint32_t colour = begin->rgb;
    XPoint* out = points_.data();
    for (; begin != end && begin->rgb == colour; ++begin, ++out) {
      out->x = begin->x;
      out->y = begin->y;
      shown_.set(begin->x, begin->y);
    }
    XSetForeground(display_.get(), gc, colour);
    XDrawPoints(display_.get(), target, gc, points_.data(), static_cast<int>(out - points_.data()), CoordModeOrigin);
  }
}

// A shared image of the surface's size, made anew when the size changed.
// A segment that the server cannot attach (a display on another machine)
// turns shared memory off for the connection.
bool X11Image::fitShared(int width, int height) {
  if (shared_ && shared_->width == width && shared_->height == height) return true;
  releaseShared();
  XImage* image = XShmCreateImage(display_.get(), visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr, &segment_,
                                  static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (!image) return false;
  const std::size_t bytes = static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height);
  segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | SHM_PERMISSIONS);
  if (segment_.shmid < 0) {
    XDestroyImage(image);
    display_.shmFailed();
    return false;
  }
  segment_.shmaddr = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
  segment_.readOnly = False;
  bool attached = false;
  if (segment_.shmaddr != reinterpret_cast<char*>(-1)) {
    X11ErrorTrap trap(display_.get());
    attached = XShmAttach(display_.get(), &segment_) == True && !trap.failed();
  }
  // Marked for removal at once: it goes when both sides have detached,
  // even if the program is killed.
  shmctl(segment_.shmid, IPC_RMID, nullptr);
  if (!attached) {
    if (segment_.shmaddr != reinterpret_cast<char*>(-1)) shmdt(segment_.shmaddr);
    XDestroyImage(image);
    segment_ = {};
    display_.shmFailed();
    return false;
  }
  image->data = segment_.shmaddr;
  shared_ = image;
  return true;
}

void X11Image::releaseShared() {
  if (!shared_) return;
  XShmDetach(display_.get(), &segment_);
  shared_->data = nullptr;
  XDestroyImage(shared_);
  shmdt(segment_.shmaddr);
  shared_ = nullptr;
  segment_ = {};
}

void X11Image::putShared(Drawable target, GC gc, const Surface& surface, const Rect& part) {
  const std::size_t rowBytes = static_cast<std::size_t>(part.width()) * BYTES_PER_PIXEL;
  for (int y = part.top; y < part.bottom; ++y) {
    char* destination = shared_->data + static_cast<std::ptrdiff_t>(y) * shared_->bytes_per_line +
                        static_cast<std::ptrdiff_t>(part.left) * BYTES_PER_PIXEL;
    std::memcpy(destination, surface.row(y) + part.left, rowBytes);
  }
  XShmPutImage(display_.get(), target, gc, shared_, part.left, part.top, part.left, part.top,
               static_cast<unsigned>(part.width()), static_cast<unsigned>(part.height()), False);
}

// An image header over the surface's own pixels, made for this call.
void X11Image::putPlain(Drawable target, GC gc, const Surface& surface, const std::vector<Rect>& parts) {
  char* pixels = const_cast<char*>(reinterpret_cast<const char*>(surface.data()));
  XImage* image = XCreateImage(display_.get(), visual_, static_cast<unsigned>(depth_), ZPixmap, 0, pixels,
                               static_cast<unsigned>(surface.width()), static_cast<unsigned>(surface.height()),
                               SURFACE_BITS_PER_PIXEL, surface.width() * BYTES_PER_PIXEL);
  if (!image) return;
  image->byte_order = HOST_BYTE_ORDER;
  for (const Rect& part : parts) {
    XPutImage(display_.get(), target, gc, image, part.left, part.top, part.left, part.top,
              static_cast<unsigned>(part.width()), static_cast<unsigned>(part.height()));
  }
  image->data = nullptr;  // the surface's pixels stay the surface's
  XDestroyImage(image);
}

}  // namespace platform
