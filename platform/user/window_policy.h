// What the desktop is to do with each top-level window, decided here once,
// when the window is made, and handed to the backend (see WindowPolicy).
//
// A topmost popup without a caption is the saver's kind of window: it fills
// the primary output without a frame, stays above everything and holds the
// keyboard and the pointer (and the window system covers the other outputs
// in black for it, output_covers.h). Every
// other window has the desktop's frame and is modal for its owner; one owned
// by a window above everything is above everything too and takes the
// keyboard over while it is active, so that a dialog over the saver is seen
// and typed into. Windows of the dialog class are of the desktop's dialog
// type. Started with screenCoversInWindows (PlatformStart), the platform
// gives a screen cover the desktop's frame and nothing more, and a quarter
// of the screen, so that the saver can be watched beside other windows.
#pragma once

#include "platform/backend/backend.h"
#include "platform/user/window.h"

namespace platform {

// The policy of a top-level window whose owner, if any, exists already.
WindowPolicy PolicyOf(const Window& topLevel);

// Where a top-level window goes: where it asks, except that a screen cover
// shown in a window takes the middle of what it asks for at half its width
// and height, so that other windows fit beside it.
Rect PlacementOf(const Window& topLevel);

}  // namespace platform
