// The pointer: its position through the backend and its shape.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::testing::HeadlessSession;
using user_testing::MakePopup;
using user_testing::MessageLog;

struct EdgeCase {
  int x, y;
  int expectedX, expectedY;
};

// The pointer stays on the screen (640 x 480 here).
TEST(CursorPosition, StaysInsideTheScreen) {
  HeadlessSession session;
  for (const EdgeCase& c : {EdgeCase{100, 200, 100, 200}, EdgeCase{640, 480, 639, 479}, EdgeCase{-1, -5, 0, 0},
                            EdgeCase{639, 10, 639, 10}, EdgeCase{700, -3, 639, 0}}) {
    SetCursorPos(c.x, c.y);
    POINT point;
    GetCursorPos(&point);
    EXPECT_EQ(point.x, c.expectedX) << c.x << "," << c.y;
    EXPECT_EQ(point.y, c.expectedY) << c.x << "," << c.y;
  }
}

TEST(CursorShape, NoCursorHidesThePointer) {
  HeadlessSession session;
  EXPECT_TRUE(session.backend().cursorVisible());
  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  EXPECT_NE(arrow, 0);
  EXPECT_EQ(SetCursor(0), arrow);
  EXPECT_FALSE(session.backend().cursorVisible());
  SetCursor(arrow);
  EXPECT_TRUE(session.backend().cursorVisible());
}

// Over a window whose class has a cursor, that cursor is shown; a window
// that sets none itself hides the pointer over it.
TEST(CursorShape, FollowsTheWindowUnderThePointer) {
  HeadlessSession session;
  MessageLog log;
  const HWND shown = MakePopup(0, 0, 100, 100);
  const HWND hiding = MakePopup(200, 0, 100, 100);
  log.answer = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (window != hiding || message != WM_SETCURSOR) return std::nullopt;
    SetCursor(0);
    return TRUE;
  };
  session.mouseMove(250, 50);
  session.pumpUntilIdle();
  EXPECT_FALSE(session.backend().cursorVisible());
  session.mouseMove(50, 50);
  session.pumpUntilIdle();
  EXPECT_TRUE(session.backend().cursorVisible());
  const auto setCursor = log.of({WM_SETCURSOR}, shown);
  ASSERT_EQ(setCursor.size(), 1u);
  EXPECT_EQ(setCursor[0].wParam, shown);
  EXPECT_EQ(LOWORD(setCursor[0].lParam), HTCLIENT);
  EXPECT_EQ(HIWORD(setCursor[0].lParam), WM_MOUSEMOVE);
}

// A window that appears under a pointer that does not move sets its cursor
// at once: the saver's pointer is gone before the user touches the mouse.
TEST(CursorShape, AWindowShownUnderAStillPointerSetsItsCursor) {
  HeadlessSession session;
  MessageLog log;
  SetCursorPos(50, 50);
  log.answer = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_SETCURSOR) return std::nullopt;
    SetCursor(0);
    return TRUE;
  };
  const HWND window = MakePopup(0, 0, 100, 100);
  EXPECT_FALSE(session.backend().cursorVisible());
  EXPECT_EQ(log.of({WM_SETCURSOR}, window).size(), 1u);
  EXPECT_TRUE(log.of({WM_MOUSEMOVE}, window).empty());
}

}  // namespace
