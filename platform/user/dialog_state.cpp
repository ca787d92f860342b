/*
 * Keeps one DialogState per dialog in a map. Map entries don't move, so a FindDialog pointer
 * survives changes to other dialogs, until ForgetDialog erases its own entry.
 */
#include "platform/user/dialog_state.h"

#include <map>

namespace platform {

namespace {
std::map<HWND, DialogState>& Dialogs() {
  static std::map<HWND, DialogState> dialogs;
  return dialogs;
}
}  // namespace

DialogState& RememberDialog(HWND dialog, const DialogState& state) {
  return Dialogs()[dialog] = state;
}

DialogState* FindDialog(HWND dialog) {
  auto found = Dialogs().find(dialog);
  return found == Dialogs().end() ? nullptr : &found->second;
}

void ForgetDialog(HWND dialog) { Dialogs().erase(dialog); }

}  // namespace platform
