// Whether the Wayland compositor that SDL would use offers input. SDL's
// Wayland driver crashes as its video starts when the compositor has no
// seat, so the compositor is asked first: a seat with a keyboard and a
// pointer, which the saver and the dialogs need anyway.
#pragma once

namespace platform {

enum class WaylandInput {
  NoCompositor,  // none to be reached: SDL will not use Wayland
  Offered,       // a seat with a keyboard and a pointer
  Missing,       // a compositor without one
};

// libwayland looks for the compositor's socket in XDG_RUNTIME_DIR unless
// WAYLAND_DISPLAY is a path; without either it cannot connect, and says so
// on stderr when it tries.
bool WaylandSocketCanBeFound();

// Connects as SDL does (WAYLAND_DISPLAY, or else wayland-0 in
// XDG_RUNTIME_DIR), reads the seats and disconnects again; tries nothing
// when the socket cannot be found.
WaylandInput AskWaylandForInput();

}  // namespace platform
