// Starting and stopping the platform: the program's name, the backend it
// runs on, a clean window system and the system's window classes. Tests
// start and stop it many times in one process; every start begins from
// nothing, by construction: all the state of the window system is one
// PlatformState, made by StartPlatform and ended by StopPlatform.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/backend.h"
#include "platform/controls/window_states.h"
#include "platform/gdi/gdi_state.h"
#include "platform/help/help_window.h"
#include "platform/kernel/kernel_state.h"
#include "platform/user/user_state.h"
#include "platform/winnls/ime_state.h"

namespace platform {

struct PlatformStart {
  std::string applicationName;  // names the folder of the program's settings and prefixes the platform's messages
  std::unique_ptr<Backend> backend;
  // For development: a window made to cover the screen (the saver's) is an
  // ordinary window of the desktop instead, without grabs or covers.
  bool screenCoversInWindows = false;
};

// Every row's state; each row reaches its part through its own accessor
// (Kernel(), Gdi(), User(), Controls(), ...), which points here while the
// platform runs.
class PlatformState {
 public:
  PlatformState();
  PlatformState(const PlatformState&) = delete;
  PlatformState& operator=(const PlatformState&) = delete;
  ~PlatformState();

 private:
  KernelState kernel_;
  GdiState gdi_;
  ImeState ime_;
  UserState user_;
  ControlsState controls_;
  HelpState help_;
};

void StartPlatform(PlatformStart start);
// Destroys every window (each still gets WM_DESTROY), ends the platform's
// state and removes the backend.
void StopPlatform();

}  // namespace platform
