// The keyboard interface of dialogs: tab order, Enter and the default push
// button, Esc, the arrows within a group, the first focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_testing {
namespace {

using platform::testing::Modifiers;

constexpr Modifiers SHIFT{true, false, false};

class DialogKeyboard : public DialogFlow {};

// Tab walks the enabled tab stops in template order and wraps; Shift+Tab
// walks back. The disabled edit and the static are passed over.
TEST_F(DialogKeyboard, TabAndShiftTabWalkTheEnabledTabStopsInTemplateOrder) {
  std::vector<int> seen;
  auto record = [&] { seen.push_back(FocusId()); };
  Then(record);
  for (int i = 0; i < 5; ++i) {
    ThenPress(VK_TAB);
    Then(record);
  }
  ThenPress(VK_TAB, SHIFT);
  Then(record);
  ThenPress(VK_TAB, SHIFT);
  Then(record);
  ThenPress(VK_ESCAPE);

  EXPECT_EQ(RunDialog(FORM_DIALOG), IDCANCEL);
  const std::vector<int> expected = {NAME_EDIT,    CHECK_BOX, IDOK,         IDCANCEL,
                                     OTHER_BUTTON, NAME_EDIT, OTHER_BUTTON, IDCANCEL};
  EXPECT_EQ(seen, expected);
}

// WM_INITDIALOG answered TRUE: the first tab stop has the focus with its
// text selected, so that typing replaces it. Tabbing back into the edit
// selects it again.
TEST_F(DialogKeyboard, FirstFocusSelectsTheEditTextSoTypingReplacesIt) {
  std::string afterTyping, afterTabbingBack;
  Then([&] { EXPECT_EQ(FocusId(), NAME_EDIT); });
  ThenType("xy");
  Then([&] { afterTyping = session.windowText(Item(NAME_EDIT)); });
  ThenPress(VK_TAB);
  ThenPress(VK_TAB, SHIFT);
  ThenType("z");
  Then([&] { afterTabbingBack = session.windowText(Item(NAME_EDIT)); });
  ThenPress(VK_RETURN);

  EXPECT_EQ(RunDialog(FORM_DIALOG), IDOK);
  EXPECT_EQ(afterTyping, "xy");
  EXPECT_EQ(afterTabbingBack, "z");
}

// WM_INITDIALOG answered FALSE: the focus stays where the procedure put it.
TEST_F(DialogKeyboard, InitAnsweredFalseKeepsTheFocusTheProcedureChose) {
  recorder.handler = [](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
    if (message != WM_INITDIALOG) return std::nullopt;
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    return FALSE;
  };
  int focus = 0;
  Then([&] { focus = FocusId(); });
  ThenPress(VK_ESCAPE);
  RunDialog(FORM_DIALOG);
  EXPECT_EQ(focus, IDCANCEL);
}

// Enter in an edit presses the default button with a BN_CLICKED command
// from that button; DM_SETDEFID moves the default, heavy frame included.
TEST_F(DialogKeyboard, EnterPressesTheDefaultButtonAndDmSetDefIdMovesIt) {
  HWND okButton = 0;
  Then([&] { okButton = Item(IDOK); });
  ThenPress(VK_RETURN);
  Then([&] {
    EXPECT_EQ(LOWORD(SendMessage(recorder.dialog, DM_GETDEFID, 0, 0)), IDOK);
    SendMessage(recorder.dialog, DM_SETDEFID, OTHER_BUTTON, 0);
    EXPECT_EQ(SendMessage(recorder.dialog, DM_GETDEFID, 0, 0), MAKELONG(OTHER_BUTTON, DC_HASDEFID));
    EXPECT_TRUE(IsDefaultStyle(OTHER_BUTTON));
    EXPECT_FALSE(IsDefaultStyle(IDOK));
  });
  ThenPress(VK_RETURN);
  ThenPress(VK_ESCAPE);
  recorder.handler = [](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
    if (message == WM_COMMAND && wParam == IDOK) return TRUE;  // OK does not end this dialog
    return std::nullopt;
  };

  EXPECT_EQ(RunDialog(FORM_DIALOG), IDCANCEL);
  const std::vector<Command> clicks = recorder.clicks();
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(clicks[0].id, IDOK);
  EXPECT_EQ(clicks[0].control, okButton);
  EXPECT_EQ(clicks[1].id, OTHER_BUTTON);
  EXPECT_EQ(clicks[2].id, IDCANCEL);
}

// The push button with the focus is the default one and Enter presses it;
// when the focus goes to a control that is no push button, the DM_SETDEFID
// button is the default again.
TEST_F(DialogKeyboard, TheDefaultPushButtonFollowsTheFocus) {
  ThenPress(VK_TAB);  // check box
  ThenPress(VK_TAB);  // OK
  ThenPress(VK_TAB);  // Cancel
  Then([&] {
    EXPECT_TRUE(IsDefaultStyle(IDCANCEL));
    EXPECT_FALSE(IsDefaultStyle(IDOK));
  });
  ThenPress(VK_TAB);  // Other
  Then([&] {
    EXPECT_TRUE(IsDefaultStyle(OTHER_BUTTON));
    EXPECT_FALSE(IsDefaultStyle(IDCANCEL));
  });
  ThenPress(VK_TAB);  // the edit
  Then([&] {
    EXPECT_TRUE(IsDefaultStyle(IDOK));
    EXPECT_FALSE(IsDefaultStyle(OTHER_BUTTON));
  });
  ThenPress(VK_TAB, SHIFT);  // Other again
  ThenPress(VK_TAB, SHIFT);  // Cancel
  ThenPress(VK_RETURN);

  EXPECT_EQ(RunDialog(FORM_DIALOG), IDCANCEL);
  const std::vector<Command> clicks = recorder.clicks();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].id, IDCANCEL);
}

