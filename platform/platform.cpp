#include "platform/platform.h"

#include "platform/controls/control_classes.h"
#include "platform/user/dialog_class.h"
#include "platform/user/user_state.h"
#include "platform/user/window_lifecycle.h"
#include "platform/winnls/ime_state.h"

namespace platform {

void StartPlatform(std::unique_ptr<Backend> backend) {
  if (HasBackend()) StopPlatform();
  InstallBackend(std::move(backend));
  ResetUserState();
  ResetImeState();
  RegisterControlClasses();
  RegisterDialogClass();
}

void StopPlatform() {
  if (!HasBackend()) return;
  DestroyAllWindows();
  ResetUserState();
  InstallBackend(nullptr);
}

}  // namespace platform
