// Starting and stopping the platform: the backend it runs on, a clean
// window system and the system's window classes. Tests start and stop it
// many times in one process; every start begins from nothing.
#pragma once

#include <memory>

#include "platform/backend/backend.h"

namespace platform {

void StartPlatform(std::unique_ptr<Backend> backend);
// Destroys every window (each still gets WM_DESTROY), resets the window
// system and removes the backend.
void StopPlatform();

}  // namespace platform
