// What an X11 desktop is told about a window beyond what SDL tells it: the
// title as compound text in WM_NAME, which window managers and tools that
// read only WM_NAME understand (SDL writes the UTF-8 bytes there as Latin-1
// when the locale is not a UTF-8 one); and for a dialog, the modal state of
// a modal one and only the moving and closing that a Windows 3.1 dialog's
// system menu offers (no maximising, no full screen, no minimising).
// Nothing happens to a window that is not on X11.
#pragma once

#include <SDL.h>

#include <string>

namespace platform {

void SetX11Title(SDL_Window* window, const std::string& titleUtf8);

// Before the window is first shown.
void MarkX11Dialog(SDL_Window* window, bool modal);

}  // namespace platform
