// The activation protocol, and focus.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::EventKind;
using platform::InputEvent;
using platform::testing::HeadlessSession;
using user_testing::MakeChild;
using user_testing::MakePopup;
using user_testing::MessageLog;

// Gives each test its own session and message log. The session is declared first, so it exists
// before the log is made and is destroyed after it.
class Activation : public ::testing::Test {
 protected:
  HeadlessSession session;
  MessageLog log;

  // Plays the desktop's part: queues an activation event for the window and pumps until nothing is
  // left, so its effects can be checked as soon as this returns.
  void desktop(EventKind kind, HWND window) {
    InputEvent event;
    event.kind = kind;
    event.window = window;
    session.queueEvent(event);
    session.pumpUntilIdle();
  }
};

TEST_F(Activation, ShowingAWindowActivatesItAndTheOtherLearnsOfIt) {
  const HWND first = MakePopup(0, 0, 100, 100);
  ASSERT_EQ(GetActiveWindow(), first);
  // Drops what creating the first window logged, so that exactly the four messages of the change
  // remain.
  log.clear();
  const HWND second = MakePopup(50, 50, 100, 100);
  EXPECT_EQ(GetActiveWindow(), second);
  EXPECT_EQ(session.backend().activatedWindow(), second);
  // The old window hears first, with WM_NCACTIVATE FALSE and then WM_ACTIVATE WA_INACTIVE; only
  // then does the new one get TRUE and WA_ACTIVE. The low word of lParam in each WM_ACTIVATE names
  // the other window.
  const auto sequence = log.of({WM_NCACTIVATE, WM_ACTIVATE});
  ASSERT_EQ(sequence.size(), 4u);
  EXPECT_EQ(sequence[0].window, first);
  EXPECT_EQ(sequence[0].message, WM_NCACTIVATE);
  EXPECT_EQ(sequence[0].wParam, FALSE);
  EXPECT_EQ(sequence[1].message, WM_ACTIVATE);
  EXPECT_EQ(sequence[1].wParam, WA_INACTIVE);
  EXPECT_EQ(LOWORD(sequence[1].lParam), second);
  EXPECT_EQ(sequence[2].window, second);
  EXPECT_EQ(sequence[2].wParam, TRUE);
  EXPECT_EQ(sequence[3].wParam, WA_ACTIVE);
  EXPECT_EQ(LOWORD(sequence[3].lParam), first);
  EXPECT_EQ(session.topLevelWindows().front(), second);
}

// A window that answers 0 to WM_NCACTIVATE (wParam 0) keeps the activation
// and stays in front, whether the program or the desktop asks.
TEST_F(Activation, DecliningToBeShownInactiveKeepsTheActivation) {
  const HWND keeper = MakePopup(0, 0, 100, 100);
  // Only the keeper's WM_NCACTIVATE with wParam 0 is answered with 0; for all else the function
  // gives no answer.
  log.answer = [&](HWND window, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (window == keeper && message == WM_NCACTIVATE && wParam == 0) return 0;
    return std::nullopt;
  };
  const HWND other = MakePopup(50, 50, 100, 100);
  EXPECT_EQ(GetActiveWindow(), keeper);
  EXPECT_EQ(session.topLevelWindows().front(), keeper);
  // A refused change returns 0. Once the answer is removed below, the same call succeeds and
  // returns the window that was active before.
  EXPECT_EQ(SetActiveWindow(other), 0);
  EXPECT_EQ(GetActiveWindow(), keeper);

  desktop(EventKind::Activated, other);
  EXPECT_EQ(GetActiveWindow(), keeper);
  desktop(EventKind::Deactivated, keeper);
  EXPECT_EQ(GetActiveWindow(), keeper);
  // The desktop had taken the activation away, so the backend must have been asked to give it back
  // to the keeper.
  EXPECT_EQ(session.backend().activatedWindow(), keeper);
  // Having declined, the keeper must not be told through WM_ACTIVATE that it became inactive.
  for (const auto& activate : log.of({WM_ACTIVATE}, keeper)) EXPECT_NE(activate.wParam, WA_INACTIVE);

  log.answer = nullptr;
  EXPECT_EQ(SetActiveWindow(other), keeper);
  EXPECT_EQ(GetActiveWindow(), other);
}

// The program as a whole gains and loses the activation with WM_ACTIVATEAPP.
TEST_F(Activation, TheDesktopTakingTheActivationAwayDeactivatesTheProgram) {
  const HWND window = MakePopup(0, 0, 100, 100);
  const HWND child = MakeChild(window, 1, 0, 0, 10, 10);
  // With the focus on a child, the test can see that losing the activation also takes the focus
  // away.
  SetFocus(child);
  log.clear();
  desktop(EventKind::Deactivated, window);
  EXPECT_EQ(GetActiveWindow(), 0);
  EXPECT_EQ(GetFocus(), 0);
  // On the way out WM_ACTIVATEAPP comes last, after the window has lost both activation and focus.
  // On the way back, below, it comes first.
  EXPECT_EQ(log.numbers({WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_ACTIVATEAPP}),
            (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS, WM_ACTIVATEAPP}));
  EXPECT_EQ(log.of({WM_ACTIVATEAPP}).back().wParam, FALSE);

  log.clear();
  desktop(EventKind::Activated, window);
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(log.numbers({WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE}),
            (std::vector<UINT>{WM_ACTIVATEAPP, WM_NCACTIVATE, WM_ACTIVATE}));
  EXPECT_EQ(GetFocus(), window);  // DefWindowProc focuses the window it activates
}

