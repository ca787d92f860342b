// The password prompt shown before a protected saver closes, and the
// wrong-password notice that a refused entry brings up.
#pragma once

#include <string>

#include "platform/win16.h"

extern BOOL noticeOpen;      // 1 while the wrong-password notice runs over the prompt
extern BOOL promptImeWasOn;  // what switching the input method off answered when the edit got the focus
extern BOOL noticeClosing;   // 0 while the notice opens, 1 once a command ends it
// The title of both dialogs (CP932): "ケルミナの壁紙", the program's title,
// so that the user sees what asks for the password.
extern const std::string dialogTitle;

// 1 when the saver owned by window may close: protection is off, or the
// right password was entered; 0 on Cancel, a wrong entry or a failed prompt.
BOOL PromptForPassword(HWND window);

// The variables above back to 0.
void ResetPromptState();
