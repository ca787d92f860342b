// The program's entry and mode dispatch. SaverMain prepares what both modes
// share (the pen extension's registration, the application name, the help
// key), runs the mode the command line asks for, undoes the preparation and
// returns the exit value: 0 after the saver, 1 after the configure dialog.
//
// The command line, compared whole and without regard to letter case:
//   "/s", "-s", "s"  the saver
//   "/c", "-c", "c"  the configure dialog, owned by the active window (of
//                    this program's windows: none at the start, so none)
//   anything else    the configure dialog without owner
#pragma once

#include "platform/win16.h"

// The pen extension's RegisterPenApp(flags, register).
using RegisterPenAppProc = void (*)(WORD flags, BOOL registerApp);
extern RegisterPenAppProc penRegisterEntry;  // none when there is no pen extension

// True when the command line asks for the saver (the entry starts its
// backend by that).
bool IsSaverCommandLine(LPCSTR commandLine);

// showCommand is not used: the saver window is created visible.
WORD SaverMain(HINSTANCE instance, HINSTANCE previousInstance, LPCSTR commandLine, int showCommand);

// 1 when the configure dialog has run (whichever button closed it); 0 when
// its procedure instance could not be made and no dialog opened.
WORD RunConfigureDialog(HINSTANCE instance, BOOL ownedByActiveWindow);

// The step before the configure dialog opens: registers nothing, returns 1.
WORD RegisterConfigureClasses(HINSTANCE instance);

// penRegisterEntry back to none.
void ResetEntryState();
