// Put in the SDL module's place by tests/e2e/sdl_module.sh: a module of
// another build, which the program must refuse before calling into it.
#include "platform/sdl_module/sdl_module.h"

namespace {

constexpr platform::SdlModule STALE = {"0.0.0-stale", nullptr, nullptr, nullptr, nullptr};

}  // namespace

extern "C" const platform::SdlModule* quib_sdl_module() { return &STALE; }