TEST_F(Activation, FocusMovesWithKillFocusThenSetFocus) {
  const HWND window = MakePopup(0, 0, 100, 100);
  const HWND a = MakeChild(window, 1, 0, 0, 10, 10);
  const HWND b = MakeChild(window, 2, 20, 0, 10, 10);
  SetFocus(a);
  log.clear();
  // SetFocus returns the window that had the focus. In the messages, wParam names the other side:
  // the loser is told who gains it, and the gainer who lost it.
  EXPECT_EQ(SetFocus(b), a);
  const auto sequence = log.of({WM_KILLFOCUS, WM_SETFOCUS});
  ASSERT_EQ(sequence.size(), 2u);
  EXPECT_EQ(sequence[0].window, a);
  EXPECT_EQ(sequence[0].wParam, b);
  EXPECT_EQ(sequence[1].window, b);
  EXPECT_EQ(sequence[1].wParam, a);
  EXPECT_EQ(GetFocus(), b);
}

TEST_F(Activation, FocusingAWindowActivatesItsTopLevelWindow) {
  const HWND first = MakePopup(0, 0, 100, 100);
  const HWND child = MakeChild(first, 1, 0, 0, 10, 10);
  // The new popup takes the activation, so focusing the child has to bring its top-level window
  // back.
  MakePopup(50, 50, 100, 100);
  SetFocus(child);
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetFocus(), child);
}

// Destroying the active window hands the activation to its owner.
TEST_F(Activation, DestroyingTheActiveWindowActivatesItsOwner) {
  const HWND owner = MakePopup(0, 0, 100, 100);
  // Made after the owner and so active more recently, this window shows that ownership decides who
  // comes next and not recent use.
  const HWND other = MakePopup(200, 0, 100, 100);
  const HWND owned = MakePopup(20, 20, 50, 50, owner);
  ASSERT_EQ(GetActiveWindow(), owned);
  DestroyWindow(owned);
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_EQ(session.backend().activatedWindow(), owner) << "the desktop's focus goes back to the owner";
  // This window has no owner itself, so the activation goes to the one popup left.
  DestroyWindow(owner);
  EXPECT_EQ(GetActiveWindow(), other);
  EXPECT_EQ(session.backend().activatedWindow(), other);
}

// A click on a disabled window that owns a modal dialog activates the dialog
// and goes no further.
TEST_F(Activation, ClickOnADisabledOwnerActivatesItsDialog) {
  const HWND owner = MakePopup(0, 0, 300, 300);
  const HWND dialog = MakePopup(50, 50, 100, 100, owner);
  EnableWindow(owner, FALSE);
  // Takes the activation away from the dialog, so that the click has a change to make.
  const HWND other = MakePopup(400, 0, 100, 100);
  ASSERT_EQ(GetActiveWindow(), other);
  log.clear();
  // The point (10, 10) lies in the owner but outside the dialog, which starts at (50, 50).
  session.click(10, 10);
  session.pumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(log.of({WM_ACTIVATE}, dialog).back().wParam, WA_CLICKACTIVE);
  EXPECT_TRUE(log.of({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_SETCURSOR}, owner).empty());

  // The same must hold without a click: when the desktop activates the disabled owner, the dialog
  // gets the activation.
  desktop(EventKind::Activated, other);
  desktop(EventKind::Activated, owner);
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(session.backend().activatedWindow(), dialog);

  // The desktop focusing the owner while its dialog is active gives the focus back to the dialog.
  session.backend().activateWindow(owner);
  desktop(EventKind::Activated, owner);
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(session.backend().activatedWindow(), dialog);
}

TEST_F(Activation, ClickingAnInactiveWindowActivatesItThenDeliversTheClick) {
  const HWND first = MakePopup(0, 0, 100, 100);
  MakePopup(200, 0, 100, 100);
  log.clear();
  // The second popup starts at x = 200, so this point hits only the first, inactive one.
  session.click(10, 10);
  session.pumpUntilIdle();
  EXPECT_EQ(GetActiveWindow(), first);
  // The activation comes before the button messages, so the window is already active when it
  // handles the click, and the click is not swallowed.
  EXPECT_EQ(log.numbers({WM_ACTIVATE, WM_LBUTTONDOWN, WM_LBUTTONUP}, first),
            (std::vector<UINT>{WM_ACTIVATE, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(log.of({WM_ACTIVATE}, first).front().wParam, WA_CLICKACTIVE);
}

}  // namespace
