/*
 * Paints controls straight onto a small surface and checks single pixels and colour counts,
 * without windows or device context handles. The fixture chains a surface, a context that clips to
 * it and a painter, and the shared dialog font supplies the text. Many expected positions follow
 * from that font's 8 x 16 half-width cell, so a change in its metrics moves them. Rectangles are
 * half-open: right - 1 and bottom - 1 are the last pixels inside.
 */
#include "platform/gdi/style_painter.h"

#include <gtest/gtest.h>

#include "platform/core/cp932.h"
#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"

namespace platform {
namespace {

// The surface starts out in this colour, so a pixel that still has it counts as not painted.
constexpr std::uint32_t UNTOUCHED = 0x123456;

class StylePainterTest : public ::testing::Test {
 protected:
  int count(const Rect& r, std::uint32_t rgb) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += surface_.pixel(x, y) == rgb;
    return n;
  }

  // The order of these members matters: dc_ takes the address and bounds of surface_, and painter_
  // is built from dc_.
  Surface surface_{120, 60, UNTOUCHED};
  DeviceContext dc_{.surface = &surface_, .clip = surface_.bounds()};
  Painter painter_{dc_};
  Font& font_ = DialogFont();
};

TEST_F(StylePainterTest, PushButtonsHaveRoundedCornersAndTheDefaultOneAHeavierFrame) {
  const Rect normal{0, 0, 60, 28};
  const Rect heavy{60, 0, 120, 28};
  StylePainter::paintPushButton(painter_, font_, normal, "OK", {});
  StylePainter::paintPushButton(painter_, font_, heavy, "OK", {.isDefault = true});
  for (const Rect& r : {normal, heavy}) {
    // A corner pixel shows the window colour while its neighbour on the edge is already frame,
    // which is what makes the corner round. Row 14 is halfway down, clear of the corners.
    EXPECT_EQ(surface_.pixel(r.left, r.top), LookColours::WINDOW);
    EXPECT_EQ(surface_.pixel(r.right - 1, r.bottom - 1), LookColours::WINDOW);
    EXPECT_EQ(surface_.pixel(r.left, 14), LookColours::FRAME);
    EXPECT_EQ(surface_.pixel(r.left + 1, 0), LookColours::FRAME);
  }
  // The normal frame is one pixel thick, so the lit edge starts at column 1; the default button's
  // frame is two thick and pushes it to column 2.
  EXPECT_EQ(surface_.pixel(normal.left + 1, 14), LookColours::HIGHLIGHT);
  EXPECT_EQ(surface_.pixel(normal.right - 2, 14), LookColours::SHADOW);
  EXPECT_EQ(surface_.pixel(heavy.left + 1, 14), LookColours::FRAME);
  EXPECT_EQ(surface_.pixel(heavy.right - 2, 14), LookColours::FRAME);
  EXPECT_EQ(surface_.pixel(heavy.left + 2, 14), LookColours::HIGHLIGHT);
  EXPECT_GT(count(normal, LookColours::FACE), 0);
  EXPECT_GT(count({20, 6, 40, 22}, LookColours::TEXT), 10);  // the caption
}

TEST_F(StylePainterTest, APressedButtonLosesItsLitEdgeAndMovesItsText) {
  const Rect r{0, 0, 60, 28};
  StylePainter::paintPushButton(painter_, font_, r, "OK", {});
  // A copy of the raised look, needed because the pressed button is painted over the same
  // rectangle.
  const Surface raised = surface_;
  StylePainter::paintPushButton(painter_, font_, r, "OK", {.pressed = true});
  EXPECT_EQ(surface_.pixel(1, 14), LookColours::SHADOW);
  EXPECT_EQ(count({1, 1, 59, 27}, LookColours::HIGHLIGHT), 0);
  // Every caption pixel of the raised button must reappear one pixel to the right and one down.
  for (int y = 1; y < 27; ++y) {
    for (int x = 1; x < 59; ++x) {
      if (raised.pixel(x, y) == LookColours::TEXT) {
        EXPECT_EQ(surface_.pixel(x + 1, y + 1), LookColours::TEXT);
      }
    }
  }
}

TEST_F(StylePainterTest, ACheckedBoxShowsACrossAndTheFocusADottedFrame) {
  const Rect r{0, 0, 100, 20};
  StylePainter::paintCheckBox(painter_, font_, r, Utf8ToCp932("切替音"), {});
  // The box is 13 pixels square and centred in the height of 20: (20 - 13) / 2 = 3 after
  // truncation.
  const Rect box{0, 3, 13, 16};
  EXPECT_EQ(surface_.pixel(box.left, box.top), LookColours::FRAME);
  EXPECT_EQ(surface_.pixel(6, 9), LookColours::WINDOW);  // the middle of the box
  const int withoutFocus = count(r, LookColours::FRAME);

  StylePainter::paintCheckBox(painter_, font_, r, Utf8ToCp932("切替音"), {.checked = true, .focused = true});
  EXPECT_EQ(surface_.pixel(6, 9), LookColours::FRAME);
  EXPECT_EQ(surface_.pixel(1, 4), LookColours::FRAME);
  EXPECT_EQ(surface_.pixel(11, 4), LookColours::FRAME);
  // Two one-pixel diagonals across the 11 x 11 inside cover 21 pixels, so a gain of more than 22
  // cannot come from such a cross alone.
  EXPECT_GT(count(r, LookColours::FRAME), withoutFocus + 22);
}

TEST_F(StylePainterTest, TheGroupBoxCaptionCutsTheTopLineAndTheInsideIsLeftAlone) {
  const Rect r{0, 0, 120, 60};
  StylePainter::paintGroupBox(painter_, font_, r, "Ab", true);
  // The top line runs through the middle of the caption's height, at 16 / 2 = 8. The two
  // characters of the caption take 16 pixels from column 8, so the line is back at column 25.
  const int lineY = font_.height() / 2;
  EXPECT_EQ(surface_.pixel(2, lineY), LookColours::SHADOW);
  EXPECT_NE(surface_.pixel(8 + 4, lineY), LookColours::SHADOW);  // inside the caption
  EXPECT_EQ(surface_.pixel(8 + 16 + 1, lineY), LookColours::SHADOW);
  EXPECT_EQ(surface_.pixel(0, 40), LookColours::SHADOW);
  EXPECT_EQ(surface_.pixel(60, 40), UNTOUCHED);
}

TEST_F(StylePainterTest, DisabledTextIsGreyAndTextStaysInsideItsRectangle) {
  const Rect r{10, 10, 50, 26};
  const int height =
      StylePainter::paintText(painter_, font_, r, Utf8ToCp932("パスワードの設定"), TextAlign::Left, false);
  // Two full-width characters fill 32 of the 40 pixels and a third would need 48, so eight
  // characters make 4 lines x 16 = 64.
  EXPECT_EQ(height, 64);  // four lines of two characters; all but the first are clipped away
  EXPECT_GT(count(r, LookColours::GRAY_TEXT), 0);
  EXPECT_EQ(count(surface_.bounds(), LookColours::TEXT), 0);
  // Equal counts for the surface and the rectangle mean that no grey pixel fell outside it.
  EXPECT_EQ(count(surface_.bounds(), LookColours::GRAY_TEXT), count(r, LookColours::GRAY_TEXT));
}

TEST_F(StylePainterTest, AlignedTextStartsWhereTheAlignmentSays) {
  const struct {
    TextAlign align;
    int firstInk;  // leftmost column that the text may touch
  } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, 52}, {TextAlign::Right, 104}};
  // The text is 16 pixels wide, so centred it starts at (120 - 16) / 2 = 52 and right-aligned at
  // 120 - 16 = 104.
  for (const auto& c : cases) {
    surface_.fill(surface_.bounds(), UNTOUCHED);
    StylePainter::paintText(painter_, font_, {0, 0, 120, 16}, "OK", c.align, true);
    EXPECT_EQ(count({0, 0, c.firstInk, 16}, LookColours::TEXT), 0);
    EXPECT_GT(count({c.firstInk, 0, c.firstInk + 16, 16}, LookColours::TEXT), 0);
  }
}

TEST_F(StylePainterTest, EditFramesAreBlackWithAWhiteInside) {
  const Rect inside = StylePainter::paintEditFrame(painter_, {5, 5, 25, 15});
  EXPECT_EQ(inside, (Rect{6, 6, 24, 14}));
  EXPECT_EQ(surface_.pixel(5, 5), LookColours::FRAME);
  EXPECT_EQ(surface_.pixel(24, 14), LookColours::FRAME);
  EXPECT_EQ(count(inside, LookColours::WINDOW), inside.width() * inside.height());
}

}  // namespace
}  // namespace platform
