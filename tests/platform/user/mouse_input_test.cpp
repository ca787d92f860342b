// Mouse input as messages.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::MouseButton;
using platform::testing::HeadlessSession;
using user_testing::MakeChild;
using user_testing::MakePopup;
using user_testing::MessageLog;

// Moves, hit tests and cursor messages are left out, so tests can compare exact button sequences.
constexpr std::initializer_list<UINT> BUTTONS = {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                                                 WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};

// Member order matters: the log registers the class that MakePopup needs, and on teardown it goes
// before the session. The popup has its origin at screen (100, 100), so a screen point of (110,
// 110) is (10, 10) in its client area.
class MouseInput : public ::testing::Test {
 protected:
  HeadlessSession session;
  MessageLog log;
  HWND window = MakePopup(100, 100, 200, 200);
};

// Double clicks only for classes that ask for them; others get a second
// button-down.
TEST_F(MouseInput, DoubleClicksOnlyForClassesWithDoubleClicks) {
  const HWND plain = MakeChild(window, 1, 0, 0, 50, 50);
  const HWND wanting = MakeChild(window, 2, 100, 0, 50, 50, WS_VISIBLE, MessageLog::DOUBLE_CLICK_CLASS_NAME);
  // Screen x 110 falls in the plain child (100 to 149), x 210 in the other one (200 to 249).
  session.doubleClick(110, 110);
  session.doubleClick(210, 110);
  session.pumpUntilIdle();
  EXPECT_EQ(log.numbers(BUTTONS, plain),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(log.numbers(BUTTONS, wanting),
            (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

// The frontmost child under the pointer gets the message, in its client
// coordinates, with the buttons and keys held.
TEST_F(MouseInput, GoesToTheChildUnderThePointerInItsCoordinates) {
  const HWND outer = MakeChild(window, 1, 20, 30, 100, 100);
  const HWND inner = MakeChild(outer, 2, 10, 10, 20, 20);
  session.buttonDown(135, 145, MouseButton::Right);
  session.mouseMove(136, 146);
  session.buttonUp(136, 146, MouseButton::Right);
  // The outer child starts at screen (120, 130), so this click lands on the popup itself.
  session.click(105, 105);
  session.pumpUntilIdle();
  const auto messages = log.of({WM_RBUTTONDOWN, WM_MOUSEMOVE, WM_RBUTTONUP}, inner);
  ASSERT_EQ(messages.size(), 3u);
  // The inner child's origin is 100+20+10 = 130 across and 100+30+10 = 140 down, so screen (135,
  // 145) becomes (5, 5).
  EXPECT_EQ(messages[0].lParam, MAKELONG(5, 5));
  EXPECT_EQ(messages[0].wParam, MK_RBUTTON);
  EXPECT_EQ(messages[1].lParam, MAKELONG(6, 6));
  EXPECT_EQ(messages[1].wParam, MK_RBUTTON);
  // The key state is the one after the event: a button-down includes its own button, a button-up
  // no longer does.
  EXPECT_EQ(messages[2].wParam, 0);
  EXPECT_EQ(log.numbers(BUTTONS, window), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
  EXPECT_EQ(log.of({WM_LBUTTONDOWN}, window)[0].wParam, MK_LBUTTON);
}

// Disabled children let the mouse through to what lies below; a disabled
// top-level window gets nothing.
TEST_F(MouseInput, DisabledWindowsGetNoMouseInput) {
  const HWND child = MakeChild(window, 1, 0, 0, 50, 50, WS_VISIBLE | WS_DISABLED);
  session.click(110, 110);
  session.pumpUntilIdle();
  EXPECT_TRUE(log.of(BUTTONS, child).empty());
  EXPECT_EQ(log.of({WM_LBUTTONDOWN}, window).size(), 1u);

  // Drops the first click, which the popup did receive, so that the check below sees only what
  // follows the disabling.
  log.clear();
  EnableWindow(window, FALSE);
  session.click(110, 110);
  session.mouseMove(120, 120);
  session.pumpUntilIdle();
  EXPECT_TRUE(log.of({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_SETCURSOR}).empty());
}

// A window answering HTTRANSPARENT (a group box) lets the mouse through to
// the sibling below it.
TEST_F(MouseInput, TransparentWindowsLetTheMouseThrough) {
  const HWND frame = MakeChild(window, 1, 0, 0, 150, 150);
  const HWND below = MakeChild(window, 2, 10, 10, 50, 50);
  log.answer = [&](HWND target, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Only the hit test is overridden. Screen (120, 120) lies inside both siblings, so without
    // this answer the frame in front would take the click.
    if (target == frame && message == WM_NCHITTEST) return HTTRANSPARENT;
    return std::nullopt;
  };
  session.click(120, 120);
  session.pumpUntilIdle();
  EXPECT_EQ(log.of({WM_LBUTTONDOWN}, below).size(), 1u);
  EXPECT_TRUE(log.of({WM_LBUTTONDOWN}, frame).empty());
}

TEST_F(MouseInput, TheCaptureWindowGetsEveryMouseMessage) {
  const HWND child = MakeChild(window, 1, 0, 0, 50, 50);
  // SetCapture returns the window that held the capture before, and here there was none.
  EXPECT_EQ(SetCapture(child), 0);
  EXPECT_EQ(GetCapture(), child);
  session.mouseMove(90, 95);
  session.pumpUntilIdle();
  const auto moves = log.of({WM_MOUSEMOVE}, child);
  ASSERT_EQ(moves.size(), 1u);
  // The pointer is outside the child, whose origin is screen (100, 100), so 90 - 100 = -10 and 95
  // - 100 = -5. LOWORD and HIWORD give unsigned values, and without the cast -10 would read as
  // 65526.
  EXPECT_EQ(static_cast<std::int16_t>(LOWORD(moves[0].lParam)), -10);
  EXPECT_EQ(static_cast<std::int16_t>(HIWORD(moves[0].lParam)), -5);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(MouseInput, MouseEventsMoveThePointerWhenTheyAreTaken) {
  // This only queues the event; the position read before pumping must not show it yet.
  session.mouseMove(150, 160);
  POINT before;
  GetCursorPos(&before);
  session.pumpUntilIdle();
  POINT after;
  GetCursorPos(&after);
  EXPECT_NE(before.x, 150);
  EXPECT_EQ(after.x, 150);
  EXPECT_EQ(after.y, 160);
}

}  // namespace
