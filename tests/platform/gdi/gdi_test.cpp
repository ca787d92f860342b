/*
 * Tests the pixel, rectangle, brush and text-attribute calls through a device context handle,
 * comparing what they return with what lands on the surface. Coordinates passed in are relative to
 * the context's origin, while the clip is in surface coordinates, so client (0, 0) is surface (4,
 * 2) in the fixture. Colours change form on the way: the calls take a COLORREF with red in the low
 * byte, whereas the surface keeps blue there.
 */
#include "platform/win16/gdi.h"

#include <gtest/gtest.h>

#include "platform/gdi/device_context.h"

namespace platform {
namespace {

// A 20 x 10 surface with a window whose client area starts at (4, 2) and
// is visible only within (4, 2)-(12, 8).
class GdiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeviceContext context;
    context.surface = &surface_;
    context.originX = 4;
    context.originY = 2;
    context.clip = {4, 2, 12, 8};
    dc_ = CreateDeviceContext(context);
    ASSERT_NE(dc_, 0);
    // From here on the dirty rectangle reports only what the test itself draws.
    surface_.clearDirty();
  }
  void TearDown() override { DestroyDeviceContext(dc_); }

  Surface surface_{20, 10, 0x111111};
  HDC dc_ = 0;
};

TEST_F(GdiTest, SetPixelTurnsBgrIntoSurfaceRgbAtTheWindowOrigin) {
  EXPECT_EQ(SetPixel(dc_, 1, 2, RGB(0x12, 0x34, 0x56)), RGB(0x12, 0x34, 0x56));
  // Client (1, 2) plus the origin (4, 2) is surface (5, 4). RGB() packs the colour as 0x563412,
  // which the surface holds as 0x123456.
  EXPECT_EQ(surface_.pixel(5, 4), 0x123456u);
  EXPECT_EQ(surface_.dirtyRect(), (Rect{5, 4, 6, 5}));
  EXPECT_EQ(GetPixel(dc_, 1, 2), RGB(0x12, 0x34, 0x56));
}

TEST_F(GdiTest, SetPixelDropsTheHighByteOfTheColour) {
  EXPECT_EQ(SetPixel(dc_, 0, 0, 0x02FF0000), 0x00FF0000u);
  EXPECT_EQ(surface_.pixel(4, 2), 0x0000FFu);
}

TEST_F(GdiTest, PixelsOutsideTheClipAreNeitherSetNorRead) {
  // The clip is 8 x 6 pixels in client coordinates, so x = 8 and y = 6 are the first positions
  // outside. (-1, 0) is surface (3, 2): a real pixel, but left of the clip.
  const struct { int x, y; } outside[] = {{-1, 0}, {0, -1}, {8, 0}, {0, 6}, {-5, -3}, {30000, 30000}, {-30000, 5}};
  for (const auto& p : outside) {
    EXPECT_EQ(SetPixel(dc_, p.x, p.y, RGB(255, 255, 255)), CLR_INVALID) << p.x << "," << p.y;
    EXPECT_EQ(GetPixel(dc_, p.x, p.y), CLR_INVALID) << p.x << "," << p.y;
  }
  EXPECT_FALSE(surface_.dirty());
  EXPECT_EQ(SetPixel(dc_, 7, 5, RGB(1, 2, 3)), RGB(1, 2, 3));  // the last visible pixel
}

TEST_F(GdiTest, AClipReachingPastTheSurfaceStopsAtItsEdge) {
  DeviceContext wide;
  wide.surface = &surface_;
  wide.clip = {-100, -100, 100, 100};
  const HDC dc = CreateDeviceContext(wide);
  // x = 20 and y = -1 lie within the clip but off the 20 x 10 surface, so the clip alone would let
  // them through.
  EXPECT_EQ(SetPixel(dc, 20, 0, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, 0, -1, 0), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, 19, 9, RGB(0, 0, 255)), RGB(0, 0, 255));
  EXPECT_EQ(surface_.pixel(19, 9), 0x0000FFu);
  DestroyDeviceContext(dc);
}

