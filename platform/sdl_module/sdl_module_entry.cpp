/*
 * Fills one constant table with the version and the factories of the SDL parts, and hands out its
 * address through an unmangled C function. The initializers must follow SdlModule's member order.
 */
#include "platform/audio/sdl_audio.h"
#include "platform/backend/sdl_backend.h"
#include "platform/sdl_module/sdl_module.h"
#include "platform/ttf/ttf_rasterizer.h"

namespace {

std::unique_ptr<platform::Sound> CreateSdlSound() { return std::make_unique<platform::SdlAudio>(); }

constexpr platform::SdlModule SDL_MODULE = {
    QUIB_VERSION,
    platform::CreateSdlBackend,
    platform::CreateUnscaledSdlBackend,
    CreateSdlSound,
    platform::CreateTtfRasterizer,
};

}  // namespace

extern "C" const platform::SdlModule* quib_sdl_module() { return &SDL_MODULE; }
