// DialogBox and EndDialog: a template made into a dialog and run modally.
#include "platform/backend/backend.h"
#include "platform/user/dialog_builder.h"
#include "platform/user/dialog_modal_loop.h"
#include "platform/user/dialog_state.h"
#include "platform/win16.h"

using namespace platform;

namespace {
constexpr int DIALOG_FAILED = -1;
}

// Returns only when the modal loop has ended. The result -1 stands for failure, so a dialog that
// ends with -1 looks the same to the caller.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
  const DialogTemplate* dialogTemplate = FindDialogTemplate(templateName);
  if (dialogTemplate == nullptr || !HasBackend()) return DIALOG_FAILED;
  HWND dialog = CreateDialogFromTemplate(instance, *dialogTemplate, OwningTopLevel(owner), proc);
  if (dialog == 0) return DIALOG_FAILED;
  return RunModalDialog(dialog, MSGF_DIALOGBOX);
}

// Only records the end and the result; the window is not destroyed here, so the caller can still
// use it after this call. A later call replaces the result.
void EndDialog(HWND dialog, int result) {
  DialogState* state = FindDialog(dialog);
  if (state == nullptr) return;
  state->ended = true;
  state->result = result;
}
