// The SDL backend on SDL's dummy video and audio drivers (ctest sets them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdl_backend.h"
#include "platform/backend/sdl_window.h"
#include "tests/platform/backend/sdl_window_fixture.h"
#include "tests/platform/backend/wave_image.h"

namespace platform {
namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend_ = CreateSdlBackend(&error);
    ASSERT_TRUE(backend_) << error;
  }

  std::unique_ptr<Backend> backend_;
};

// The desktop may still blank the screen and power the monitor down.
TEST_F(SdlBackendTest, LeavesTheDesktopsScreenSaverOn) { EXPECT_TRUE(SDL_IsScreenSaverEnabled()); }

TEST_F(SdlBackendTest, WaitingEndsAtTheDeadline) {
  const Milliseconds deadline = backend_->now() + 20;
  Surface surface(32, 32, 0xFFFFFF);
  ASSERT_TRUE(backend_->createWindow(1, TopLevelDesc{{10, 10, 42, 42}, "Probe"}));
  backend_->present(1, surface);
  while (backend_->waitEvent(deadline)) {
  }
  EXPECT_GE(backend_->now(), deadline);
  backend_->destroyWindow(1);
}

TEST_F(SdlBackendTest, PlaysAWaveImageAndRefusesAnythingElse) {
  std::vector<std::uint8_t> wave = testing::WaveImage(2205);
  EXPECT_TRUE(backend_->playSound(wave.data(), wave.size()));
  backend_->stopSound();
  std::vector<std::uint8_t> garbage(wave.size(), 0x55);
  EXPECT_FALSE(backend_->playSound(garbage.data(), garbage.size()));
}

TEST(SdlBackendStartTest, NoDisplayGivesNoBackendAndSaysWhy) {
  const char* saved = std::getenv("SDL_VIDEODRIVER");
  std::string savedDriver = saved ? saved : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  std::string error;
  std::unique_ptr<Backend> backend = CreateSdlBackend(&error);
  if (saved) {
    setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  EXPECT_FALSE(backend);
  EXPECT_NE(error.find("cannot open a display"), std::string::npos) << error;
}

// What a window shows, read back from where its presenter put it (the dummy
// driver renders in memory). Both presenters run on the dummy driver: the
// texture one on SDL's software renderer.
class SdlWindowTest : public SdlWindowFixture {
 protected:
  void SetUp() override { open(64, 48); }
};

TEST_P(SdlWindowTest, ShowsTheChangedPartsOfItsSurface) {
  Surface surface(64, 48, 0x123456);
  window_->markChanged(surface);
  ASSERT_TRUE(window_->needsFrame());
  window_->showFrame();
  EXPECT_FALSE(window_->needsFrame());
  EXPECT_FALSE(surface.dirty());
  EXPECT_EQ(shownPixel(0, 0), 0x123456u);
  EXPECT_EQ(shownPixel(63, 47), 0x123456u);

  surface.setPixel(40, 30, 0xFF0000);
  surface.setPixel(3, 44, 0x00FF00);
  window_->markChanged(surface);
  window_->showFrame();
  EXPECT_EQ(shownPixel(40, 30), 0xFF0000u);
  EXPECT_EQ(shownPixel(3, 44), 0x00FF00u);
  EXPECT_EQ(shownPixel(20, 20), 0x123456u);
}

TEST_P(SdlWindowTest, ANewOrResizedSurfaceIsShownWhole) {
  Surface first(64, 48, 0x111111);
  window_->markChanged(first);
  window_->showFrame();

  Surface second(64, 48, 0x222222);
  second.clearDirty();
  second.setPixel(1, 1, 0x333333);  // only one pixel marked, yet this window has never shown this surface
  window_->markChanged(second);
  window_->showFrame();
  EXPECT_EQ(shownPixel(50, 40), 0x222222u);

  second.resize(32, 24, 0x444444);
  second.clearDirty();
  second.setPixel(0, 0, 0x555555);
  window_->markChanged(second);
  window_->showFrame();
  EXPECT_EQ(shownPixel(20, 20), 0x444444u);
  EXPECT_EQ(shownPixel(50, 40), 0u) << "outside the smaller surface the window is black";
}

INSTANTIATE_TEST_SUITE_P(BothPresenters, SdlWindowTest,
                         ::testing::Values(PresenterChoice::Texture, PresenterChoice::Framebuffer), PresenterName);

// SDL's software renderer is no GPU: an undecided choice goes to the framebuffer.
TEST(SdlPresenterChoiceTest, WithoutAGpuWindowsDrawIntoTheirFramebuffer) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  PresenterChoice choice = PresenterChoice::Undecided;
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::Create(SdlWindowOptions{"Probe", {0, 0, 16, 16}}, choice, &error);
  EXPECT_TRUE(window) << error;
  EXPECT_EQ(choice, PresenterChoice::Framebuffer);
  window.reset();
  SDL_Quit();
}

}  // namespace
}  // namespace platform
