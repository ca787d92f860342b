#include "platform/backend/x11/x11_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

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

}  // namespace

X11Image::X11Image(X11Display& display, Visual* visual, int depth)
    : display_(display), visual_(visual), depth_(depth) {}

X11Image::~X11Image() { releaseShared(); }

void X11Image::put(Drawable target, GC gc, const Surface& surface, const std::vector<Rect>& parts) {
  std::vector<Rect> cut;
  cut.reserve(parts.size());
  for (const Rect& part : parts) {
    Rect inside = part.intersected(surface.bounds());
    if (!inside.empty()) cut.push_back(inside);
  }
  if (cut.empty()) return;
  if (display_.shm() && fitShared(surface.width(), surface.height())) {
    for (const Rect& part : cut) putShared(target, gc, surface, part);
    return;
  }
  putPlain(target, gc, surface, cut);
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
