/*
 * Checks the geometry of a vertical scroll bar built from a rectangle, a highest position and a
 * current position. The thumb's place follows from the position, hit testing splits the bar around
 * it, and dragging turns a thumb top back into a position.
 */
#include "platform/controls/list_box_scroll_bar.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A bar 17 wide and 117 high: arrows 0-17 and 100-117, trough 17-100, a
// 17-pixel thumb travelling 66 pixels.
const Rect BAR{100, 0, 117, 117};

// At position 5 the thumb starts at 17 + 66 * 5 / 10 = 50, so 20 is above it and 99 below it, on
// the trough's last row.
TEST(ListBoxScrollBar, TheThumbTravelsTheTroughAndSplitsItIntoPages) {
  const ListBoxScrollBar top(BAR, 10, 0);
  EXPECT_EQ(top.thumb(), (Rect{100, 17, 117, 34}));
  const ListBoxScrollBar bottom(BAR, 10, 10);
  EXPECT_EQ(bottom.thumb(), (Rect{100, 83, 117, 100}));

  const ListBoxScrollBar middle(BAR, 10, 5);
  using Part = ListBoxScrollBar::Part;
  EXPECT_EQ(middle.hitTest({105, 5}), Part::LineUp);
  EXPECT_EQ(middle.hitTest({105, 110}), Part::LineDown);
  EXPECT_EQ(middle.hitTest({105, 20}), Part::PageUp);
  EXPECT_EQ(middle.hitTest({105, middle.thumb().top}), Part::Thumb);
  EXPECT_EQ(middle.hitTest({105, 99}), Part::PageDown);
  EXPECT_EQ(middle.hitTest({99, 50}), Part::None);
}

// Each position is worth 6.6 pixels, so the thumb top is rounded; mapping back must still give the
// same position. Tops outside the trough clamp to 0 and 10.
TEST(ListBoxScrollBar, DraggingTheThumbMapsBackToEveryPosition) {
  for (int position = 0; position <= 10; ++position) {
    const ListBoxScrollBar bar(BAR, 10, position);
    EXPECT_EQ(bar.positionForThumbTop(bar.thumb().top), position);
  }
  const ListBoxScrollBar bar(BAR, 10, 3);
  EXPECT_EQ(bar.positionForThumbTop(-50), 0);
  EXPECT_EQ(bar.positionForThumbTop(500), 10);
}

// Two 17-pixel arrows need 34 pixels; with 30 they take 15 each and leave no trough.
TEST(ListBoxScrollBar, ABarTooShortForAThumbHasOnlyItsArrows) {
  const ListBoxScrollBar bar({0, 0, 17, 30}, 5, 2);
  EXPECT_EQ(bar.upArrow(), (Rect{0, 0, 17, 15}));
  EXPECT_EQ(bar.downArrow(), (Rect{0, 15, 17, 30}));
  EXPECT_TRUE(bar.thumb().empty());
  EXPECT_EQ(bar.hitTest({5, 20}), ListBoxScrollBar::Part::LineDown);
}

}  // namespace
}  // namespace platform
