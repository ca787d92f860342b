// Font files found through fontconfig, their glyphs drawn by SDL2_ttf
// without antialiasing and with monochrome hinting, as Windows 3.1 drew its
// fonts.
#pragma once

#include <memory>

#include "platform/core/glyph_rasterizer.h"

namespace platform {

std::unique_ptr<GlyphRasterizer> CreateTtfRasterizer();

}  // namespace platform
