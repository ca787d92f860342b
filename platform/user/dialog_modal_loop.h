// The one modal loop of the layer's dialogs and message boxes. It disables
// the owner, shows the dialog and runs GetMessage, the message-filter hooks
// (with the loop's code: MSGF_DIALOGBOX or MSGF_MESSAGEBOX), IsDialogMessage
// and dispatch until EndDialog; messages of every window keep flowing. Then
// the owner is enabled and activated again and the dialog destroyed.
#pragma once

#include "platform/win16/types.h"

namespace platform {

// The dialog must have been made by CreateDialogFromTemplate. Returns the
// EndDialog result.
int RunModalDialog(HWND dialog, int filterCode);

}  // namespace platform
