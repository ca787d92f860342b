// The protected saver: the prompt that input brings up, what its answers do
// to the saver behind it, and the guard against a second prompt.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/pattern_schedule.h"
#include "password/prompt.h"
#include "program/resource_ids.h"
#include "shell/saver_window.h"
#include "tests/shell/saver_flow.h"

namespace {

using saver_testing::SaverFlow;

class Dismissal : public SaverFlow {
 protected:
  // Opens the prompt with a key press.
  void ThenPressKeyForPrompt(std::uint32_t afterMs = 20) {
    session.then([this] { session.pressKey(VK_SPACE); }, afterMs);
  }
  // Records, once the prompt is gone, whether the saver runs on with the focus.
  void ThenExpectSaverGoesOn() {
    session.then(
        [this] {
          EXPECT_TRUE(SaverRunning());
          EXPECT_EQ(DialogCount(), 0);
          EXPECT_EQ(session.focusWindow(), saverWindow);
          EXPECT_EQ(session.activeWindow(), saverWindow);
          EXPECT_EQ(session.backend().activatedWindow(), saverWindow) << "the desktop's focus is back on the saver";
          EXPECT_EQ(promptActive, 0);
          saverWentOn = true;
        },
        50);
  }
  bool saverWentOn = false;
};

struct EntryCase {
  const char* name;
  const char* stored;  // null: protection on without a stored password
  const char* typed;
  bool accepted;
};

void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class PasswordEntry : public Dismissal, public ::testing::WithParamInterface<EntryCase> {};

// The right password, in any letter case, ends the saver. Anything else
// brings up the notice with the stop icon, and after its OK the saver goes
// on drawing with the focus.
TEST_P(PasswordEntry, RightPasswordClosesWrongOneShowsTheNotice) {
  const EntryCase& c = GetParam();
  Protect(c.stored);
  ThenPressKeyForPrompt();
  session.then(
      [this, &c] {
        ASSERT_NE(PasswordDialog(), 0);
        session.typeText(std::string(c.typed) + "\n");
      },
      50);
  bool noticeSeen = false;
  if (!c.accepted) {
    session.then(
        [this, &noticeSeen] {
          ASSERT_EQ(DialogCount(), 2);
          const HWND notice = session.activeWindow();
          EXPECT_EQ(session.windowTextUtf8(notice), "ケルミナの壁紙");
          EXPECT_EQ(static_cast<HICON>(SendDlgItemMessage(notice, IDC_ICON, STM_GETICON, 0, 0)), LoadIcon(0, IDI_HAND));
          EXPECT_EQ(noticeOpen, 1);
          noticeSeen = true;
          session.pressKey(VK_RETURN);
        },
        50);
    ThenExpectSaverGoesOn();
    ThenEndSaver();
  }
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_EQ(noticeSeen, !c.accepted);
  EXPECT_EQ(saverWentOn, !c.accepted);
  EXPECT_EQ(noticeOpen, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, PasswordEntry,
                         ::testing::Values(EntryCase{"SameCase", "Kelmina", "Kelmina", true},
                                           EntryCase{"LowerCase", "Kelmina", "kelmina", true},
                                           EntryCase{"UpperCase", "Kelmina", "KELMINA", true},
                                           EntryCase{"Shorter", "Kelmina", "Kelmin", false},
                                           EntryCase{"Longer", "Kelmina", "Kelminas", false},
                                           EntryCase{"EmptyEntry", "Kelmina", "", false},
                                           EntryCase{"NoneStoredEmptyEntry", nullptr, "", true},
                                           EntryCase{"NoneStoredAnyEntry", nullptr, "x", false}),
                         [](const ::testing::TestParamInfo<EntryCase>& param) {
                           return std::string(param.param.name);
                         });

// Cancel and Esc refuse at once: no notice, and the saver goes on.
TEST_F(Dismissal, CancelAndEscapeKeepTheSaverRunning) {
  for (const bool byEscape : {true, false}) {
    SCOPED_TRACE(byEscape ? "Esc" : "Cancel");
    PrepareAnotherRun();
    saverWentOn = false;
    Protect("Kelmina");
    ThenPressKeyForPrompt();
    session.then(
        [this, byEscape] {
          const HWND prompt = PasswordDialog();
          ASSERT_NE(prompt, 0);
          const platform::WindowPolicy& policy = session.backend().window(prompt)->policy;
          EXPECT_EQ(policy.layer, platform::StackingLayer::AboveAll) << "in front of the saver";
          EXPECT_EQ(policy.grab, platform::InputGrab::Keyboard);
          EXPECT_EQ(policy.modalFor, saverWindow);
          EXPECT_TRUE(policy.dialog);
          session.typeText("Kelmina");
          if (byEscape) {
            session.pressKey(VK_ESCAPE);
          } else {
            session.clickControl(GetDlgItem(prompt, IDCANCEL));
          }
        },
        50);
    ThenExpectSaverGoesOn();
    ThenEndSaver();
    EXPECT_EQ(RunSaver(), 0);
    EXPECT_TRUE(saverWentOn);
  }
}

// While the prompt is up, input that reaches the saver window is swallowed
// (answered 0) and opens no second prompt.
TEST_F(Dismissal, InputWhileThePromptIsUpOpensNoSecondPrompt) {
  Protect("Kelmina");
  ThenPressKeyForPrompt();
  session.then(
      [this] {
        ASSERT_EQ(DialogCount(), 1);
        EXPECT_EQ(SendMessage(saverWindow, WM_KEYDOWN, 'A', 0), 0);
        EXPECT_EQ(SendMessage(saverWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0), 0);
        PostMessage(saverWindow, WM_SYSKEYDOWN, 'A', 0);
        session.mouseMove(START_X + 50, START_Y + 50);
      },
      50);
  session.then(
      [this] {
        EXPECT_EQ(DialogCount(), 1);
        session.typeText("kelmina\n");
      },
      50);
  EXPECT_EQ(RunSaver(), 0);
}

// A refusal that came from a movement drops the anchor: the next movement
// only records a new one. A refusal that came from a key keeps the anchor,
// so a movement far enough from it prompts again.
TEST_F(Dismissal, RefusalFromAMoveReanchorsFromAKeyDoesNot) {
  Protect("Kelmina");
  session.then([this] { session.mouseMove(START_X, START_Y); }, 20);
  // From a movement.
  session.then([this] { session.mouseMove(START_X + 10, START_Y + 10); }, 20);
  session.then(
      [this] {
        ASSERT_EQ(DialogCount(), 1);
        session.pressKey(VK_ESCAPE);
      },
      50);
  // 22 pixels from the old anchor, yet only a new anchor.
  session.then([this] { session.mouseMove(START_X + 11, START_Y + 11); }, 50);
  session.then(
      [this] {
        EXPECT_EQ(DialogCount(), 0);
        // From a key: the anchor at (111, 111) stays.
        session.pressKey(VK_SPACE);
      },
      50);
  session.then(
      [this] {
        ASSERT_EQ(DialogCount(), 1);
        session.pressKey(VK_ESCAPE);
      },
      50);
  // 4 pixels from the kept anchor.
  session.then([this] { session.mouseMove(START_X + 13, START_Y + 13); }, 50);
  session.then(
      [this] {
        EXPECT_EQ(DialogCount(), 1);
        session.typeText("Kelmina\n");
      },
      50);
  EXPECT_EQ(RunSaver(), 0);
}

// The pointer is hidden over the saver from its start, shows over the prompt
// that opens under it, and is hidden again once the prompt has gone.
TEST_F(Dismissal, PointerShowsOnlyOverThePrompt) {
  Protect("Kelmina");
  session.then([this] {
    EXPECT_FALSE(session.backend().cursorVisible());
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
    session.pressKey(VK_SPACE);
  });
  session.then(
      [this] {
        ASSERT_EQ(DialogCount(), 1);
        EXPECT_TRUE(session.backend().cursorVisible());
        session.pressKey(VK_ESCAPE);
      },
      50);
  session.then([this] { EXPECT_FALSE(session.backend().cursorVisible()); }, 50);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
}

// The drawing timer is not stopped: the pattern goes on being drawn behind the prompt.
TEST_F(Dismissal, SaverGoesOnDrawingBehindThePrompt) {
  Protect("Kelmina");
  ThenPressKeyForPrompt(500);
  LONG pointsWhenOpened = 0;
  session.then(
      [this, &pointsWhenOpened] {
        ASSERT_EQ(DialogCount(), 1);
        pointsWhenOpened = scheduleState.patternCounter;
      },
      20);
  session.then(
      [this, &pointsWhenOpened] {
        EXPECT_GT(scheduleState.patternCounter, pointsWhenOpened + 80 * 10);
        session.pressKey(VK_ESCAPE);
      },
      1000);
  ThenExpectSaverGoesOn();
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
}

// F1 in the prompt is caught by the help key; the prompt does not answer the
// help message, so nothing visible happens and the prompt works on.
TEST_F(Dismissal, HelpKeyInThePromptDoesNothingVisible) {
  Protect("Kelmina");
  ThenPressKeyForPrompt();
  HWND prompt = 0;
  session.then(
      [this, &prompt] {
        prompt = PasswordDialog();
        ASSERT_NE(prompt, 0);
        session.typeText("Kel");
        session.pressKey(VK_F1);
      },
      50);
  session.then(
      [this, &prompt] {
        EXPECT_EQ(DialogCount(), 1);
        EXPECT_EQ(session.activeWindow(), prompt);
        EXPECT_EQ(session.focusWindow(), GetDlgItem(prompt, IDC_PASSWORD));
        EXPECT_EQ(GetWindowTextLength(GetDlgItem(prompt, IDC_PASSWORD)), 3);
        session.typeText("mina\n");
      },
      50);
  EXPECT_EQ(RunSaver(), 0);
}

}  // namespace
