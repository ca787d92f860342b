/*
 * Keeps one record per dialog in a map of the shared user state, keyed by window handle;
 * remembering a handle again overwrites its record, and forgetting an unknown one does nothing.
 */
#include "platform/user/dialog_state.h"

#include <map>

#include "platform/user/user_state.h"

namespace platform {

namespace {
std::map<HWND, DialogState>& Dialogs() { return User().dialogs; }
}  // namespace

DialogState& RememberDialog(HWND dialog, const DialogState& state) { return Dialogs()[dialog] = state; }

DialogState* FindDialog(HWND dialog) {
  auto found = Dialogs().find(dialog);
  return found == Dialogs().end() ? nullptr : &found->second;
}

void ForgetDialog(HWND dialog) { Dialogs().erase(dialog); }

}  // namespace platform
