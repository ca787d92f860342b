/*
 * Changes gathered by markChanged wait in a pending record until needsFrame lets showFrame run.
 * That call picks a buffer the compositor has let go of, replays what the buffer missed and then
 * the pending changes, and attaches, damages and commits it. The pending record then passes into
 * the other buffer's stale record, so each buffer knows what it lacks. Events from the compositor
 * close the loop: OnRelease frees a buffer for writing, and OnFrameDone lets the next frame go
 * without waiting for the timeout.
 */
#include "platform/backend/wayland/wayland_canvas.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/application_name.h"

namespace platform {

namespace {

// Fewer changed points than this are each named to the compositor;
// more cost it more than their tiles do.
constexpr std::size_t MAX_DAMAGED_POINTS = 256;
// A frame callback that has not come by then (a surface the compositor
// no longer shows) holds nothing up any longer.
constexpr Milliseconds FRAME_CALLBACK_WAIT_MS = 250;
// This must equal the size of the std::uint32_t that rows are addressed by: sizes and strides
// given to the compositor count bytes, offsets into pixels count whole points.
constexpr int BYTES_PER_PIXEL = 4;

}  // namespace

WaylandCanvas::WaylandCanvas(wl_shm* shm, wl_surface* surface) : shm_(shm), surface_(surface) {
  pending_.keepPoints(true);
}

// The callback goes first because its listener holds a pointer to this canvas. The wl_shm and the
// wl_surface are only borrowed and are not destroyed here.
WaylandCanvas::~WaylandCanvas() {
  if (frame_) wl_callback_destroy(frame_);
  for (Buffer& buffer : buffers_) releaseBuffer(buffer);
}

void WaylandCanvas::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  markAll();
}

// TakeChanges must run while source_ still names the surface of the previous call (null the first
// time), so the assignment comes after it. Only the pointer is stored, and later frames read
// through it.
void WaylandCanvas::markChanged(Surface& surface) {
  TakeChanges(surface, source_, pending_);
  source_ = &surface;
  surface.keepChangedPoints(true);
  surface.storePixelsWhenRead(true);  // the buffers take the changes as drawing
}

void WaylandCanvas::markAll() {
  pendingWhole_ = true;
  for (Buffer& buffer : buffers_) buffer.whole = true;
}

// With a commit at 1000 and no callback since, this stays false up to 1249 and can be true from
// 1250. The source is not asked for: pendingWhole_ starts true, so a canvas with a size but no
// surface yet shows one black frame.
bool WaylandCanvas::needsFrame(Milliseconds now) const {
  if (!sized() || (!pendingWhole_ && pending_.empty())) return false;
  if (framePending_ && now < committedAt_ + FRAME_CALLBACK_WAIT_MS) return false;
  return !buffers_[0].busy || !buffers_[1].busy;
}

// Neither the size nor the frame callback is checked here, so needsFrame has to be asked first.
// Without a buffer it returns before touching the pending record, and the same changes are tried
// again at the next call.
void WaylandCanvas::showFrame(Milliseconds now) {
  Buffer* buffer = freeBuffer();
  if (buffer == nullptr) return;
  const Buffer* latest = latestBesides(*buffer);
  // The surface is read whole only if everything changed, or if this buffer has no usable content
  // and the other one cannot supply the last frame.
  if (pendingWhole_ || (buffer->whole && latest == nullptr)) {
    copy(*buffer, {0, 0, width_, height_});
  } else {
    // This is the usual start of the second buffer: frame 1 went whole into buffer 0, which is
    // still busy at frame 2, so buffer 1 is made, takes all of frame 1 from buffer 0 and then only
    // the pending changes.
    if (buffer->whole) {
      copy(*buffer, *latest, {0, 0, width_, height_});
    } else {
      bringUpToDate(*buffer, buffer->stale, latest);
    }
    // Pending changes are newer than both the stale ones and the last frame, so they must go in
    // last or older pixels would cover them.
    bringUpToDate(*buffer, pending_, nullptr);
  }
  // Attachment, damage and the frame request are state that takes effect together at
  // wl_surface_commit, so all three have to come before it.
  wl_surface_attach(surface_, buffer->buffer, 0, 0);
  damage(pending_, pendingWhole_);
  // A callback still here belongs to an earlier frame that was given up on. Left alive, its late
  // event would clear framePending_ for the new frame.
  if (frame_) wl_callback_destroy(frame_);
  frame_ = wl_surface_frame(surface_);
  static const wl_callback_listener FRAME_LISTENER = {&WaylandCanvas::OnFrameDone};
  wl_callback_add_listener(frame_, &FRAME_LISTENER, this);
  wl_surface_commit(surface_);
  framePending_ = true;
  committedAt_ = now;
  buffer->busy = true;
  buffer->whole = false;
  buffer->latest = true;
  buffer->stale.reset(pending_.width(), pending_.height());
  // If frame 1 goes into buffer 0 with changes A, buffer 1 notes A as stale. When frame 2 goes
  // into buffer 1 with changes B, it draws A, then B, and buffer 0 notes B.
  for (Buffer& other : buffers_) {
    if (&other == buffer) continue;
    other.latest = false;
    if (pendingWhole_) {
      other.whole = true;
    } else {
      other.stale.add(pending_);
    }
  }
  // This can be cleared only now that the damage was sent and the other buffer has its copy of the
  // changes.
  pending_.clear();
  pendingWhole_ = false;
}

