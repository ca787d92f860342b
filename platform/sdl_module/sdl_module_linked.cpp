// The door of programs that link SDL in: always open.
#include "platform/sdl_module/sdl_module.h"

namespace platform {

const SdlModule* OpenSdlModule(std::string*) { return quib_sdl_module(); }

bool SdlModulePresent(std::string*) { return true; }

}  // namespace platform
