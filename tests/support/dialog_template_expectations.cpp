/*
 * Looks up a dialog template by its id in the program's resources and compares it with an expected
 * one. The frame and font fields come first, then the items pairwise by index, so a reordered
 * control fails even if the set of controls is the same. Scoped traces put the template id and the
 * expected control into the failure messages.
 */
#include "tests/support/dialog_template_expectations.h"

#include <gtest/gtest.h>

namespace template_testing {

namespace {

void ExpectSameItem(const platform::DialogItemTemplate& item, const platform::DialogItemTemplate& want) {
  SCOPED_TRACE(testing::Message() << "control " << want.id << " " << want.text);
  EXPECT_EQ(item.className, want.className);
  EXPECT_EQ(item.id, want.id);
  EXPECT_EQ(item.text, want.text);
  EXPECT_EQ(item.x, want.x);
  EXPECT_EQ(item.y, want.y);
  EXPECT_EQ(item.cx, want.cx);
  EXPECT_EQ(item.cy, want.cy);
  EXPECT_EQ(item.style, want.style);
}

}  // namespace

void ExpectRegisteredTemplate(WORD id, const platform::DialogTemplate& expected) {
  SCOPED_TRACE(testing::Message() << "template " << id);
  const platform::DialogTemplate* dialog = platform::ProgramResources().dialog(id);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption, expected.caption);
  EXPECT_EQ(dialog->style, expected.style);
  EXPECT_EQ(dialog->fontFace, expected.fontFace);
  EXPECT_EQ(dialog->fontPoints, expected.fontPoints);
  EXPECT_EQ(dialog->x, expected.x);
  EXPECT_EQ(dialog->y, expected.y);
  EXPECT_EQ(dialog->cx, expected.cx);
  EXPECT_EQ(dialog->cy, expected.cy);
  // Ends the function on a mismatch, because the loop indexes both lists by the expected count and
  // would run past the end of a shorter dialog->items.
  ASSERT_EQ(dialog->items.size(), expected.items.size());
  for (std::size_t i = 0; i < expected.items.size(); ++i) ExpectSameItem(dialog->items[i], expected.items[i]);
}

}  // namespace template_testing
