// The active window and the activation protocol. The window losing the
// activation is asked first with WM_NCACTIVATE (wParam 0): answering 0 keeps
// the activation, and the window stays in front. Otherwise it gets
// WM_ACTIVATE (WA_INACTIVE), the focus leaves it, WM_ACTIVATEAPP tells every
// top-level window when the program as a whole gains or loses the
// activation, and the new window gets WM_NCACTIVATE (1) and WM_ACTIVATE
// (WA_ACTIVE or WA_CLICKACTIVE) and comes to the front.
#pragma once

#include "platform/win16/types.h"

namespace platform {

// Activates a top-level window, or deactivates the program for 0. Forced
// changes (the active window is hidden or destroyed) ignore a refusal.
// False when the active window kept the activation.
bool ChangeActivation(HWND window, WORD state, bool forced = false);
// The active window is going away: the activation passes to its owner, or
// else to the frontmost window that can take it, or else to nothing.
void PassActivationOn(HWND leaving);
// Activates window, or, when it is disabled, the window it owns that is in
// front (a modal dialog): what a click or the desktop asks of it.
void ActivateFromDesktop(HWND window, WORD state);

}  // namespace platform
