// Backend events become messages. Keys and characters go to the focus
// window (the active window when nothing has the focus); mouse input to the
// window under the pointer, or to the capture; the desktop's requests
// (close, activation, exposure, quit) are carried out at once.
#pragma once

#include "platform/backend/backend.h"

namespace platform {

void RouteInput(const InputEvent& event);

// The parts, one per kind of input.
void RouteKey(const InputEvent& event);
void RouteText(const InputEvent& event);
void RouteMouse(const InputEvent& event);

}  // namespace platform
