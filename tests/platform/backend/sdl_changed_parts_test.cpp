// A window shows only the parts of its surface that were marked as changed,
// gathered over every present since its last frame, on both presenters
// (SDL's dummy video driver; the texture presenter on the software renderer).
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl_window.h"
#include "tests/platform/backend/sdl_window_fixture.h"

namespace platform {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr std::uint32_t kBackground = 0x203040;

class SdlChangedPartsTest : public SdlWindowFixture {
 protected:
  void SetUp() override { open(kWidth, kHeight); }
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

INSTANTIATE_TEST_SUITE_P(BothPresenters, SdlChangedPartsTest,
                         ::testing::Values(PresenterChoice::Texture, PresenterChoice::Framebuffer), PresenterName);

}  // namespace
}  // namespace platform
