// SDL events as the window system's input events: keys as virtual keys with
// the character they type, mouse positions in screen coordinates, the
// desktop's window events. Events of no window of ours, and events the
// window system has no use for, give nothing.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "platform/backend/backend.h"

namespace platform {

struct EventWindow {
  HWND window = 0;
  Point origin;  // the client area's top left on the screen
};

// Finds the window of an SDL window id; nothing when it is none of ours.
using EventWindowLookup = std::function<std::optional<EventWindow>(Uint32 sdlWindowId)>;

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const EventWindowLookup& lookup);

// The click count of a button press as Windows counts it: every second
// press of a quick series is a double click.
int WindowsClickCount(int sdlClicks);

}  // namespace platform
