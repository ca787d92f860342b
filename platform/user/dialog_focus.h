// The focus inside a dialog and the default push button that follows it:
// the button with the focus is the default one; when the focus is on any
// other control, the DM_SETDEFID button is. Also the tab and group order
// that Tab and the arrow keys walk.
#pragma once

#include "platform/win16/types.h"

namespace platform {

// Focus to a control of the dialog; an edit gets its whole text selected.
void SetDialogFocus(HWND dialog, HWND control);
// Brings the default button up to date after the focus may have moved.
void FollowFocus(HWND dialog);
void SaveDialogFocus(HWND dialog);
// Focus back to the control that had it, or to the first tab stop.
void RestoreDialogFocus(HWND dialog);

void SetDefaultId(HWND dialog, int id);
LRESULT GetDefaultId(HWND dialog);  // MAKELONG(id, DC_HASDEFID), or 0 when none

// Tab stops (WS_TABSTOP, visible, enabled) in template order, wrapping;
// from 0 gives the first (or, going back, the last). 0 when there is none.
HWND NextTabStop(HWND dialog, HWND from, bool previous);
// The next control of from's group that can take the focus, wrapping
// within the group; statics and group boxes are passed over.
HWND NextGroupItem(HWND dialog, HWND from, bool previous);

}  // namespace platform
