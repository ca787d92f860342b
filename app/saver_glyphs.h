// The saver's glyph rasterizer: font files are found through fontconfig in
// the program itself, and the SDL module, which draws the glyphs, is loaded
// only when a face is first opened, that is when a message box or the
// password prompt first draws text. A saver that shows neither never loads
// the module for its font.
#pragma once

#include <memory>

#include "platform/core/glyph_rasterizer.h"

std::unique_ptr<platform::GlyphRasterizer> CreateSaverGlyphRasterizer();