TEST_F(GdiTest, OperationsOnAHandleThatNamesNoDeviceContextFail) {
  const HDC gone = CreateDeviceContext(DeviceContext{.surface = &surface_, .clip = surface_.bounds()});
  DestroyDeviceContext(gone);
  // A null handle, one already destroyed and one that was not handed out here must fail alike,
  // each call with its own failure value.
  for (const HDC bad : {HDC{0}, gone, HDC{0xFFFF}}) {
    EXPECT_EQ(SetPixel(bad, 0, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(bad, 0, 0), CLR_INVALID);
    const RECT r{0, 0, 1, 1};
    EXPECT_EQ(FillRect(bad, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_EQ(SetBkMode(bad, TRANSPARENT), 0);
  }
}

TEST_F(GdiTest, FillRectPaintsTheBrushColourWithinTheClip) {
  // On the surface this is (2, 0)-(7, 22), which the clip cuts down to (4, 2)-(7, 8).
  const RECT r{-2, -2, 3, 20};
  EXPECT_NE(FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH))), 0);
  EXPECT_EQ(surface_.pixel(4, 2), 0xC0C0C0u);
  EXPECT_EQ(surface_.pixel(6, 7), 0xC0C0C0u);
  EXPECT_EQ(surface_.pixel(7, 2), 0x111111u);  // right edge is exclusive
  EXPECT_EQ(surface_.pixel(4, 8), 0x111111u);  // below the clip
  EXPECT_EQ(surface_.pixel(3, 2), 0x111111u);  // left of the window
  EXPECT_EQ(surface_.dirtyRect(), (Rect{4, 2, 7, 8}));
}

TEST_F(GdiTest, StockBrushesSurviveDeleteObject) {
  const struct {
    int index;
    std::uint32_t rgb;
  } stock[] = {{WHITE_BRUSH, 0xFFFFFF},
               {LTGRAY_BRUSH, 0xC0C0C0},
               {GRAY_BRUSH, 0x808080},
               {DKGRAY_BRUSH, 0x404040},
               {BLACK_BRUSH, 0x000000}};
  const RECT r{0, 0, 1, 1};
  for (const auto& s : stock) {
    const HGDIOBJ brush = GetStockObject(s.index);
    // Deleting a stock brush reports success but has no effect: the same handle comes back and
    // still paints.
    EXPECT_NE(DeleteObject(brush), FALSE);
    EXPECT_EQ(GetStockObject(s.index), brush);
    EXPECT_NE(FillRect(dc_, &r, static_cast<HBRUSH>(brush)), 0);
    EXPECT_EQ(surface_.pixel(4, 2), s.rgb) << s.index;
  }
}

TEST_F(GdiTest, TheNullBrushPaintsNothing) {
  // The rectangle is the whole visible area, so it is the brush and not the clip that leaves the
  // surface clean; the call still reports success.
  const RECT r{0, 0, 8, 6};
  EXPECT_NE(FillRect(dc_, &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))), 0);
  EXPECT_FALSE(surface_.dirty());
}

TEST_F(GdiTest, ASolidBrushPaintsUntilDeleted) {
  const HBRUSH brush = CreateSolidBrush(RGB(0xAA, 0xBB, 0xCC));
  ASSERT_NE(brush, 0);
  const RECT r{0, 0, 1, 1};
  EXPECT_NE(FillRect(dc_, &r, brush), 0);
  EXPECT_EQ(surface_.pixel(4, 2), 0xAABBCCu);
  EXPECT_NE(DeleteObject(brush), FALSE);
  EXPECT_EQ(DeleteObject(brush), FALSE);
  EXPECT_EQ(FillRect(dc_, &r, brush), 0);
}

TEST(GdiObjects, UnknownStockIndexesGiveNoObject) {
  EXPECT_EQ(GetStockObject(-1), 0);
  EXPECT_EQ(GetStockObject(17), 0);
  EXPECT_EQ(DeleteObject(0), FALSE);
}

TEST_F(GdiTest, TextAttributesReturnTheirPreviousValues) {
  // The first call on each attribute reveals its default: opaque mode, black text, white
  // background.
  EXPECT_EQ(SetBkMode(dc_, TRANSPARENT), OPAQUE);
  // An unknown mode is refused and not stored, as the next call still returns TRANSPARENT.
  EXPECT_EQ(SetBkMode(dc_, 7), 0);
  EXPECT_EQ(SetBkMode(dc_, OPAQUE), TRANSPARENT);
  EXPECT_EQ(SetTextColor(dc_, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(dc_, 0), RGB(1, 2, 3));
  EXPECT_EQ(SetBkColor(dc_, RGB(9, 9, 9)), RGB(255, 255, 255));
}

}  // namespace
}  // namespace platform
