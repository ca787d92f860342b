/*
 * Supplies a glyph rasterizer that can find fonts without the SDL module and loads the module only
 * when a face is first opened. From then on it passes each open to the module's own rasterizer.
 */
#include "app/saver_glyphs.h"

#include <cstdio>

#include "platform/core/application_name.h"
#include "platform/fontconfig/font_finder.h"
#include "platform/sdl_module/sdl_module.h"

namespace {

class SaverGlyphRasterizer final : public platform::GlyphRasterizer {
 public:
  std::optional<platform::FontFile> find(const std::string& familyUtf8, const std::string& language) override {
    return platform::FindFontFile(familyUtf8, language);
  }

  std::unique_ptr<platform::GlyphFace> open(const std::string& file, int faceIndex, int points, int dpi,
                                            std::string* error) override {
    // After a failure drawing_ stays null, so the next call asks for the module again; told_
    // limits only the line on stderr, while error is filled in each time.
    if (drawing_ == nullptr) {
      std::string reason;
      const platform::SdlModule* sdl = platform::OpenSdlModule(&reason);
      if (sdl == nullptr) {
        // Said once: the text of boxes and of the prompt stays blank.
        if (!told_)
          std::fprintf(stderr, "%s: no glyphs for the dialog font: %s\n", platform::ApplicationName().c_str(),
                       reason.c_str());
        told_ = true;
        if (error != nullptr) *error = reason;
        return nullptr;
      }
      drawing_ = sdl->createGlyphRasterizer();
    }
    return drawing_->open(file, faceIndex, points, dpi, error);
  }

 private:
  std::unique_ptr<platform::GlyphRasterizer> drawing_;  // the module's, once loaded
  bool told_ = false;
};

}  // namespace

std::unique_ptr<platform::GlyphRasterizer> CreateSaverGlyphRasterizer() {
  return std::make_unique<SaverGlyphRasterizer>();
}
