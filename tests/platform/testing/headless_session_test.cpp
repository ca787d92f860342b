// The test driver: virtual time, the script, the stall, and what it records.
#include "platform/testing/headless_session.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/cp932.h"

namespace {

using platform::HeadlessStall;
using platform::testing::HeadlessSession;

LRESULT Plain(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// Each call registers the class again and ignores the result, so a test needs no set-up before
// asking for a window. The title is passed on as it stands, so text outside ASCII must already be
// CP932 bytes.
HWND MakeWindow(const char* title = "", DWORD style = WS_POPUP | WS_VISIBLE) {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = Plain;
  wndClass.lpszClassName = "Plain";
  RegisterClass(&wndClass);
  return CreateWindow("Plain", title, style, 0, 0, 50, 50, 0, 0, 0, nullptr);
}

// A loop that waits with nothing queued, no script and no timer fails the
// test at once instead of hanging.
TEST(HeadlessSession, WaitingForeverStalls) {
  HeadlessSession session;
  MakeWindow();
  MSG msg;
  // Messages left over from creating the window are dispatched first; the throw comes out of the
  // GetMessage call that then has nothing to wait for.
  EXPECT_THROW(
      {
        while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
      },
      HeadlessStall);
}

TEST(HeadlessSession, RunningPastTheVirtualTimeLimitStalls) {
  HeadlessSession session;
  session.backend().setMaxVirtualTime(1000);
  const HWND window = MakeWindow();
  // A 1 ms timer keeps giving the loop something to wait for, so the stall has to come from the
  // 1000 ms limit and not from an empty queue.
  SetTimer(window, 1, 1, nullptr);
  MSG msg;
  EXPECT_THROW(
      {
        while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
      },
      HeadlessStall);
  EXPECT_LE(session.now(), 1000u);
}

// Each action runs its delay after the previous one ran, inside the loop
// that waits; an action may add more.
TEST(HeadlessSession, ScriptActionsRunInTurnOnVirtualTime) {
  HeadlessSession session;
  MakeWindow();
  std::vector<platform::Milliseconds> times;
  session.then([&] { times.push_back(session.now()); }, 100);
  // Delays add up: the first action runs at 100, this one at 100 + 30 = 130.
  session.then(
      [&] {
        times.push_back(session.now());
        // Added while the action at 130 runs, so it is due at 130 + 50 = 180, where the quit ends
        // the loop.
        session.then([&] { PostQuitMessage(4); }, 50);
      },
      30);
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
  EXPECT_EQ(times, (std::vector<platform::Milliseconds>{100, 130}));
  EXPECT_EQ(session.now(), 180u);
  EXPECT_EQ(msg.wParam, 4);
}

TEST(HeadlessSession, PumpRunsForTheTimeGivenOrUntilQuit) {
  HeadlessSession session;
  MakeWindow();
  // An empty result means the time ran out with no quit.
  EXPECT_EQ(session.pump(250), std::nullopt);
  EXPECT_EQ(session.now(), 250u);
  // Due at 250 + 10 = 260, so the next pump returns there with the exit code and leaves 740 of its
  // 1000 ms unspent.
  session.then([] { PostQuitMessage(2); }, 10);
  EXPECT_EQ(session.pump(1000), 2);
  EXPECT_EQ(session.now(), 260u);
}

TEST(HeadlessSession, RecordsSoundsAndKnowsWhenThereIsNoDevice) {
  HeadlessSession session;
  const std::uint8_t wave[] = {'R', 'I', 'F', 'F'};
  EXPECT_TRUE(session.backend().playSound(wave, sizeof wave));
  ASSERT_EQ(session.sounds().size(), 1u);
  EXPECT_EQ(session.sounds()[0].wave.size(), sizeof wave);
  session.backend().setAudioAvailable(false);
  EXPECT_FALSE(session.backend().playSound(wave, sizeof wave));
  // The refused sound is not recorded, so the count stays at 1.
  EXPECT_EQ(session.sounds().size(), 1u);
}

TEST(HeadlessSession, FindsWindowsByTheirUtf8Title) {
  HeadlessSession session;
  const HWND window = MakeWindow(platform::Utf8ToCp932("壁紙の設定").c_str());
  EXPECT_EQ(session.findTopLevel("壁紙の設定"), window);
  EXPECT_EQ(session.findTopLevel("other"), 0);
  EXPECT_EQ(session.windowTextUtf8(window), "壁紙の設定");
  EXPECT_EQ(session.activeWindow(), window);
}

TEST(HeadlessSession, OnlyOneRunsAtATime) {
  HeadlessSession session;
  EXPECT_THROW(HeadlessSession second, std::logic_error);
  // The failed second constructor must leave the first session working.
  EXPECT_NO_THROW(MakeWindow());
}

// The Windows directory is a fresh one per session, gone afterwards.
TEST(HeadlessSession, GivesEachSessionAFreshWindowsDirectory) {
  std::filesystem::path first;
  {
    HeadlessSession session;
    first = session.windowsDirectory();
    EXPECT_TRUE(std::filesystem::is_directory(first));
    EXPECT_EQ(first.parent_path(), std::filesystem::path(std::getenv("XDG_CONFIG_HOME")));
  }
  EXPECT_FALSE(std::filesystem::exists(first));
  HeadlessSession session;
  EXPECT_NE(session.windowsDirectory(), first);
}

}  // namespace
