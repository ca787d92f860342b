// A window of the SDL backend on SDL's dummy video driver, once for each
// presenter, and the pixels as the presenter left them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/backend/sdl_window.h"

namespace platform {

class SdlWindowFixture : public ::testing::TestWithParam<PresenterChoice> {
 protected:
  void open(int width, int height) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    PresenterChoice choice = GetParam();
    window_ = SdlWindow::Create(SdlWindowOptions{"Probe", {0, 0, width, height}}, choice, &error);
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

inline std::string PresenterName(const ::testing::TestParamInfo<PresenterChoice>& choice) {
  return choice.param == PresenterChoice::Texture ? "Texture" : "Framebuffer";
}

}  // namespace platform
