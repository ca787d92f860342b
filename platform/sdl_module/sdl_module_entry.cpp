#include <SDL.h>

#include "platform/audio/sdl_audio.h"
#include "platform/backend/sdl_backend.h"
#include "platform/sdl_module/sdl_module.h"
#include "platform/ttf/ttf_rasterizer.h"

namespace {

std::unique_ptr<platform::Sound> CreateSdlSound() { return std::make_unique<platform::SdlAudio>(); }

constexpr platform::SdlModule SDL_MODULE = {
    QUIB_BUILD_ID,  platform::CreateSdlBackend,    platform::CreateSaverSdlBackend,
    CreateSdlSound, platform::CreateTtfRasterizer,
};

// What holds for every part of SDL, set before any of it starts: the
// program's own signal handlers stay (SDL would turn SIGTERM and SIGINT
// into a quit event that nothing reads while no SDL window waits for
// input), whatever the environment asks of SDL.
void PrepareSdl() { SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE); }

}  // namespace

extern "C" const platform::SdlModule* quib_sdl_module() {
  PrepareSdl();
  return &SDL_MODULE;
}
