// Dialog windows made from templates: the dialog as a hidden top-level
// popup sized in dialog units and placed relative to its owner, its controls
// in template order, WM_INITDIALOG and the first focus.
#pragma once

#include "platform/kernel/resources.h"
#include "platform/win16/types.h"

namespace platform {

// The template a DialogBox name refers to (a number or "#number"); nullptr when missing.
const DialogTemplate* FindDialogTemplate(LPCSTR name);

// The top-level window that owns dialogs opened from window (0 for none).
HWND OwningTopLevel(HWND window);

// Creates the dialog and its controls and sends WM_INITDIALOG. The dialog
// stays hidden unless its procedure showed it. 0 when it cannot be made.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, DLGPROC proc);

}  // namespace platform
