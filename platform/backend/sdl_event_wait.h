// Waiting for SDL's next event. SDL's own wait, on X11, wakes itself up by
// sending an event to its newest window over a second connection to the X
// server. When the program destroys that window on what it has just
// received (a dialog closed by a key), the server may carry out the
// destruction before that event, which then fails with an X error
// (BadWindow on X_SendEvent). On X11 the wait is done here instead, on the
// display's own connection, with nothing sent. On Wayland SDL makes a quit
// event of a lost connection to the compositor: the wait ends the program
// for a lost display then (platform/core/lost_display.h), as Xlib's handler
// does on X11 (sdl_x11_errors.h).
#pragma once

#include <SDL.h>

namespace platform {

class SdlEventWait {
 public:
  // A window of SDL's: its display is the one waited on from now on.
  void useDisplayOf(SDL_Window* window);

  // The next event within timeoutMs (no limit when negative); false when
  // the time passed first.
  bool wait(SDL_Event& event, int timeoutMs);

 private:
  void endIfCompositorLost(const SDL_Event& event) const;

  void* x11Display_ = nullptr;      // Display*, while SDL runs on X11
  void* waylandDisplay_ = nullptr;  // wl_display*, while SDL runs on Wayland
};

}  // namespace platform
