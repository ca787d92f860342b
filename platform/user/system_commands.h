// What the default window procedure does with system commands and the
// system keys: SC_CLOSE closes the window while Close is enabled in its
// system menu; SC_NEXTWINDOW and SC_PREVWINDOW activate the next or the
// previous top-level window; SC_TASKLIST does nothing, since the desktop
// keeps the list of programs. Alt+F4, Alt+Tab and Alt+Esc become those
// commands, sent to the key's top-level window (Ctrl+Esc, the task list,
// comes as its command already: see key_input.cpp).
#pragma once

#include "platform/win16/types.h"

namespace platform {

LRESULT CarryOutSysCommand(HWND window, WPARAM command);
// True when the key was one of the system's and has been sent on as a command.
bool SendKeyCommand(HWND window, UINT message, WPARAM vk, LPARAM keyData);

}  // namespace platform
