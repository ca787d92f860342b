// Starting and stopping the platform: the program's name, the backend it
// runs on, a clean window system and the system's window classes. Tests
// start and stop it many times in one process; every start begins from
// nothing.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace platform {

struct PlatformStart {
  std::string applicationName;  // names the folder of the program's settings and prefixes the platform's messages
  std::unique_ptr<Backend> backend;
  // For development: a window made to cover the screen (the saver's) is an
  // ordinary window of the desktop instead, without grabs or covers.
  bool screenCoversInWindows = false;
};

void StartPlatform(PlatformStart start);
// Destroys every window (each still gets WM_DESTROY), resets the window
// system and removes the backend.
void StopPlatform();

}  // namespace platform
