// One X window of the backend and the pixels it shows. Either a window of
// ours (an ordinary desktop window, or one kept out of the window manager's
// hands) or another program's window that we only draw into. A present
// only remembers the surface and adds what changed to what is not shown
// yet; showFrame sends it, and the parts the server lost (Expose), from the
// surface.
//
// A window of ours kept out of the window manager's hands has the place the
// program gave it: one that another program moves, resizes or reparents is
// put back. Any window of ours that another program destroys can be made
// again (remake), the same in all but its id.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

#include "platform/backend/x11/x11_display.h"
#include "platform/backend/x11/x11_image.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace platform {

struct X11WindowOptions {
  Rect screenRect;  // client area in screen coordinates
  std::string titleUtf8;
  bool overrideRedirect = false;  // no window manager decorates, moves or iconifies it
  bool dialog = false;            // marked as a dialog for the window manager
  ::Window modalFor = None;       // the window it is modal for (transient for, for the window manager)
  // The server keeps it black (a cover over another monitor). Otherwise it
  // has no background: the program's surface paints all of it, so the
  // server does not paint it first when it is mapped or exposed.
  bool blackBackground = false;
};

class X11Window {
 public:
  static std::unique_ptr<X11Window> Create(X11Display& display, const X11WindowOptions& options);
  // Null, with the reason in *error, when the window does not exist or
  // cannot show our pixels.
  static std::unique_ptr<X11Window> Adopt(X11Display& display, ::Window foreign, std::string* error);
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;
  ~X11Window();  // a window of ours is destroyed; a foreign one is left alone

  ::Window id() const { return window_; }
  bool foreign() const { return foreign_; }
  bool overrideRedirect() const { return overrideRedirect_; }
  Rect rect() const { return rect_; }

  void setRect(const Rect& screenRect);
  void setTitle(const std::string& titleUtf8);
  void setCursor(Cursor cursor);

  // Another program destroyed this window of ours: a new one takes its
  // place, shown when the program wants it shown and all of it painted
  // again. Its id changes.
  void remake();

  // What the program wants, and what the server last said.
  void show(bool visible);
  bool wanted() const { return wanted_; }
  bool mapped() const { return mapped_; }
  void noteMapped(bool mapped) { mapped_ = mapped; }
  // The server's word on where the window is (a ConfigureNotify), and on
  // its parent (a ReparentNotify).
  void noteConfigured(const XConfigureEvent& configure);
  void noteReparented(const XReparentEvent& reparent);

  // The surface must live until this window is gone.
  void markChanged(Surface& surface);
  void markExposed(const Rect& area) { exposed_ = exposed_.united(area); }
  bool needsFrame() const { return surface_ != nullptr && (!changed_.empty() || !exposed_.empty()); }
  void showFrame();

 private:
  X11Window(X11Display& display, ::Window window, bool foreign, Visual* visual, int depth);
  static ::Window CreateOwn(X11Display& display, const X11WindowOptions& options);

  X11Display& display_;
  ::Window window_;
  bool foreign_;
  bool overrideRedirect_ = false;
  X11WindowOptions options_;  // of a window of ours, as made, with its title and place now
  Cursor cursor_ = None;
  GC gc_;
  X11Image image_;
  Rect rect_;
  bool wanted_ = false;
  bool mapped_ = false;
  Surface* surface_ = nullptr;  // the surface last presented
  ChangedArea changed_;         // of surface_, not shown yet
  Rect exposed_;                // lost by the server, to send again
};

}  // namespace platform
