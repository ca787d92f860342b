// The connection to the X server: the screen's root and visual, the atoms
// the backend speaks, which extensions the server offers, and the monitors.
// Opening it installs the program's X error handler, which reports a failed
// request on stderr (each kind once, then its count) and lets the program go
// on: an X error never ends it. A connection that is lost (the server went
// away) ends the process at once with one line and status 2, "no display".
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

struct X11Atoms {
  Atom wmProtocols = None;
  Atom wmDeleteWindow = None;
  Atom netWmName = None;
  Atom netWmPid = None;
  Atom netWmWindowType = None;
  Atom netWmWindowTypeDialog = None;
  Atom netWmWindowTypeNormal = None;
  Atom netWmState = None;
  Atom netWmStateModal = None;
  Atom utf8String = None;
};

class X11Display {
 public:
  // Null, with the reason in *error, when DISPLAY names no server that
  // answers or its screen has no visual of 32-bit 0xRRGGBB pixels.
  static std::unique_ptr<X11Display> Open(std::string* error);
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;
  ~X11Display();

  Display* get() const { return display_; }
  int fd() const { return ConnectionNumber(display_); }
  int screen() const { return screen_; }
  ::Window root() const { return RootWindow(display_, screen_); }
  Visual* visual() const { return DefaultVisual(display_, screen_); }
  int depth() const { return DefaultDepth(display_, screen_); }
  const X11Atoms& atoms() const { return atoms_; }

  // MIT-SHM works with this server: it is offered and a segment attaches.
  bool shm() const { return shm_; }
  void shmFailed() { shm_ = false; }

  // The monitors in screen coordinates, the primary one first; the whole
  // screen when the server reports none. Asked when the connection opens
  // and again at refreshMonitors.
  const std::vector<Rect>& monitors() const { return monitors_; }
  void refreshMonitors();
  // The whole screen, whatever its monitors show.
  Rect screenBounds() const;

  // RandR's notices of the screen's size and monitors come as events from
  // now on (where the server has RandR); screenChanged is true for one,
  // which Xlib's screen size then follows.
  void watchScreenChanges();
  bool screenChanged(XEvent& event);

 private:
  explicit X11Display(Display* display);
  std::vector<Rect> queryMonitors() const;

  Display* display_;
  int screen_;
  X11Atoms atoms_;
  bool shm_ = false;
  int randrEventBase_ = -1;  // -1 without RandR
  std::vector<Rect> monitors_;
};

// True when pixels of 32-bit 0x00RRGGBB words show as they are in a window
// of this visual and depth.
bool TakesSurfacePixels(Display* display, const Visual* visual, int depth);

// Errors about a window that another program owns (the window a hack draws
// into) are that window going away: they are not reported, and
// ForeignWindowGone() answers true from then on.
void WatchForeignWindow(XID window);
bool ForeignWindowGone();

// Counts the X errors that arrive while it lives, without reporting them,
// for requests that may fail by design (attaching shared memory). Waits for
// the server's answer when asked whether any failed.
class X11ErrorTrap {
 public:
  explicit X11ErrorTrap(Display* display);
  X11ErrorTrap(const X11ErrorTrap&) = delete;
  X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;
  ~X11ErrorTrap();
  bool failed();

 private:
  Display* display_;
  int before_;
};

}  // namespace platform
