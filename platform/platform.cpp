#include "platform/platform.h"

#include <utility>

#include "platform/controls/control_classes.h"
#include "platform/core/application_name.h"
#include "platform/user/dialog_class.h"
#include "platform/user/first_frame.h"
#include "platform/user/user_state.h"
#include "platform/user/window_lifecycle.h"
#include "platform/winnls/ime_state.h"

namespace platform {

void StartPlatform(PlatformStart start) {
  if (HasBackend()) StopPlatform();
  SetApplicationName(std::move(start.applicationName));
  InstallBackend(std::move(start.backend));
  ResetUserState();
  User().screenCoversInWindows = start.screenCoversInWindows;
  RunAfterFirstFrame(TouchTopLevelSurfaces);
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
