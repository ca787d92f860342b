/*
 * Turns a character code into a grid of bytes that are 0 or 255, by way of SDL_ttf. The rasterizer
 * opens a face, starting the library when it is not running, and the returned object owns the
 * TTF_Font until it is destroyed. Rendering takes the advance and a solid surface from the font
 * and copies the surface into the glyph. An open that fails gives a null face and a message, while
 * a rendering that fails gives a glyph without copied pixels.
 */
#include "platform/ttf/ttf_rasterizer.h"

#include <SDL2/SDL_ttf.h>

#include "platform/fontconfig/font_finder.h"

namespace platform {

namespace {

class TtfFace final : public GlyphFace {
 public:
  explicit TtfFace(TTF_Font* face) : face_(face) { TTF_SetFontHinting(face_, TTF_HINTING_MONO); }
  ~TtfFace() override {
    // A face can outlive the library, and a font must not be closed after TTF_Quit.
    if (TTF_WasInit()) TTF_CloseFont(face_);
  }
  TtfFace(const TtfFace&) = delete;
  TtfFace& operator=(const TtfFace&) = delete;

  int lineHeight() const override { return TTF_FontHeight(face_); }
  GlyphImage render(char32_t code) const override;

 private:
  TTF_Font* face_;
};

// A solid rendering is 8-bit: index 0 is the background, anything else ink.
void CopyCoverage(SDL_Surface* image, GlyphImage& glyph) {
  SDL_LockSurface(image);
  glyph.width = image->w;
  glyph.height = image->h;
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
  const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      // Surface rows lie pitch bytes apart, which can exceed the width: with pitch 8 and width 5,
      // row 2, column 3 is read at byte 19 and stored at index 13.
      const bool ink = pixels[row * image->pitch + column] != 0;
      glyph.coverage[static_cast<std::size_t>(row * glyph.width + column)] = ink ? 255 : 0;
    }
  }
  SDL_UnlockSurface(image);
}

GlyphImage TtfFace::render(char32_t code) const {
  GlyphImage glyph;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  if (TTF_GlyphMetrics32(face_, code, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) glyph.advance = 0;
  SDL_Surface* image = TTF_RenderGlyph32_Solid(face_, code, SDL_Color{255, 255, 255, 255});
  // The advance is already set, so a character that cannot be drawn can still take up its space.
  if (image == nullptr) return glyph;
  CopyCoverage(image, glyph);
  SDL_FreeSurface(image);
  return glyph;
}

class TtfRasterizer final : public GlyphRasterizer {
 public:
  std::optional<FontFile> find(const std::string& familyUtf8, const std::string& language) override {
    return FindFontFile(familyUtf8, language);
  }

  std::unique_ptr<GlyphFace> open(const std::string& file, int faceIndex, int points, int dpi,
                                  std::string* error) override {
    if (!TTF_WasInit() && TTF_Init() != 0) return fail(error, "cannot start the font renderer: ");
    // Points become pixels through the dpi: 12 points at 96 dpi make an em of 16 pixels.
    TTF_Font* face =
        TTF_OpenFontIndexDPI(file.c_str(), points, faceIndex, static_cast<unsigned>(dpi), static_cast<unsigned>(dpi));
    if (face == nullptr) return fail(error, "cannot open the font file " + file + ": ");
    return std::make_unique<TtfFace>(face);
  }

 private:
  static std::unique_ptr<GlyphFace> fail(std::string* error, const std::string& what) {
    if (error != nullptr) *error = what + TTF_GetError();
    return nullptr;
  }
};

}  // namespace

std::unique_ptr<GlyphRasterizer> CreateTtfRasterizer() { return std::make_unique<TtfRasterizer>(); }

}  // namespace platform
