// A window shows only the parts of its surface that were marked as changed,
// gathered over every present since its last frame, on both presenters
// (SDL's dummy video driver; the texture presenter on the software renderer).
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl_window.h"
#include "tests/platform/backend/sdl_window_fixture.h"

namespace platform {
namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr std::uint32_t BACKGROUND = 0x203040;

class SdlChangedPartsTest : public SdlWindowFixture {
 protected:
  void SetUp() override { open(WIDTH, HEIGHT); }
};

TEST_P(SdlChangedPartsTest, TwoFarApartChangesAreShownAndNothingBetweenThem) {
  Surface surface(WIDTH, HEIGHT, BACKGROUND);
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
  EXPECT_EQ(shownPixel(4, 6), BACKGROUND);
  EXPECT_EQ(shownPixel(320, 240), BACKGROUND) << "only the changed parts are sent, not their bounding rectangle";

  surface.markDirty({320, 240, 321, 241});
  window_->markChanged(surface);
  window_->showFrame();
  EXPECT_EQ(shownPixel(320, 240), 0xFFFFFFu);
  EXPECT_EQ(shownPixel(5, 6), 0xFF0000u) << "what was shown before stays";
}

INSTANTIATE_TEST_SUITE_P(BothPresenters, SdlChangedPartsTest,
                         ::testing::Values(PresenterChoice::Texture, PresenterChoice::Framebuffer), PresenterName);

}  // namespace
}  // namespace platform
