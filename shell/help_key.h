// The F1 help key: F1 pressed in any of the program's dialog boxes becomes
// the help message, posted to the dialog box. A message-filter hook catches
// the key in the modal loops before the dialog box sees it.
#pragma once

#include "platform/win16.h"

// The help message itself is program-wide state (program/program.h).
extern HOOKPROC helpHookInstance;  // the callable instance of the hook function
extern HOOKPROC nextHook;          // the filter installed before ours

// Registers the help message under appName and, when that worked, installs the hook.
void InstallHelpKey(HINSTANCE instance);
// Removes the hook again, if one was installed.
void RemoveHelpKey();

// The hook's handles back to none.
void ResetHelpKeyState();
