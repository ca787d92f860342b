// WinHelp: topics of the program's help files in the layer's help window.
#include <gtest/gtest.h>

#include "platform/core/cp932.h"
#include "platform/help/help_window.h"
#include "tests/platform/dialogs/dialog_fixture.h"

namespace dialog_testing {
namespace {

constexpr DWORD FIRST_TOPIC = 9000;
constexpr DWORD SECOND_TOPIC = 9001;

// Both topics go under one lower-case file name, so the tests can move between topics without
// changing files.
class WinHelpFlow : public DialogFlow {
 protected:
  WinHelpFlow() {
    platform::ProgramResources().addHelpTopic("control.hlp", FIRST_TOPIC, {"パスワード", "最初の説明です。"});
    platform::ProgramResources().addHelpTopic("control.hlp", SECOND_TOPIC, {"Second", "More text."});
  }
};

TEST_F(WinHelpFlow, ContextOpensTheTopicAndQuitClosesIt) {
  // The file was registered in lower case, so this call also checks that its name is matched
  // without regard to case.
  EXPECT_EQ(WinHelp(0, "CONTROL.HLP", HELP_CONTEXT, FIRST_TOPIC), TRUE);
  HWND help = platform::HelpWindow();
  ASSERT_NE(help, 0);
  EXPECT_EQ(session.windowTextUtf8(help), "パスワード");
  EXPECT_EQ(GetActiveWindow(), help);

  // A second topic reuses the open window: the handle stays the same and just the title changes.
  EXPECT_EQ(WinHelp(0, "control.hlp", HELP_CONTEXT, SECOND_TOPIC), TRUE);
  EXPECT_EQ(platform::HelpWindow(), help);
  EXPECT_EQ(session.windowTextUtf8(help), "Second");

  EXPECT_EQ(WinHelp(0, "control.hlp", HELP_QUIT, 0), TRUE);
  EXPECT_FALSE(IsWindow(help));
  EXPECT_EQ(platform::HelpWindow(), 0);
  // Quitting with no help window open still counts as success.
  EXPECT_EQ(WinHelp(0, "control.hlp", HELP_QUIT, 0), TRUE);
}

// An unknown file, an unknown topic and a null name fail alike, and none of them may leave a
// window behind.
TEST_F(WinHelpFlow, MissingFileOrTopicGivesFalse) {
  EXPECT_EQ(WinHelp(0, "other.hlp", HELP_CONTEXT, FIRST_TOPIC), FALSE);
  EXPECT_EQ(WinHelp(0, "control.hlp", HELP_CONTEXT, 1234), FALSE);
  EXPECT_EQ(WinHelp(0, nullptr, HELP_CONTEXT, FIRST_TOPIC), FALSE);
  EXPECT_EQ(platform::HelpWindow(), 0);
}

// Opened from a modal dialog, the help window is not disabled by the
// dialog's modality, and its close button works while the dialog runs.
TEST_F(WinHelpFlow, HelpFromAModalDialogStaysUsable) {
  HWND help = 0;
  bool enabledDuringDialog = false;
  // The queued steps run inside the modal loop of RunDialog below, which is why their results
  // travel out through captured variables.
  Then([&] {
    EXPECT_EQ(WinHelp(recorder.dialog, "control.hlp", HELP_CONTEXT, FIRST_TOPIC), TRUE);
    help = platform::HelpWindow();
    enabledDuringDialog = IsWindowEnabled(help);
    session.clickControl(GetDlgItem(help, IDCANCEL));
  });
  Then([&] { EXPECT_FALSE(IsWindow(help)); });
  // The dialog must be active again, or Escape would not reach it and RunDialog would not return
  // IDCANCEL.
  Then([&] { SetActiveWindow(recorder.dialog); });
  ThenPress(VK_ESCAPE);
  EXPECT_EQ(RunDialog(SMALL_DIALOG), IDCANCEL);
  // Had the queued step not run, these would still hold their initial 0 and false.
  EXPECT_NE(help, 0);
  EXPECT_TRUE(enabledDuringDialog);
}

}  // namespace
}  // namespace dialog_testing
