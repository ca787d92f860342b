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
// The lock as the saver found it when it started: the protection flag and
// the scrambled stored password. What happens to the profile file while
// the saver runs (renamed, deleted, unreadable, rewritten) cannot open it.
extern BOOL lockProtected;
extern char lockPassword[];

// Takes the protection flag and the stored password from the profile file
// into the lock; the saver window does this once, when it is created.
void TakePasswordLock();

// 1 when the saver owned by window may close: the lock is not protected, or
// the right password was entered; 0 on Cancel, a wrong entry or a failed prompt.
BOOL PromptForPassword(HWND window);

// The variables above back to 0.
void ResetPromptState();
