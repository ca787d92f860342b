/*
 * Ties the state of the window system to the life of one object: the constructor of PlatformState
 * attaches each member, the destructor detaches them in reverse order, and StartPlatform and
 * StopPlatform decide when that happens.
 */
#include "platform/platform.h"

#include <utility>

#include "platform/controls/control_classes.h"
#include "platform/core/application_name.h"
#include "platform/user/dialog_class.h"
#include "platform/user/first_frame.h"
#include "platform/user/window_lifecycle.h"

namespace platform {

namespace {
std::unique_ptr<PlatformState>& Running() {
  static std::unique_ptr<PlatformState> state;
  return state;
}
}  // namespace

PlatformState::PlatformState() {
  AttachKernelState(&kernel_);
  AttachGdiState(&gdi_);
  AttachImeState(&ime_);
  AttachUserState(&user_);
  AttachControlsState(&controls_);
  AttachHelpState(&help_);
}

PlatformState::~PlatformState() {
  AttachHelpState(nullptr);
  AttachControlsState(nullptr);
  AttachUserState(nullptr);
  AttachImeState(nullptr);
  AttachGdiState(nullptr);
  AttachKernelState(nullptr);
}

void StartPlatform(PlatformStart start) {
  // The old state must be gone before the new one is made. Otherwise the assignment to Running()
  // below would destroy it after the new one had attached itself, and its destructor would detach
  // the new state.
  if (HasBackend()) StopPlatform();
  SetApplicationName(std::move(start.applicationName));
  InstallBackend(std::move(start.backend));
  Running() = std::make_unique<PlatformState>();
  User().screenCoversInWindows = start.screenCoversInWindows;
  RunAfterFirstFrame(TouchTopLevelSurfaces);
  ResetImeState();
  RegisterControlClasses();
  RegisterDialogClass();
}

void StopPlatform() {
  if (!HasBackend()) return;
  // Windows go first, while their WM_DESTROY handlers still have a state and a backend.
  DestroyAllWindows();
  Running().reset();
  InstallBackend(nullptr);
}

}  // namespace platform
