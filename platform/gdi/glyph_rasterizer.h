// Turning the characters of a font file into glyph images: the one service
// that fonts take from outside the window system. The program installs an
// implementation when it starts (SDL2_ttf, platform/ttf); without one, fonts
// measure with the nominal half-width cell and draw nothing.
#pragma once

#include <cstdint>
#include <memory>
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
  // Null, with the reason in *error, when the file cannot be opened.
  virtual std::unique_ptr<GlyphFace> open(const std::string& file, int faceIndex, int points, int dpi,
                                          std::string* error) = 0;
};

// Replaces the installed rasterizer (null removes it); fonts opened before
// are dropped and open again through the new one on next use.
void InstallGlyphRasterizer(std::unique_ptr<GlyphRasterizer> rasterizer);
GlyphRasterizer* InstalledGlyphRasterizer();

}  // namespace platform
