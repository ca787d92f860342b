// Finding a font file through fontconfig: a family for a language, or when
// the family is not to be had, any scalable font that covers the language.
#pragma once

#include <optional>
#include <string>

#include "platform/core/glyph_rasterizer.h"

namespace platform {

std::optional<FontFile> FindFontFile(const std::string& familyUtf8, const std::string& language);

}  // namespace platform
