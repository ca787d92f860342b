// Finding font files and turning their characters into glyph images: the
// one service that fonts take from outside the window system. The program
// installs an implementation (fontconfig and SDL2_ttf, platform/ttf) with
// InstallGlyphRasterizer (platform/gdi/font.h); without one, no font file is
// found, and fonts measure with the nominal half-width cell and draw
// nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One character's image: coverage is width x height, 0 (paper) or 255 (ink),
// drawn with its top left at the pen position; the pen then moves by advance.
struct GlyphImage {
  int advance = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
};

struct FontFile {
  std::string path;
  int faceIndex = 0;  // the face inside a collection file
};

// A font file opened at one size.
class GlyphFace {
 public:
  virtual ~GlyphFace() = default;
  virtual int lineHeight() const = 0;
  virtual GlyphImage render(char32_t code) const = 0;
};

class GlyphRasterizer {
 public:
  virtual ~GlyphRasterizer() = default;
  // The file of the family's font for a language, or when the family is not
  // to be had, of any scalable font that covers the language; none when no
  // font does.
  virtual std::optional<FontFile> find(const std::string& familyUtf8, const std::string& language) = 0;
  // Null, with the reason in *error, when the file cannot be opened.
  virtual std::unique_ptr<GlyphFace> open(const std::string& file, int faceIndex, int points, int dpi,
                                          std::string* error) = 0;
};

}  // namespace platform
