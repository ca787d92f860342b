// Keeps the windows above everything on the screen, out of other programs'
// hands: one that another program unmaps is mapped again at once; when
// another window comes above them (or they are lowered) they are raised
// again, in their own order; and the window that holds the input (the
// saver) keeps the keyboard, and the pointer when it asks for it, for its
// whole life, taking them again whenever it lost them. A grab that cannot
// be taken at first is tried again; if it still fails after a while, that
// is said on stderr, and the tries go on, more slowly.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backend/x11/x11_display.h"
#include "platform/core/milliseconds.h"

namespace platform {

class X11Guard {
 public:
  static constexpr Milliseconds GRAB_RETRY_MS = 100;
  static constexpr Milliseconds GRAB_PATIENCE_MS = 3000;  // then reported, and tried each second
  static constexpr Milliseconds GRAB_SLOW_RETRY_MS = 1000;

  explicit X11Guard(X11Display& display) : display_(display) {}
  X11Guard(const X11Guard&) = delete;
  X11Guard& operator=(const X11Guard&) = delete;
  ~X11Guard();

  // A window kept above everything. A base one (the saver, the cover of
  // the rest of the screen) stays below the others, which are stacked in
  // the order they were last shown or raised; of the base ones, the one
  // guarded last is the lowest (the cover goes under the saver).
  void guard(::Window window, bool base);
  // The window holds the keyboard, and the pointer too when asked, from
  // now until it is released. The first that holds the pointer has them.
  void hold(::Window window, bool pointer);
  void release(::Window window);  // it is being destroyed
  // Another program destroyed a window, and `now` stands in its place, at
  // its place in the stack and holding what it held; its grabs are gone
  // with it and are taken again.
  void replaced(::Window before, ::Window now);

  // The program shows or hides a guarded window, or raises one.
  void shown(::Window window, bool visible);
  void raise(::Window window);

  // Looks at every event first; true when it was the guard's alone.
  bool handle(const XEvent& event);
  // Does what is due at `now`: restacking, taking the grabs.
  void keepUp(Milliseconds now);
  // When keepUp wants to run again, if it does.
  std::optional<Milliseconds> nextTry() const;

 private:
  struct Guarded {
    ::Window id = None;
    bool base = false;
    bool shown = false;
    bool mapped = false;
  };
  struct Holder {
    ::Window id = None;
    bool pointer = false;
  };

  Guarded* find(::Window window);
  const Holder* holder() const;
  void remap();
  void restack();
  void tryGrabs(Milliseconds now);
  void ungrab();
  void lostGrabs();
  void watchRoot();

  X11Display& display_;
  std::vector<Guarded> stack_;  // bottom to top, the base ones first
  std::vector<Holder> holders_;
  ::Window grabbedBy_ = None;  // the holder the grabs are for
  bool watchingRoot_ = false;
  bool remapDue_ = false;
  bool restackDue_ = false;
  bool keyboard_ = false;
  bool pointer_ = false;
  bool grabDue_ = false;
  std::optional<Milliseconds> firstFailure_;
  Milliseconds nextGrab_ = 0;
  bool reported_ = false;
};

}  // namespace platform
