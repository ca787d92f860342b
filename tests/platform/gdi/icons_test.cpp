/*
 * Covers the way of an icon from a program resource or a system number to a handle, from the
 * handle to its ARGB image, and from there onto a surface. LoadIcon gives the same handle for the
 * same icon, FindIconImage gives the pixels behind it, and DrawIcon blends them through a device
 * context. Program icons come from the shared ProgramResources, so a test must add one before it
 * can load it.
 */
#include "platform/gdi/icons.h"

#include <gtest/gtest.h>

#include "platform/gdi/device_context.h"
#include "platform/kernel/resources.h"
#include "platform/win16/user.h"

namespace platform {
namespace {

constexpr WORD TEST_ICON = 60001;  // a number no program resource uses
constexpr HINSTANCE INSTANCE = 1;

// Each test starts and ends without program icons, so that an icon one test
// adds is never found by another.
class Icons : public ::testing::Test {
 protected:
  Icons() { ProgramResources().clear(); }
  ~Icons() override { ProgramResources().clear(); }
};

// A 2 x 2 icon: opaque red, transparent, half-covering white, opaque blue.
IconImage SmallIcon() { return {2, 2, {0xFFFF0000, 0x0000FF00, 0x80FFFFFF, 0xFF0000FF}}; }

TEST_F(Icons, LoadIconGivesOneHandlePerIconForNumbersAndNumberNames) {
  ProgramResources().addIcon(TEST_ICON, SmallIcon());
  const HICON icon = LoadIcon(INSTANCE, MAKEINTRESOURCE(TEST_ICON));
  ASSERT_NE(icon, 0);
  EXPECT_EQ(LoadIcon(INSTANCE, "#60001"), icon);
  EXPECT_EQ(FindIconImage(icon)->width, 2);
  // An absent number, its text form, malformed or oversized numbers, a plain name and a null
  // pointer all give no icon. 60002 is also the number that the damaged-icon test adds, so this
  // relies on the fixture's clearing.
  for (LPCSTR missing :
       {MAKEINTRESOURCE(60002), "#60002", "#", "#6a", "#99999999", "ICON", static_cast<LPCSTR>(nullptr)}) {
    EXPECT_EQ(LoadIcon(INSTANCE, missing), 0);
  }
}

TEST_F(Icons, LoadIconGivesTheSystemIconsWithoutAnInstance) {
  const HICON stop = LoadIcon(0, IDI_HAND);
  const HICON exclamation = LoadIcon(0, IDI_EXCLAMATION);
  ASSERT_NE(stop, 0);
  ASSERT_NE(exclamation, 0);
  EXPECT_NE(stop, exclamation);
  EXPECT_EQ(LoadIcon(0, IDI_HAND), stop);
  for (LPCSTR other : {IDI_APPLICATION, IDI_ASTERISK, IDI_QUESTION}) EXPECT_NE(LoadIcon(0, other), 0);
  EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(100)), 0);  // the program's icon needs its instance
  EXPECT_EQ(FindIconImage(0), nullptr);
}

// Only fully opaque pixels count, because a transparent one can carry a colour that is never seen:
// the second pixel of SmallIcon holds green with alpha 0.
bool Shows(const IconImage& image, std::uint32_t rgb) {
  for (std::uint32_t argb : image.pixels) {
    if ((argb >> 24) == 0xFF && (argb & 0xFFFFFF) == rgb) return true;
  }
  return false;
}

TEST_F(Icons, LoadIconTheStopIconIsRedAndWhiteAndTheExclamationIconYellowAndBlack) {
  const IconImage* stop = FindIconImage(LoadIcon(0, IDI_HAND));
  const IconImage* exclamation = FindIconImage(LoadIcon(0, IDI_EXCLAMATION));
  ASSERT_NE(stop, nullptr);
  ASSERT_NE(exclamation, nullptr);
  for (const IconImage* image : {stop, exclamation}) {
    EXPECT_EQ(image->width, 32);
    EXPECT_EQ(image->height, 32);
    EXPECT_EQ(image->pixels.size(), 32u * 32u);
    EXPECT_EQ(image->pixels[0] >> 24, 0u);  // the corners are transparent
  }
  EXPECT_TRUE(Shows(*stop, 0xFF0000));
  EXPECT_TRUE(Shows(*stop, 0xFFFFFF));
  EXPECT_TRUE(Shows(*exclamation, 0xFFFF00));
  EXPECT_TRUE(Shows(*exclamation, 0x000000));
}

TEST_F(Icons, DrawIconBlendsByAlphaAtTheWindowOriginWithinTheClip) {
  ProgramResources().addIcon(TEST_ICON, SmallIcon());
  Surface surface(6, 4, 0x000000);
  const HDC dc =
      CreateDeviceContext(DeviceContext{.surface = &surface, .originX = 1, .originY = 1, .clip = {1, 1, 3, 4}});
  const HICON icon = LoadIcon(INSTANCE, MAKEINTRESOURCE(TEST_ICON));
  EXPECT_TRUE(DrawIcon(dc, 0, 0, icon));
  EXPECT_EQ(surface.pixel(1, 1), 0xFF0000u);
  EXPECT_EQ(surface.pixel(2, 1), 0x000000u);  // transparent
  // Alpha 0x80 is 128 of 255, so white over black gives 255 x 128 / 255 = 128, or 0x80 in each
  // channel.
  EXPECT_EQ(surface.pixel(1, 2), 0x808080u);  // half white over black
  EXPECT_EQ(surface.pixel(2, 2), 0x0000FFu);

  // Blending mixes with what is already there, so the first drawing must be wiped before the
  // second.
  surface.fill(surface.bounds(), 0);
  EXPECT_TRUE(DrawIcon(dc, 1, 0, icon));
  EXPECT_EQ(surface.pixel(2, 1), 0xFF0000u);
  // Drawn one pixel further right, the blue pixel falls on column 3, where the clip ends.
  EXPECT_EQ(surface.pixel(3, 2), 0x000000u);  // beyond the clip
  EXPECT_FALSE(DrawIcon(dc, 0, 0, 0));
  DestroyDeviceContext(dc);
  EXPECT_FALSE(DrawIcon(dc, 0, 0, icon));
}

TEST_F(Icons, DrawIconDrawsNoMorePixelsThanADamagedIconHolds) {
  // The icon claims 4 x 4 pixels but holds one; the 15 positions without data must be skipped, not
  // read past the end of the vector.
  ProgramResources().addIcon(TEST_ICON + 1, IconImage{4, 4, {0xFFFFFFFF}});
  Surface surface(4, 4, 0);
  const HDC dc = CreateDeviceContext(DeviceContext{.surface = &surface, .clip = surface.bounds()});
  EXPECT_TRUE(DrawIcon(dc, 0, 0, LoadIcon(INSTANCE, MAKEINTRESOURCE(TEST_ICON + 1))));
  EXPECT_EQ(surface.pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(surface.pixel(1, 0), 0u);
  DestroyDeviceContext(dc);
}

}  // namespace
}  // namespace platform