// A buffer the compositor does not hold, of the surface's size.
WaylandCanvas::Buffer* WaylandCanvas::freeBuffer() {
  // The first free buffer wins, so while the compositor releases promptly buffer 0 is used again
  // and again, and buffer 1 is made only once it is needed.
  for (Buffer& buffer : buffers_) {
    if (buffer.busy) continue;
    const std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * BYTES_PER_PIXEL;
    if (buffer.buffer == nullptr || buffer.bytes != bytes) {
      releaseBuffer(buffer);
      if (!makeBuffer(buffer)) return nullptr;
    }
    return &buffer;
  }
  return nullptr;
}

// Zeroed memory shared with the compositor: black until drawn on.
bool WaylandCanvas::makeBuffer(Buffer& buffer) {
  const std::size_t bytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * BYTES_PER_PIXEL;
  const int fd = memfd_create("quib-surface", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(bytes)) != 0) {
    std::fprintf(stderr, "%s: no memory to share with the compositor: %s\n", ApplicationName().c_str(),
                 std::strerror(errno));
    // The descriptor is valid here when only ftruncate failed.
    if (fd >= 0) close(fd);
    return false;
  }
  void* pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    std::fprintf(stderr, "%s: no memory to share with the compositor: %s\n", ApplicationName().c_str(),
                 std::strerror(errno));
    close(fd);
    return false;
  }
  wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<std::int32_t>(bytes));
  // Rows follow each other without padding: 1920 points make a stride of 7680 bytes. The format
  // ignores the top byte of a point, so the surface is opaque whatever it holds.
  buffer.buffer = wl_shm_pool_create_buffer(pool, 0, width_, height_, width_ * BYTES_PER_PIXEL, WL_SHM_FORMAT_XRGB8888);
  // The wl_buffer keeps the pool's memory alive and the mapping outlasts the descriptor, so both
  // can go at once.
  wl_shm_pool_destroy(pool);
  close(fd);
  static const wl_buffer_listener BUFFER_LISTENER = {&WaylandCanvas::OnRelease};
  // The listener keeps the address of this element of buffers_, which is why releaseBuffer resets
  // the element in place.
  wl_buffer_add_listener(buffer.buffer, &BUFFER_LISTENER, &buffer);
  buffer.pixels = static_cast<std::uint32_t*>(pixels);
  buffer.bytes = bytes;
  buffer.busy = false;
  buffer.whole = true;
  return true;
}

// The mapping needs the old byte count, so the reset comes last. It leaves the buffer whole, not
// busy and not latest.
void WaylandCanvas::releaseBuffer(Buffer& buffer) {
  if (buffer.buffer) wl_buffer_destroy(buffer.buffer);
  if (buffer.pixels) munmap(buffer.pixels, buffer.bytes);
  buffer = Buffer{};
}

