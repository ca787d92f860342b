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
};

void StartPlatform(PlatformStart start);
// Destroys every window (each still gets WM_DESTROY), resets the window
// system and removes the backend.
void StopPlatform();

}  // namespace platform
