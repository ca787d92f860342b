/*
 * Checks the arithmetic of whole-number scaling: choosing a factor from a resolution or an
 * override text, converting positions, and enlarging pixels. The functions are called directly,
 * without a window.
 */
#include "platform/backend/sdl_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace platform {
namespace {

TEST(SdlScale, FactorFromDesktopResolution) {
  struct Case {
    double dpi;
    int scale;
  };
  // The factor is dpi / 96 rounded to the nearest whole number, halves upwards: 143.9 / 96 is just
  // under 1.5 and gives 1, while 144 gives 2. Zero and negative values give 1, and large ones stop
  // at MAX_SCALE.
  for (const Case& c : {Case{0, 1}, Case{-5, 1}, Case{96, 1}, Case{120, 1}, Case{143.9, 1}, Case{144, 2}, Case{191, 2},
                        Case{192, 2}, Case{239, 2}, Case{240, 3}, Case{288, 3}, Case{400, 4}, Case{2000, MAX_SCALE}}) {
    EXPECT_EQ(ScaleForDpi(c.dpi), c.scale) << c.dpi;
  }
}

TEST(SdlScale, OverrideAcceptsOnlyWholeFactorsFromOneToFour) {
  EXPECT_EQ(ParseScale("1"), 1);
  EXPECT_EQ(ParseScale("4"), 4);
  for (std::string_view bad : {"", "0", "5", "-2", "2x", " 2", "2.0", "two", "99999999999"}) {
    EXPECT_EQ(ParseScale(bad), std::nullopt) << bad;
  }
}

TEST(SdlScale, XftDpiIsReadFromTheResourceDatabase) {
  EXPECT_EQ(XftDpi("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), 192.0);
  EXPECT_EQ(XftDpi("Xft.dpi: 144.5"), 144.5);
  EXPECT_EQ(XftDpi("Xcursor.size:\t24\n"), std::nullopt);
  EXPECT_EQ(XftDpi("Xft.dpi:\tlarge\n"), std::nullopt);
  EXPECT_EQ(XftDpi("xterm*Xft.dpi:\t200\n"), std::nullopt);  // another program's
  EXPECT_EQ(XftDpi(""), std::nullopt);
}

TEST(SdlScale, PositionsAreDividedTowardsMinusInfinity) {
  EXPECT_EQ(ScaledDown(5, 2), 2);
  // Plain integer division would give 0 here, merging positions on both sides of the origin.
  EXPECT_EQ(ScaledDown(-1, 2), -1);
  EXPECT_EQ(ScaledDown(-4, 2), -2);
  EXPECT_EQ(ScaledDown(7, 1), 7);
  EXPECT_EQ(ScaledUp(Rect{3, -2, 10, 5}, 3), (Rect{9, -6, 30, 15}));
}

TEST(SdlScale, EnlargingRepeatsEachPixelOfThePartInABlock) {
  Surface surface(4, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) surface.row(y)[x] = static_cast<std::uint32_t>(10 * y + x);
  }
  // The part from (1, 1) to (3, 3): pixels 11 12 / 21 22.
  EXPECT_EQ(EnlargedPixels(surface, Rect{1, 1, 3, 3}, 2),
            (std::vector<std::uint32_t>{11, 11, 12, 12, 11, 11, 12, 12, 21, 21, 22, 22, 21, 21, 22, 22}));
  // Right and bottom edges are exclusive, so this part is the single pixel of value 3, repeated 3
  // x 3 = 9 times.
  EXPECT_EQ(EnlargedPixels(surface, Rect{3, 0, 4, 1}, 3), std::vector<std::uint32_t>(9, 3));
  EXPECT_EQ(EnlargedPixels(surface, Rect{0, 2, 4, 3}, 1), (std::vector<std::uint32_t>{20, 21, 22, 23}));
}

}  // namespace
}  // namespace platform