// The window's pixels of one part, cut to the window and the buffer.
void WaylandCanvas::copy(Buffer& buffer, const Rect& part) {
  if (source_ == nullptr) return;
  const Surface& source = *source_;
  // A window of 800x600 in a buffer of 1024x768 gives 600 rows of 800 points, each starting 1024
  // points after the one before; the rest is left as it was.
  const Rect cut = part.intersected(source.bounds()).intersected({0, 0, width_, height_});
  if (cut.empty()) return;
  const auto count = static_cast<std::size_t>(cut.width());
  for (int y = cut.top; y < cut.bottom; ++y) {
    std::uint32_t* to = buffer.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + cut.left;
    std::memcpy(to, source.row(y) + cut.left, count * sizeof(std::uint32_t));
  }
}

// The older changes first: a part copied from the surface is already as
// it ends, and drawing the newer changes over it leaves it so.
void WaylandCanvas::bringUpToDate(Buffer& buffer, const ChangedArea& changes, const Buffer* from) {
  if (changes.empty()) return;
  if (changes.points() != nullptr) {
    draw(buffer, changes);
    return;
  }
  for (const Rect& part : changes.rects()) {
    if (from != nullptr) {
      copy(buffer, *from, part);
    } else {
      copy(buffer, part);
    }
  }
}

const WaylandCanvas::Buffer* WaylandCanvas::latestBesides(const Buffer& buffer) const {
  for (const Buffer& other : buffers_) {
    if (&other != &buffer && other.latest && other.pixels != nullptr && other.bytes == buffer.bytes) return &other;
  }
  return nullptr;
}

// A part of the other buffer, which the compositor may still be reading:
// it is only read here.
void WaylandCanvas::copy(Buffer& buffer, const Buffer& from, const Rect& part) {
  const Rect cut = part.intersected({0, 0, width_, height_});
  if (cut.empty()) return;
  const auto stride = static_cast<std::size_t>(width_);
  const auto count = static_cast<std::size_t>(cut.width());
  for (int y = cut.top; y < cut.bottom; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(cut.left);
    std::memcpy(buffer.pixels + at, from.pixels + at, count * sizeof(std::uint32_t));
  }
}

// Points and fills in the order they were made, cut to the buffer.
void WaylandCanvas::draw(Buffer& buffer, const ChangedArea& changes) {
  const Rect inside{0, 0, width_, height_};
  const auto stride = static_cast<std::size_t>(width_);
  // Order counts where changes overlap: a point made before a fill that covers it has to vanish
  // under it.
  changes.eachDrawn(
      [&](const ChangedPixel* begin, const ChangedPixel* end) {
        for (; begin != end; ++begin) {
          if (begin->x >= width_ || begin->y >= height_) continue;
          buffer.pixels[static_cast<std::size_t>(begin->y) * stride + static_cast<std::size_t>(begin->x)] = begin->rgb;
        }
      },
      [&](const ChangedFill& fill) {
        const Rect cut = fill.rect.intersected(inside);
        for (int y = cut.top; y < cut.bottom; ++y) {
          std::uint32_t* row = buffer.pixels + static_cast<std::size_t>(y) * stride;
          std::fill(row + cut.left, row + cut.right, fill.rgb);
        }
      });
}

void WaylandCanvas::damage(const ChangedArea& changes, bool whole) {
  if (whole) {
    wl_surface_damage_buffer(surface_, 0, 0, width_, height_);
    return;
  }
  const ChangedPixels* points = changes.points();
  // 256 points go out as 256 requests of one point each; with 257 the changed rectangles are sent
  // instead. Fills do not count towards the limit.
  if (points != nullptr && points->size() <= MAX_DAMAGED_POINTS) {
    for (const ChangedFill& fill : changes.fills()) {
      wl_surface_damage_buffer(surface_, fill.rect.left, fill.rect.top, fill.rect.width(), fill.rect.height());
    }
    for (const ChangedPixel& point : *points) wl_surface_damage_buffer(surface_, point.x, point.y, 1, 1);
    return;
  }
  for (const Rect& part : changes.rects()) {
    wl_surface_damage_buffer(surface_, part.left, part.top, part.width(), part.height());
  }
}

void WaylandCanvas::OnRelease(void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }

// A frame callback fires once. Clearing frame_ keeps showFrame and the destructor from destroying
// it a second time.
void WaylandCanvas::OnFrameDone(void* data, wl_callback* callback, std::uint32_t) {
  auto* canvas = static_cast<WaylandCanvas*>(data);
  wl_callback_destroy(callback);
  canvas->frame_ = nullptr;
  canvas->framePending_ = false;
}

}  // namespace platform
