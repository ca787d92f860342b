// Every test draws and measures text with the real dialog font, as the
// program does: the SDL2_ttf rasterizer is installed once for the binary.
#include <gtest/gtest.h>

#include "platform/gdi/font.h"
#include "platform/ttf/ttf_rasterizer.h"

namespace {

class GlyphEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { platform::InstallGlyphRasterizer(platform::CreateTtfRasterizer()); }
  void TearDown() override { platform::InstallGlyphRasterizer(nullptr); }
};

const ::testing::Environment* const GLYPH_ENVIRONMENT = ::testing::AddGlobalTestEnvironment(new GlyphEnvironment);

}  // namespace
