/*
 * Runs the parameter edit dialog modally on a headless session and checks how its four fields and
 * the current parameter set feed each other. Each test sets the current parameters, queues input
 * with Then() and only then opens the dialog, whose message loop plays the queue. A script must
 * end by closing the dialog, or the run never returns normally. The return value (1 for OK, 2 for
 * Cancel) and the current set are checked afterwards.
 */
#include "config/edit_parameters.h"

#include <gtest/gtest.h>

#include <string>

#include "config/test_drawing.h"
#include "params/parameter_store.h"
#include "program/program.h"
#include "program/resource_ids.h"
#include "tests/config/config_flow.h"

namespace {

using config_testing::ConfigFlow;
using config_testing::EDIT_CAPTION;
using config_testing::SameSet;
using config_testing::TEST_DRAWING_CAPTION;

// In the order of the values in a ParameterSet, so that index i of a case's entries goes to the
// matching field.
constexpr int FIELDS[] = {IDC_SCALE, IDC_A, IDC_B, IDC_C};

class EditDialog : public ConfigFlow {
 protected:
  // Blocks until the dialog closes, so steps must be queued before the call. The dialog has no
  // owner.
  int RunEditDialog() { return DialogBox(programInstance, MAKEINTRESOURCE(IDD_EDIT_PARAMETERS), 0, DLGEDITPARAMETERS); }
  // Looked up by caption on each call; it gives 0 unless the dialog is open, so it belongs inside
  // queued steps.
  HWND Dialog() const { return Window(EDIT_CAPTION); }
};

TEST_F(EditDialog, ShowsTheCurrentSetAndOkTakesTheTypedValues) {
  SetCurrentParameters(40.0, 1.0, 1.0, 1.0);
  Then([this] {
    ASSERT_NE(Dialog(), 0);
    EXPECT_EQ(Text(Dialog(), IDC_SCALE), "40.000000");
    EXPECT_EQ(Text(Dialog(), IDC_A), "1.000000");
    EXPECT_EQ(Text(Dialog(), IDC_B), "1.000000");
    // Two tabs in a row pass over B, which keeps 1.0; 3e-2 is read as 0.03, and the newline
    // presses OK.
    EXPECT_EQ(Text(Dialog(), IDC_C), "1.000000");
    // The focus is in the scale field, the first tab stop; typing there
    // replaces its selected text.
    session.typeText("25.5\t-0.75\t\t3e-2\n");
  });
  EXPECT_EQ(RunEditDialog(), 1);
  EXPECT_TRUE(SameSet(GetCurrentParameters(), {25.5, -0.75, 1.0, 0.03}));
}

// What each field gives for entries without a plain number.
TEST_F(EditDialog, UnreadableEntriesTakeTheFieldsFallbacks) {
  struct Case {
    const char* entries[4];
    ParameterSet expected;
  };
  // A leading number counts and the rest is dropped: "12abc" gives 12. Without one, scale falls
  // back to 30, A to 10, B and C to 0. A typed 0 is a number and stays 0, while "nan" and the
  // overflowing "1e999" take the fallback.
  const Case cases[] = {
      {{"", "abc", "   ", "12abc"}, {30.0, 10.0, 0.0, 12.0}},
      {{" -1.5e2 ", "", "x1", ""}, {-150.0, 10.0, 0.0, 0.0}},
      {{"0", "-0", "nan", "1e999"}, {0.0, 0.0, 0.0, 0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries[0]);
    // No expected value equals one of these, so a field that was left unread cannot pass by
    // accident.
    SetCurrentParameters(40.0, 1.0, 1.0, 1.0);
    // Capturing c by reference works because the step runs inside RunEditDialog(), within the same
    // iteration.
    Then([this, &c] {
      for (int i = 0; i < 4; ++i) SetText(Dialog(), FIELDS[i], c.entries[i]);
      session.pressKey(VK_RETURN);
    });
    EXPECT_EQ(RunEditDialog(), 1);
    EXPECT_TRUE(SameSet(GetCurrentParameters(), c.expected));
  }
}

TEST_F(EditDialog, CancelLeavesTheCurrentSet) {
  SetCurrentParameters(40.0, 1.0, 1.0, 1.0);
  Then([this] {
    SetText(Dialog(), IDC_SCALE, "99");
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunEditDialog(), 2);
  EXPECT_TRUE(SameSet(GetCurrentParameters(), {40.0, 1.0, 1.0, 1.0}));
}

// The test button draws the typed values at once, owned by the edit dialog,
// which stays open with the user's text; a Cancel afterwards leaves the
// tested values as the current set.
TEST_F(EditDialog, TestDrawingShowsTheTypedValuesAndKeepsTheFields) {
  SetCurrentParameters(40.0, 1.0, 1.0, 1.0);
  Then([this] {
    SetText(Dialog(), IDC_SCALE, "20abc");
    SetText(Dialog(), IDC_C, "");
    Click(Dialog(), IDC_TEST_DRAWING);
  });
  // Runs while both windows are open. Escape here closes the drawing; the one in the next step
  // cancels the edit dialog.
  Then([this] {
    const HWND drawing = Window(TEST_DRAWING_CAPTION);
    ASSERT_NE(drawing, 0);
    EXPECT_EQ(GetWindow(drawing, GW_OWNER), Dialog());
    // "20abc" was read as 20 and the empty C as 0; A and B were not touched.
    EXPECT_TRUE(SameSet(GetCurrentParameters(), {20.0, 1.0, 1.0, 0.0}));
    session.pressKey(VK_ESCAPE);
  });
  Then([this] {
    EXPECT_EQ(Window(TEST_DRAWING_CAPTION), 0);
    EXPECT_EQ(Text(Dialog(), IDC_SCALE), "20abc");
    EXPECT_EQ(Text(Dialog(), IDC_C), "");
    session.pressKey(VK_ESCAPE);
  });
  EXPECT_EQ(RunEditDialog(), 2);
  EXPECT_TRUE(SameSet(GetCurrentParameters(), {20.0, 1.0, 1.0, 0.0}));
}

}  // namespace
