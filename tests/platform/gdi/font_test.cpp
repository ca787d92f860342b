/*
 * Checks the dialog font from loading and measuring CP932 strings, through dialog units, to the
 * pixels that TextOut leaves on a surface. The expected numbers rest on a cell of 8 x 16 pixels
 * for a half-width character and 16 x 16 for a full-width one. The TextOut tests draw through a
 * handle whose origin and clip are offset from the surface, then count colours and read the dirty
 * rectangle to see where the ink went.
 */
#include "platform/gdi/font.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/cp932.h"
#include "platform/gdi/device_context.h"
#include "platform/win16/gdi.h"

namespace platform {
namespace {

TEST(DialogFont, IsFoundAndHasTheHalfWidthCellOfEightBySixteen) {
  std::string error;
  ASSERT_TRUE(LoadDialogFont(&error)) << error;
  Font& font = DialogFont();
  EXPECT_TRUE(font.loaded());
  EXPECT_EQ(font.pixelSize(), 16);
  EXPECT_EQ(font.height(), 16);
  EXPECT_EQ(font.averageWidth(), 8);
}

TEST(DialogFont, MeasuresHalfWidthAndDoubleByteCharacters) {
  Font& font = DialogFont();
  const struct {
    const char* utf8;
    int width;
  } cases[] = {
      {"OK", 16},
      {"キャンセル", 80},
      {"ﾊﾟｽﾜｰﾄﾞの設定...", 7 * 8 + 3 * 16 + 3 * 8},  // half-width katakana take one cell
      {"ＯＫ", 32},
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(font.measure(Utf8ToCp932(c.utf8)), c.width) << c.utf8;
}

TEST(DialogFont, ALeadByteAtTheEndIsMeasuredAsOneCharacter) {
  Font& font = DialogFont();
  // 0x82 is a CP932 lead byte, left here without its trail byte; it must still add some width.
  const std::string text = Utf8ToCp932("あ") + "\x82";
  EXPECT_GT(font.measure(text), font.measure(Utf8ToCp932("あ")));
}

TEST(DialogFont, SizesFollowTheTemplatePoints) {
  // Both sizes follow points x 4 / 3: 9 gives 12 and 12 gives 16.
  EXPECT_EQ(DialogFont(9).pixelSize(), 12);
  EXPECT_EQ(DialogFont(12).pixelSize(), 16);
  EXPECT_EQ(&DialogFont(12), &DialogFont());
  EXPECT_EQ(DialogFont(-5).pixelSize(), DialogFont(4).pixelSize());  // absurd sizes are clamped
}

TEST(DialogBaseUnits, TurnTemplateUnitsIntoPixels) {
  // With 8 x 16 base units, x is 65 x 8 / 4 = 130 and y is 39 x 16 / 8 = 78; the size of 80 x 28
  // pixels puts the right edge at 210 and the bottom at 106.
  const DialogBaseUnits units = BaseUnitsOf(DialogFont());
  // The notice's OK button: 65, 39; 40 x 14 dialog units.
  EXPECT_EQ(units.toPixels(65, 39, 40, 14), (Rect{130, 78, 210, 106}));
  const DialogBaseUnits odd{7, 15};
  EXPECT_EQ(odd.xToPixels(10), 17);  // 10 x 7 / 4 truncated
  EXPECT_EQ(odd.yToPixels(10), 18);  // 10 x 15 / 8 truncated
}

class TextOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dc_ =
        CreateDeviceContext(DeviceContext{.surface = &surface_, .originX = 10, .originY = 5, .clip = {10, 5, 60, 30}});
    surface_.clearDirty();
  }
  void TearDown() override { DestroyDeviceContext(dc_); }

  int count(const Rect& r, std::uint32_t rgb) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += surface_.pixel(x, y) == rgb;
    return n;
  }

  Surface surface_{80, 40, 0x123456};
  HDC dc_ = 0;
};

TEST_F(TextOutTest, OpaqueTextFillsItsCellWithTheBackgroundColour) {
  const std::string text = Utf8ToCp932("パ");
  SetTextColor(dc_, RGB(0, 0, 0));
  SetBkColor(dc_, RGB(255, 255, 255));
  ASSERT_TRUE(TextOut(dc_, 2, 3, text.c_str(), static_cast<int>(text.size())));
  // The origin (10, 5) plus (2, 3) gives (12, 8), and one full-width character is 16 x 16.
  const Rect cell{12, 8, 28, 24};
  EXPECT_GT(count(cell, 0x000000), 10);
  EXPECT_EQ(count(cell, 0x000000) + count(cell, 0xFFFFFF), cell.width() * cell.height());
  EXPECT_EQ(surface_.dirtyRect().intersected(cell), surface_.dirtyRect());
}

TEST_F(TextOutTest, TransparentTextLeavesTheBackgroundAndStaysInsideTheClip) {
  SetBkMode(dc_, TRANSPARENT);
  SetTextColor(dc_, RGB(255, 0, 0));
  const std::string text = Utf8ToCp932("壁紙の設定壁紙の設定");
  // The text starts at surface (50, 25) and would run 160 pixels, so the clip leaves only a 10 x 5
  // corner of it.
  ASSERT_TRUE(TextOut(dc_, 40, 20, text.c_str(), static_cast<int>(text.size())));
  EXPECT_GT(count({50, 25, 60, 30}, 0xFF0000), 0);
  EXPECT_EQ(count(surface_.bounds(), 0xFF0000) + count(surface_.bounds(), 0x123456), 80 * 40);
  const Rect clip{10, 5, 60, 30};
  EXPECT_EQ(surface_.dirtyRect().intersected(clip), surface_.dirtyRect());
}

TEST_F(TextOutTest, DrawsOnlyTheGivenLength) {
  SetBkMode(dc_, TRANSPARENT);
  ASSERT_TRUE(TextOut(dc_, 0, 0, "OK", 1));
  EXPECT_GT(count({10, 5, 18, 21}, 0x000000), 0);
  EXPECT_EQ(count({18, 5, 26, 21}, 0x000000), 0);
  EXPECT_FALSE(TextOut(dc_, 0, 0, "OK", -1));
  EXPECT_FALSE(TextOut(0, 0, 0, "OK", 2));
}

}  // namespace
}  // namespace platform