// Esc sends IDCANCEL from the Cancel button, or from no control when the
// dialog has none; so does the desktop's close button, through WM_CLOSE.
TEST_F(DialogKeyboard, EscAndCloseSendIdCancelWithOrWithoutACancelButton) {
  HWND cancelButton = 0;
  Then([&] { cancelButton = Item(IDCANCEL); });
  ThenPress(VK_ESCAPE);
  EXPECT_EQ(RunDialog(FORM_DIALOG), IDCANCEL);
  std::vector<Command> clicks = recorder.clicks();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].control, cancelButton);

  for (bool useClose : {false, true}) {
    recorder.commands.clear();
    Then([&] {
      if (useClose) {
        session.requestClose(recorder.dialog);
      } else {
        session.pressKey(VK_ESCAPE);
      }
    });
    EXPECT_EQ(RunDialog(NOTICE_DIALOG), IDCANCEL);
    clicks = recorder.clicks();
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].id, IDCANCEL);
    EXPECT_EQ(clicks[0].control, 0);
  }
}

// The arrows go to a list box, which wants them; Enter with the focus in
// the list presses the template's default button, which is not OK.
TEST_F(DialogKeyboard, EnterInAListBoxPressesTheDefaultButton) {
  LRESULT selection = -1;
  Then([&] {
    HWND list = Item(LIST_BOX);
    for (const char* line : {"one", "two", "three"}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    SendMessage(list, LB_SETCURSEL, 0, 0);
    EXPECT_EQ(FocusId(), LIST_BOX);
  });
  ThenPress(VK_DOWN);
  Then([&] {
    selection = SendMessage(Item(LIST_BOX), LB_GETCURSEL, 0, 0);
    EXPECT_EQ(FocusId(), LIST_BOX);
  });
  ThenPress(VK_RETURN);
  ThenPress(VK_ESCAPE);

  EXPECT_EQ(RunDialog(LIST_DIALOG), IDCANCEL);
  EXPECT_EQ(selection, 1);
  const std::vector<Command> clicks = recorder.clicks();
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0].id, TEST_BUTTON);
}

// A disabled default button is not pressed by Enter nor by a click; a
// disabled control cannot be tabbed to or clicked into.
TEST_F(DialogKeyboard, DisabledControlsIgnoreKeysAndClicks) {
  Then([&] { EnableWindow(Item(IDOK), FALSE); });
  ThenPress(VK_RETURN);
  Then([&] { session.clickControl(Item(IDOK)); });
  Then([&] { session.clickControl(Item(DISABLED_EDIT)); });
  ThenType("q");
  Then([&] {
    EXPECT_EQ(session.windowText(Item(DISABLED_EDIT)), "");
    EXPECT_EQ(session.windowText(Item(NAME_EDIT)), "q");
  });
  ThenPress(VK_ESCAPE);

  EXPECT_EQ(RunDialog(FORM_DIALOG), IDCANCEL);
  const std::vector<Command> clicks = recorder.clicks();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].id, IDCANCEL);
}

// The arrows move within the group of push buttons and wrap there; they do
// not leave it for the controls before the group.
TEST_F(DialogKeyboard, ArrowsMoveWithinTheGroup) {
  std::vector<int> seen;
  auto record = [&] { seen.push_back(FocusId()); };
  ThenPress(VK_TAB);
  ThenPress(VK_TAB);  // OK, the first of its group
  for (WORD key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) {
    ThenPress(key);
    Then(record);
  }
  ThenPress(VK_ESCAPE);

  RunDialog(FORM_DIALOG);
  EXPECT_EQ(seen, (std::vector<int>{IDCANCEL, OTHER_BUTTON, IDOK, OTHER_BUTTON}));
}

// WM_NEXTDLGCTL with lParam 1 focuses the window in wParam; with lParam 0
// it moves to the next or previous tab stop.
TEST_F(DialogKeyboard, NextDlgCtlFocusesAWindowOrTheNextTabStop) {
  std::vector<int> seen;
  Then([&] {
    SendMessage(recorder.dialog, WM_NEXTDLGCTL, Item(OTHER_BUTTON), 1);
    seen.push_back(FocusId());
    SendMessage(recorder.dialog, WM_NEXTDLGCTL, 0, 0);
    seen.push_back(FocusId());
    SendMessage(recorder.dialog, WM_NEXTDLGCTL, 1, 0);
    seen.push_back(FocusId());
  });
  ThenPress(VK_ESCAPE);

  RunDialog(FORM_DIALOG);
  EXPECT_EQ(seen, (std::vector<int>{OTHER_BUTTON, NAME_EDIT, OTHER_BUTTON}));
}

}  // namespace
}  // namespace dialog_testing
