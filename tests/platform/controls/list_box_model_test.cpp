/*
 * Checks the list box's bookkeeping with no window involved: where the selection and the top line
 * end up as lines are added, removed and scrolled. The tests build fresh models, so none depends
 * on another.
 */
#include "platform/controls/list_box_model.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// The text of a line is its starting index, so after inserts and removals a test can still tell
// which line it is looking at.
ListBoxModel Numbered(int lines, int visible) {
  ListBoxModel model;
  model.setVisibleLines(visible);
  for (int i = 0; i < lines; ++i) model.insert(ListBoxModel::NONE, std::to_string(i));
  return model;
}

TEST(ListBoxModel, TheSelectionFollowsItsLineThroughInsertsAndRemovals) {
  ListBoxModel model = Numbered(4, 10);
  model.select(2);
  model.insert(0, "new");
  EXPECT_EQ(model.selection(), 3);
  EXPECT_EQ(model.line(3), "2");
  model.insert(4, "after");
  EXPECT_EQ(model.selection(), 3);
  model.remove(1);
  EXPECT_EQ(model.selection(), 2);
  EXPECT_EQ(model.line(2), "2");
  model.remove(2);
  EXPECT_EQ(model.selection(), ListBoxModel::NONE);
}

TEST(ListBoxModel, MovementKeysClampToTheLinesAndScrollTheSelectionIntoView) {
  struct Case {
    int from;
    ListBoxModel::Move move;
    int wantSelection;
    int wantTop;
  };
  // 20 lines, 5 shown, so a page is 4 lines; the top starts at 0.
  const Case cases[] = {
      {0, ListBoxModel::Move::LineUp, 0, 0},
      {4, ListBoxModel::Move::LineDown, 5, 1},
      {2, ListBoxModel::Move::PageDown, 6, 2},
      {18, ListBoxModel::Move::PageDown, 19, 15},
      {3, ListBoxModel::Move::PageUp, 0, 0},
      {0, ListBoxModel::Move::Last, 19, 15},
      {ListBoxModel::NONE, ListBoxModel::Move::LineDown, 0, 0},
  };
  for (const Case& c : cases) {
    ListBoxModel model = Numbered(20, 5);
    model.select(c.from);
    model.setTopIndex(0);
    model.moveSelection(c.move);
    EXPECT_EQ(model.selection(), c.wantSelection) << "from " << c.from;
    EXPECT_EQ(model.topIndex(), c.wantTop) << "from " << c.from;
  }
}

TEST(ListBoxModel, TheTopLineStaysWhereTheLastLinesFillTheWindow) {
  ListBoxModel model = Numbered(10, 4);
  // The last possible top is 10 - 4 = 6, then 8 - 4 = 4 after the two removals, and 0 once all
  // lines fit.
  model.setTopIndex(99);
  EXPECT_EQ(model.topIndex(), 6);
  model.remove(9);
  model.remove(8);
  EXPECT_EQ(model.topIndex(), 4);
  model.setVisibleLines(20);
  EXPECT_EQ(model.topIndex(), 0);
  EXPECT_FALSE(model.needsScrolling());
}

TEST(ListBoxModel, SortedLinesGoAfterTheirEqualsWithoutRegardToCase) {
  ListBoxModel model;
  for (const char* line : {"apple", "Cherry", "banana", "APPLE"}) model.insert(model.sortedPosition(line), line);
  ASSERT_EQ(model.count(), 4);
  EXPECT_EQ(model.line(0), "apple");
  EXPECT_EQ(model.line(1), "APPLE");
  EXPECT_EQ(model.line(2), "banana");
  EXPECT_EQ(model.line(3), "Cherry");
}

}  // namespace
}  // namespace platform
