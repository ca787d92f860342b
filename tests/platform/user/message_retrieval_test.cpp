// The order in which messages are retrieved, and timers on virtual time.
#include <gtest/gtest.h>

#include "platform/testing/headless_session.h"
#include "platform/user/first_frame.h"
#include "platform/user/quit_request.h"
#include "platform/user/timers.h"
#include "tests/platform/user/message_log.h"

namespace {

using platform::testing::HeadlessSession;
using user_testing::MakePopup;
using user_testing::MessageLog;

constexpr UINT WM_PROBE = WM_USER + 7;

class MessageRetrieval : public ::testing::Test {
 protected:
  HeadlessSession session;
  MessageLog log;
};

// Posted messages come before input, input before paints, paints before
// timers, whatever order they became ready in.
TEST_F(MessageRetrieval, PostedThenInputThenPaintThenTimer) {
  const HWND window = MakePopup(10, 10, 100, 80);
  ASSERT_TRUE(SetTimer(window, 5, 1, nullptr));
  session.pumpUntilIdle();
  session.backend().advanceClock(100);  // the timer is due
  InvalidateRect(window, nullptr, TRUE);
  session.keyDown('A');
  session.keyUp('A');
  PostMessage(window, WM_PROBE, 0, 0);

  std::vector<UINT> order;
  MSG msg;
  while (order.empty() || order.back() != WM_TIMER) {
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    order.push_back(msg.message);
    DispatchMessage(&msg);
  }
  EXPECT_EQ(order, (std::vector<UINT>{WM_PROBE, WM_KEYDOWN, WM_KEYUP, WM_PAINT, WM_TIMER}));
}

// However long the program was busy, a timer has one WM_TIMER waiting.
TEST_F(MessageRetrieval, AtMostOneTimerMessagePendingPerTimer) {
  const HWND window = MakePopup(0, 0, 50, 50, 0, 0);
  SetTimer(window, 1, 1, nullptr);
  SetTimer(window, 2, 1, nullptr);
  session.backend().advanceClock(1000);
  std::vector<WPARAM> ids;
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_TIMER) ids.push_back(msg.wParam);
  }
  EXPECT_EQ(ids, (std::vector<WPARAM>{1, 2}));
}

// Work left until the first frame runs once, when what the first timer
// message drew is presented: not at the paints before it, not again later.
TEST_F(MessageRetrieval, FirstFrameWorkRunsOnceAfterTheFirstTickIsPresented) {
  const HWND window = MakePopup(0, 0, 50, 50, 0, 0);
  SetTimer(window, 1, 10, nullptr);
  int ticks = 0;
  std::vector<int> runs;  // the timer messages taken when the work ran
  platform::RunAfterFirstFrame([&] { runs.push_back(ticks); });
  session.pumpUntilIdle();
  EXPECT_TRUE(runs.empty());
  MSG msg;
  for (int i = 0; i < 3; ++i) {
    session.backend().advanceClock(100);  // the timer is due
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_TIMER) ++ticks;
    }
  }
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(runs, (std::vector<int>{1}));
}

TEST_F(MessageRetrieval, PeekWithoutRemovingLeavesTheMessage) {
  const HWND window = MakePopup(0, 0, 50, 50, 0, 0);
  PostMessage(window, WM_PROBE, 3, 4);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_PROBE);
  EXPECT_EQ(msg.wParam, 3);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

