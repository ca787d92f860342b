// The saver's backend on a Wayland compositor, on libwayland-client and
// xkbcommon; it plays sounds through the Sound it is given.
//
// Where the compositor offers the session lock (ext-session-lock-v1), the
// saver locks the session with it: its window and the covers are lock
// surfaces, one per output, and the session is unlocked only when the
// saver window is destroyed (after the password, or a dismissal without
// protection); if the program dies first, the compositor keeps the
// session locked. When another program holds the lock, the saver says so
// and covers the outputs with the layer shell instead.
//
// With the layer shell (wlr-layer-shell), each is a surface on the
// overlay layer anchored to every edge of its output, taking the keyboard
// for itself, and the input inhibitor (where offered) keeps every other
// client, and the compositor's own key bindings, from the input while the
// saver runs.
//
// The windows in front of the saver (the password prompt, its notice,
// message boxes) are subsurfaces of the saver's surface, at their places
// on its output; keys reach the window the window system activated. Other
// windows are refused: on Wayland the dialogs run on the SDL backend.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/sound.h"
#include "platform/backend/backend.h"

namespace platform {

// Null, with the reason in *error, when no compositor answers or it offers
// neither the session lock nor the layer shell.
std::unique_ptr<Backend> CreateWaylandBackend(std::unique_ptr<Sound> sound, std::string* error);

// For the table of backends: whether a Wayland compositor is named here.
bool WaylandBackendUsable();

}  // namespace platform
