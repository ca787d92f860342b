// The characters a key press types in the desktop's own keyboard layout,
// where SDL's key events carry only the key. On X11 SDL can hand over each
// X event just ahead of the key event it makes of it; the X key press is
// then looked up in the layout the X server holds, so that a Japanese
// keyboard's @ and Shift+2 type what its keys show.
#pragma once

#include <SDL.h>  // SDL_SysWMmsg, declared only: its X11 part stays in the source file

#include <optional>
#include <string>

namespace platform {

// Asks SDL for the X events, when its video runs on X11.
void ReceiveX11Events();

// For an X key press among those events: what it types, in the program's
// code page; empty when it types nothing (Alt, Super, Ctrl with a key that
// makes no control code, a character the code page lacks). None for any
// other event.
std::optional<std::string> X11KeyText(const SDL_SysWMmsg& message);

}  // namespace platform
