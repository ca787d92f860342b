// A window shows only the parts of its surface that were marked as changed,
// gathered over every present since its last frame, on both presenters
// (SDL's dummy video driver; the texture presenter on the software renderer).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/backend/sdl_window.h"

namespace platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr std::uint32_t kBackground = 0x203040;

class SdlChangedPartsTest : public ::testing::TestWithParam<PresenterChoice> {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    PresenterChoice choice = GetParam();
    window_ = SdlWindow::Create(SdlWindowOptions{"Probe", {0, 0, kWidth, kHeight}}, choice, &error);
    ASSERT_TRUE(window_) << error;
    ASSERT_EQ(choice, GetParam());
  }
  void TearDown() override {
    window_.reset();
    SDL_Quit();
  }

  // The pixel as the presenter left it: in the renderer's output or the window's framebuffer.
  std::uint32_t shownPixel(int x, int y) {
    SDL_Window* window = SDL_GetWindowFromID(window_->id());
    if (GetParam() == PresenterChoice::Texture) {
      std::uint32_t pixel = 0;
      SDL_Rect one{x, y, 1, 1};
      SDL_RenderReadPixels(SDL_GetRenderer(window), &one, SDL_PIXELFORMAT_RGB888, &pixel, 4);
      return pixel & 0xFFFFFF;
    }
    SDL_Surface* framebuffer = SDL_GetWindowSurface(window);
    const auto* row = static_cast<const std::uint8_t*>(framebuffer->pixels) + y * framebuffer->pitch;
    std::uint32_t value = 0;
    std::memcpy(&value, row + x * framebuffer->format->BytesPerPixel, framebuffer->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(value, framebuffer->format, &r, &g, &b);
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
  }

  std::unique_ptr<SdlWindow> window_;
};

TEST_P(SdlChangedPartsTest, TwoFarApartChangesAreShownAndNothingBetweenThem) {
  Surface surface(kWidth, kHeight, kBackground);
  window_->markChanged(surface);
  window_->showFrame();

  // Two presents before one frame, at opposite corners; a pixel between them
  // changes without being marked, so it must not reach the screen.
  surface.setPixel(5, 6, 0xFF0000);
  window_->markChanged(surface);
  surface.setPixel(630, 470, 0x00FF00);
  surface.row(240)[320] = 0xFFFFFF;
  window_->markChanged(surface);
  window_->showFrame();

  EXPECT_EQ(shownPixel(5, 6), 0xFF0000u);
  EXPECT_EQ(shownPixel(630, 470), 0x00FF00u);
  EXPECT_EQ(shownPixel(4, 6), kBackground);
  EXPECT_EQ(shownPixel(320, 240), kBackground) << "only the changed parts are sent, not their bounding rectangle";

  surface.markPixelDirty(320, 240);
  window_->markChanged(surface);
  window_->showFrame();
  EXPECT_EQ(shownPixel(320, 240), 0xFFFFFFu);
  EXPECT_EQ(shownPixel(5, 6), 0xFF0000u) << "what was shown before stays";
}

std::string PresenterName(const ::testing::TestParamInfo<PresenterChoice>& choice) {
  return choice.param == PresenterChoice::Texture ? "Texture" : "Framebuffer";
}

INSTANTIATE_TEST_SUITE_P(BothPresenters, SdlChangedPartsTest,
                         ::testing::Values(PresenterChoice::Texture, PresenterChoice::Framebuffer), PresenterName);

}  // namespace
}  // namespace platform
