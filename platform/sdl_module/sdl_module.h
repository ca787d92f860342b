// Everything the platform takes from SDL (the SDL backend, sound and
// glyphs, with SDL2_ttf), behind one door. The quib
// program loads it as the shared module quib-sdl.so the first time it is
// needed, so that the saver on the Xlib backend starts without loading SDL
// and the libraries under it; tests and tools have it linked in. Either way
// the rest of the platform sees only the interfaces: Backend, Sound and
// GlyphRasterizer.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/sound.h"
#include "platform/backend/backend.h"
#include "platform/core/glyph_rasterizer.h"

namespace platform {

struct SdlModule {
  // The build it belongs to (QUIB_BUILD_ID: the version, the compiler, the
  // build's options and the interfaces shared across the door): a module
  // whose identity is not the program's own is not used. First, so that it
  // is read alike whatever else a module of another build holds.
  const char* build;
  // Null, with the reason in *error, when no display can be opened; the
  // saver's keeps one point per device pixel (sdl_backend.h).
  std::unique_ptr<Backend> (*createBackend)(std::string* error);
  std::unique_ptr<Backend> (*createSaverBackend)(std::string* error);
  std::unique_ptr<Sound> (*createSound)();
  std::unique_ptr<GlyphRasterizer> (*createGlyphRasterizer)();
};

// The module, loaded on the first call. Null, with the reason in *error,
// when it cannot be; every later call gives the same answer without trying
// again.
const SdlModule* OpenSdlModule(std::string* error);

// Whether the module is there to be loaded, without loading it (false,
// with the reason in *error, when it is not); whether it loads is known
// only once OpenSdlModule has tried.
bool SdlModulePresent(std::string* error);

}  // namespace platform

// The module's one entry point, looked up by this name.
extern "C" const platform::SdlModule* quib_sdl_module();