// A window filter takes the window's own messages and its children's.
TEST_F(MessageRetrieval, WindowFilterTakesTheWindowAndItsChildren) {
  const HWND first = MakePopup(0, 0, 50, 50, 0, 0);
  const HWND second = MakePopup(0, 0, 50, 50, 0, 0);
  const HWND child = user_testing::MakeChild(second, 1, 0, 0, 10, 10, 0);
  PostMessage(first, WM_PROBE, 1, 0);
  PostMessage(child, WM_PROBE, 2, 0);
  PostMessage(second, WM_PROBE, 3, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, second, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 2);
  ASSERT_TRUE(PeekMessage(&msg, second, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3);
  EXPECT_FALSE(PeekMessage(&msg, second, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_PROBE, WM_PROBE, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 1);
}

TEST_F(MessageRetrieval, QuitEndsGetMessageWithItsExitCode) {
  MakePopup(0, 0, 50, 50);
  PostQuitMessage(7);
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 7);
}

// A request from outside the loop (a signal handler's) ends the next
// GetMessage loop with exit code 0, once.
TEST_F(MessageRetrieval, AQuitRequestEndsTheLoopOnce) {
  const HWND window = MakePopup(0, 0, 50, 50);
  SetTimer(window, 1, 1, nullptr);
  MSG msg;
  int ticks = 0;
  while (GetMessage(&msg, 0, 0, 0)) {
    if (msg.message == WM_TIMER && ++ticks == 3) platform::RequestQuit();
    DispatchMessage(&msg);
  }
  EXPECT_EQ(msg.wParam, 0);
  EXPECT_EQ(ticks, 3);
  ticks = 0;
  while (ticks < 5 && GetMessage(&msg, 0, 0, 0)) {
    if (msg.message == WM_TIMER) ++ticks;
  }
  EXPECT_EQ(ticks, 5);
}

struct TimerCase {
  UINT period;
  int ticksPerSecond;  // in the first 1000 ms, counting the tick due at 1000
  DWORD firstTickAfter;
  DWORD thenEvery;
};

class TimerResolution : public MessageRetrieval, public ::testing::WithParamInterface<TimerCase> {};

// The first tick comes once the period has passed; later ones no more often
// than once per TIMER_RESOLUTION_MS.
TEST_P(TimerResolution, TicksOnVirtualTime) {
  const HWND window = MakePopup(0, 0, 50, 50);
  session.pumpUntilIdle();
  const DWORD start = GetTickCount();
  EXPECT_EQ(SetTimer(window, 200, GetParam().period, nullptr), 200);
  std::vector<DWORD> times;
  MSG msg;
  while (times.size() < 3 && GetMessage(&msg, 0, 0, 0)) {
    if (msg.message == WM_TIMER) times.push_back(msg.time - start);
    DispatchMessage(&msg);
  }
  EXPECT_EQ(times[0], GetParam().firstTickAfter);
  EXPECT_EQ(times[1] - times[0], GetParam().thenEvery);
  EXPECT_EQ(times[2] - times[1], GetParam().thenEvery);

  log.clear();
  session.pump(1000 - times[2]);
  EXPECT_EQ(static_cast<int>(log.of({WM_TIMER}, window).size()) + 3, GetParam().ticksPerSecond);
  for (const auto& tick : log.of({WM_TIMER})) EXPECT_EQ(tick.wParam, 200);
}

constexpr DWORD RESOLUTION = platform::TIMER_RESOLUTION_MS;
INSTANTIATE_TEST_SUITE_P(Periods, TimerResolution,
                         ::testing::Values(TimerCase{1, 1 + (1000 - 1) / RESOLUTION, 1, RESOLUTION},
                                           TimerCase{RESOLUTION, 1000 / RESOLUTION, RESOLUTION, RESOLUTION},
                                           TimerCase{50, 20, 50, 50}, TimerCase{250, 4, 250, 250}));

TEST_F(MessageRetrieval, KillTimerStopsTheTicks) {
  const HWND window = MakePopup(0, 0, 50, 50);
  SetTimer(window, 9, 10, nullptr);
  session.pump(100);
  EXPECT_TRUE(KillTimer(window, 9));
  log.clear();
  session.pump(100);
  EXPECT_TRUE(log.of({WM_TIMER}).empty());
  EXPECT_FALSE(KillTimer(window, 9));
}

TEST_F(MessageRetrieval, TimersWithACallbackOrWithoutAWindowAreRefused) {
  const HWND window = MakePopup(0, 0, 50, 50);
  EXPECT_EQ(SetTimer(window, 1, 10, reinterpret_cast<FARPROC>(&GetTickCount)), 0);
  EXPECT_EQ(SetTimer(0, 1, 10, nullptr), 0);
}

// A modal loop run from inside a window's procedure keeps delivering the
// timer of a window below it.
TEST_F(MessageRetrieval, NestedLoopDeliversTimersToTheWindowBelow) {
  const HWND below = MakePopup(0, 0, 200, 200);
  const HWND dialog = MakePopup(20, 20, 100, 100, below);
  int ticksInsideLoop = 0;
  bool nested = false;
  log.answer = [&](HWND window, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (window != below || message != WM_TIMER) return std::nullopt;
    if (nested) {
      ++ticksInsideLoop;
      return 0;
    }
    nested = true;
    MSG msg;
    while (IsWindow(dialog) && GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
    nested = false;
    return 0;
  };
  SetTimer(below, 1, 1, nullptr);
  session.then([&] { DestroyWindow(dialog); }, 500);
  session.pump(1000);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_GE(ticksInsideLoop, 25);
}

}  // namespace
