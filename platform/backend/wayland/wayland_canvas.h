// The pixels of one Wayland surface of ours: two wl_shm buffers taken in
// turn, each brought up to date with what changed since it was last shown,
// and a commit that tells the compositor which points changed (the points
// one by one while they are few, else the changed tiles). A buffer is
// brought up to date by drawing the changes themselves into it (points and
// fills, as the change records keep them) where they are kept, or by
// copying what it missed from the other buffer, which has the last frame,
// so that the window's surface is read only for the changes since that
// frame that are not kept: the surface holds its pixels until then
// (Surface::storePixelsWhenRead). A frame waits
// for the compositor's frame callback of the one before, so that a
// surface is committed at most once per display frame.
//
// The buffer has the surface's size on screen; the window's pixels are
// copied to its top-left corner and the rest stays black.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/milliseconds.h"
#include "platform/core/surface.h"

struct wl_buffer;
struct wl_callback;
struct wl_shm;
struct wl_surface;

namespace platform {

class WaylandCanvas {
 public:
  WaylandCanvas(wl_shm* shm, wl_surface* surface);
  WaylandCanvas(const WaylandCanvas&) = delete;
  WaylandCanvas& operator=(const WaylandCanvas&) = delete;
  ~WaylandCanvas();

  // The size the surface has on screen; until it is known nothing is
  // committed. A new size repaints all of it.
  void setSize(int width, int height);
  bool sized() const { return width_ > 0 && height_ > 0; }
  // The window's surface changed (see Backend::present); it is kept until
  // the canvas is destroyed.
  void markChanged(Surface& surface);
  // Shown again whole, in a new buffer, at the next frame.
  void markAll();

  // Something waits to be shown and the compositor is ready for it.
  bool needsFrame(Milliseconds now) const;
  void showFrame(Milliseconds now);
  // The surface was unmapped: a frame callback may never come.
  void forgetFrame() { framePending_ = false; }

 private:
  struct Buffer {
    Buffer() { stale.keepPoints(true); }
    wl_buffer* buffer = nullptr;
    std::uint32_t* pixels = nullptr;
    std::size_t bytes = 0;
    bool busy = false;    // the compositor holds it
    bool whole = true;    // all of it is stale
    bool latest = false;  // it has the last frame committed
    ChangedArea stale;    // the changes it has not had yet
  };

  bool makeBuffer(Buffer& buffer);
  void releaseBuffer(Buffer& buffer);
  Buffer* freeBuffer();
  void copy(Buffer& buffer, const Rect& part);
  void copy(Buffer& buffer, const Buffer& from, const Rect& part);
  // The other buffer, when it has the last frame and this one's size.
  const Buffer* latestBesides(const Buffer& buffer) const;
  // The changes drawn into the buffer, or the parts they changed copied
  // when they are not kept as drawing: from `from`, or else from the
  // window's surface.
  void bringUpToDate(Buffer& buffer, const ChangedArea& changes, const Buffer* from);
  void draw(Buffer& buffer, const ChangedArea& changes);
  void damage(const ChangedArea& changes, bool whole);

  static void OnRelease(void* data, wl_buffer* buffer);
  static void OnFrameDone(void* data, wl_callback* callback, std::uint32_t time);

  wl_shm* shm_;
  wl_surface* surface_;
  int width_ = 0;
  int height_ = 0;
  Surface* source_ = nullptr;
  ChangedArea pending_;       // changed since the last frame, in the source's pixels
  bool pendingWhole_ = true;  // the next frame shows all of it
  Buffer buffers_[2];
  wl_callback* frame_ = nullptr;
  bool framePending_ = false;
  Milliseconds committedAt_ = 0;
};

}  // namespace platform
