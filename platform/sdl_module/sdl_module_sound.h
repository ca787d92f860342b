// Sound from the SDL module for a backend that does not otherwise load it:
// the module is opened on the first sound played, so a program that plays
// none never loads it. Without the module every sound is refused, and that
// is said once on stderr.
#pragma once

#include <memory>

#include "platform/audio/sound.h"

namespace platform {

std::unique_ptr<Sound> CreateSdlModuleSound();

}  // namespace platform
