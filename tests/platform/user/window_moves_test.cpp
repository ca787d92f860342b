// Windows the desktop moves: a window manager's frame shifting the client
// area when the window is mapped, or the user dragging it.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::testing::HeadlessSession;
using user_testing::MakeChild;
using user_testing::MakePopup;
using user_testing::MessageLog;

class WindowMoves : public ::testing::Test {
 protected:
  HeadlessSession session;
  MessageLog log;
  HWND window = MakePopup(100, 100, 200, 150);
  HWND button = MakeChild(window, 1, 20, 30, 60, 20);
};

TEST_F(WindowMoves, TheDesktopsPositionIsTheWindowsRectangleAndOrigin) {
  session.desktopMoves(window, 101, 120);
  session.pumpUntilIdle();
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 101);
  EXPECT_EQ(rect.top, 120);
  EXPECT_EQ(rect.right, 301);
  EXPECT_EQ(rect.bottom, 270);
  GetWindowRect(button, &rect);
  EXPECT_EQ(rect.left, 121);
  EXPECT_EQ(rect.top, 150);
  POINT point{0, 0};
  ClientToScreen(button, &point);
  EXPECT_EQ(point.x, 121);
  EXPECT_EQ(point.y, 150);
  ScreenToClient(window, &point);
  EXPECT_EQ(point.x, 20);
  EXPECT_EQ(point.y, 30);
  const auto moves = log.of({WM_MOVE}, window);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].lParam, MAKELONG(101, 120));
  EXPECT_EQ(session.backend().window(window)->screenRect.left, 101);
}

// A click where the control is seen reaches it, in its own coordinates; a
// click where it was before the move does not.
TEST_F(WindowMoves, ClicksFindTheControlsWhereTheDesktopShowsThem) {
  session.desktopMoves(window, 300, 250);
  session.click(125, 135);  // the control's old place: outside the window now
  session.click(325, 285);
  session.pumpUntilIdle();
  const auto presses = log.of({WM_LBUTTONDOWN}, button);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].lParam, MAKELONG(5, 5));
  EXPECT_EQ(log.of({WM_LBUTTONDOWN}, window).size(), 0u);
}

// Moves that change nothing, or name a child or no window, are no moves.
TEST_F(WindowMoves, NoMoveWithoutAChangeOfATopLevelWindow) {
  session.desktopMoves(window, 100, 100);
  session.desktopMoves(button, 5, 5);
  session.desktopMoves(0, 5, 5);
  session.pumpUntilIdle();
  EXPECT_TRUE(log.of({WM_MOVE}).empty());
  RECT rect{};
  GetWindowRect(button, &rect);
  EXPECT_EQ(rect.left, 120);
  EXPECT_EQ(rect.top, 130);
}

// The program's own move afterwards starts from where the desktop put it.
TEST_F(WindowMoves, TheProgramMovesOnFromTheDesktopsPosition) {
  session.desktopMoves(window, 150, 160);
  session.pumpUntilIdle();
  MoveWindow(window, 10, 20, 200, 150, TRUE);
  RECT rect{};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 20);
  EXPECT_EQ(session.backend().window(window)->screenRect.left, 10);
  EXPECT_EQ(session.backend().window(window)->screenRect.top, 20);
}

}  // namespace
