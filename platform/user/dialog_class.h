// The window class of every dialog. Its window procedure gives each message
// to the dialog's own procedure first and runs DefDlgProc's default handling
// only when that procedure answers FALSE.
#pragma once

namespace platform {

inline constexpr const char* DIALOG_CLASS_NAME = "#32770";
// Extra window bytes of a dialog: DWL_MSGRESULT and room beside it.
inline constexpr int DIALOG_WINDOW_EXTRA = 30;

void RegisterDialogClass();

}  // namespace platform
