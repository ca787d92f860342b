// Backend events become messages. Keys and characters go to the focus
// window (the active window when nothing has the focus); mouse input to the
// window under the pointer, or to the capture; the desktop's requests
// (close, activation, exposure, moves, quit) are carried out at once.
#pragma once

#include "platform/backend/backend.h"

namespace platform {

void RouteInput(const InputEvent& event);

// The parts, one per kind of input.
void RouteKey(const InputEvent& event);
void RouteText(const InputEvent& event);
void RouteMouse(const InputEvent& event);

// Asks the window now under the pointer for its cursor (WM_SETCURSOR), as
// when the pointer moves: a window that appears under a still pointer sets
// its cursor at once (the saver hides it before the user touches the mouse),
// and the window uncovered when one goes away sets its own again.
void RefreshCursor();

}  // namespace platform
