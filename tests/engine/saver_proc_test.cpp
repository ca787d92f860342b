#include "engine/saver_proc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/pattern_schedule.h"
#include "engine/plotter.h"
#include "params/parameter_store.h"
#include "params/settings.h"
#include "platform/gdi/font.h"
#include "platform/ttf/ttf_rasterizer.h"
#include "platform/user/first_frame.h"
#include "platform/user/timers.h"
#include "shell/saver_window.h"
#include "tests/shell/saver_flow.h"

namespace {

using saver_testing::SaverFlow;

class SaverProc : public SaverFlow {
 protected:
  int NonBlackPixels() const {
    RECT client;
    GetClientRect(saverWindow, &client);
    int count = 0;
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) {
        if (session.pixel(saverWindow, x, y) != 0) ++count;
      }
    }
    return count;
  }
};

// Creation loads the settings, the parameter file and the switch sound and
// starts the timer; destruction stops it and gives the sound back.
TEST_F(SaverProc, CreationLoadsEverythingTheDrawingNeeds) {
  WriteSetting("サイクル", "5");
  WriteSetting("ドット数", "2");
  {
    std::ofstream file(session.windowsDirectory() / "quib.dat", std::ios::binary);
    const std::int16_t count = 1;
    const ParameterSet set = {20.0, 4.0, 0.25, 0.1};
    file.write(reinterpret_cast<const char*>(&count), sizeof count);
    file.write(reinterpret_cast<const char*>(&set), sizeof set);
  }
  bool checked = false;
  session.then(
      [&checked] {
        EXPECT_EQ(saverSettings.pointsPerTick, 5);
        EXPECT_EQ(saverSettings.pointsPerPattern, 2000);
        EXPECT_EQ(parameterStore.count, 1);
        EXPECT_EQ(parameterStore.current.A, 4.0);
        EXPECT_NE(scheduleState.soundData, nullptr);
        EXPECT_GT(scheduleState.patternCounter, 0);
        EXPECT_EQ(scheduleState.patternCounter % 5, 0);
        checked = true;
      },
      200);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_TRUE(checked);
  EXPECT_EQ(scheduleState.soundData, nullptr);
  EXPECT_GT(session.backend().stopCount(), 0);
}

// The background erase paints black and is answered 0 without the default
// handling; the next tick draws on.
TEST_F(SaverProc, BackgroundEraseFillsBlack) {
  session.then(
      [this] {
        ASSERT_GT(NonBlackPixels(), 0);
        const HDC dc = GetDC(saverWindow);
        EXPECT_EQ(SendMessage(saverWindow, WM_ERASEBKGND, dc, 0), 0);
        ReleaseDC(saverWindow, dc);
        EXPECT_EQ(NonBlackPixels(), 0);
      },
      500);
  session.then([this] { EXPECT_GT(NonBlackPixels(), 0); }, 100);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
}

// Any timer message advances the drawing by one tick, whatever its identifier.
TEST_F(SaverProc, AnyTimerMessageDrawsOneTick) {
  LONG afterTwo = 0;
  session.then(
      [&afterTwo] {
        KillTimer(saverWindow, 200);
        const LONG before = scheduleState.patternCounter;
        const auto tick = static_cast<LONG>(saverSettings.pointsPerTick);
        SendMessage(saverWindow, WM_TIMER, 7, 0);
        EXPECT_EQ(scheduleState.patternCounter, before + tick);
        SendMessage(saverWindow, WM_TIMER, 200, 0);
        EXPECT_EQ(scheduleState.patternCounter, before + 2 * tick);
        afterTwo = scheduleState.patternCounter;
      },
      100);
  // With the timer killed nothing more is drawn.
  session.then([&afterTwo] { EXPECT_EQ(scheduleState.patternCounter, afterTwo); }, 200);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
}

// A window handed over by a screen saver daemon can change size: the set
// being drawn starts again on the cleared window, scaled to the new size,
// and keeps its place in the schedule.
TEST_F(SaverProc, ANewSizeRestartsThePatternInIt) {
  session.then(
      [this] {
        ASSERT_GT(NonBlackPixels(), 0);
        const ParameterSet set = parameterStore.current;
        const std::int16_t rotation = parameterStore.rotationIndex;
        const LONG counter = scheduleState.patternCounter;
        MoveWindow(saverWindow, 0, 0, 300, 200, TRUE);
        EXPECT_EQ(NonBlackPixels(), 0);
        EXPECT_EQ(scheduleState.drawingArea.right, 300);
        EXPECT_EQ(scheduleState.drawingArea.bottom, 200);
        EXPECT_EQ(plotState.right, 300);
        EXPECT_EQ(plotState.bottom, 200);
        EXPECT_EQ(plotState.x, 0.0);
        EXPECT_EQ(plotState.y, 0.0);
        EXPECT_EQ(parameterStore.current.A, set.A);
        EXPECT_EQ(parameterStore.rotationIndex, rotation);
        EXPECT_EQ(scheduleState.patternCounter, counter);
      },
      300);
  session.then([this] { EXPECT_GT(NonBlackPixels(), 0); }, 100);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
}

// The saver started half a second before the 32-bit tick count wraps to 0.
class SaverAtTheTickCountWrap : public SaverFlow {
 protected:
  static constexpr platform::Milliseconds WRAP = platform::Milliseconds{1} << 32;
  static constexpr LONG LOOK_EVERY_MS = 400;

  SaverAtTheTickCountWrap() : SaverFlow(WRAP - 500) {}
};

// The drawing timer keeps its pace while GetTickCount wraps: as many ticks
// in the time after the wrap as before it, the loop waiting between them.
TEST_F(SaverAtTheTickCountWrap, TheTimerKeepsItsPace) {
  WriteSetting("サイクル", "1");  // a point per tick: the pattern counter counts the ticks
  LONG counts[3] = {};
  DWORD ticks[3] = {};
  for (int look = 0; look < 3; ++look) {
    session.then(
        [&, look] {
          counts[look] = scheduleState.patternCounter;
          ticks[look] = GetTickCount();
        },
        look == 0 ? 50 : LOOK_EVERY_MS);
  }
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_EQ(ticks[1], 0xFFFFFFFFu - 49);
  EXPECT_EQ(ticks[2], 350u);
  const LONG before = counts[1] - counts[0];
  const LONG after = counts[2] - counts[1];
  EXPECT_NEAR(before, LOOK_EVERY_MS / LONG{platform::TIMER_RESOLUTION_MS}, 1);
  EXPECT_NEAR(after, before, 1);
}

// The child of a message box that holds its text: the one with the longest text.
HWND TextOfBox(HWND box) {
  HWND text = 0;
  int longest = 0;
  for (HWND child = GetWindow(box, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    const int length = GetWindowTextLength(child);
    if (length > longest) {
      longest = length;
      text = child;
    }
  }
  return text;
}

int BlackPixelsOf(const platform::testing::HeadlessSession& session, HWND window) {
  RECT client;
  GetClientRect(window, &client);
  int count = 0;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      if (session.pixel(window, x, y) == 0) ++count;
    }
  }
  return count;
}

// A parameter file cut short is reported once the saver covers the screen:
// the box, owned by the saver window, stands over it, and nothing is drawn
// until it is answered; the drawing then takes the sets read whole. The
// dialog font, which the saver opens only after its first frame, is opened
// for the box, so that the box shows its text.
TEST_F(SaverProc, AParameterFileCutShortIsReportedOverTheCoveredScreen) {
  {
    std::ofstream file(session.windowsDirectory() / "quib.dat", std::ios::binary);
    const std::int16_t declared = 5;
    const ParameterSet set = {20.0, 4.0, 0.25, 0.1};
    file.write(reinterpret_cast<const char*>(&declared), sizeof declared);
    for (int i = 0; i < 3; ++i) file.write(reinterpret_cast<const char*>(&set), sizeof set);
    file.write(reinterpret_cast<const char*>(&set), sizeof set / 2);
  }
  platform::InstallGlyphRasterizer(nullptr);  // as the saver starts: no font yet
  int fontOpenings = 0;
  platform::DeferDialogFont([&fontOpenings] {
    ++fontOpenings;
    platform::InstallGlyphRasterizer(platform::CreateTtfRasterizer());
    std::string error;
    EXPECT_TRUE(platform::LoadDialogFont(&error)) << error;
  });
  platform::RunAfterFirstFrame(platform::OpenDeferredDialogFont);
  session.then(
      [&] {
        const HWND box = session.findTopLevel("ロードエラーじゃ");
        ASSERT_NE(box, 0);
        EXPECT_EQ(GetWindow(box, GW_OWNER), saverWindow);
        ASSERT_NE(session.backend().window(saverWindow), nullptr);
        EXPECT_TRUE(session.backend().window(saverWindow)->visible);
        EXPECT_EQ(timerActive, 0u);
        EXPECT_EQ(scheduleState.patternCounter, 0);
        EXPECT_EQ(fontOpenings, 1);
        EXPECT_GT(BlackPixelsOf(session, TextOfBox(box)), 50) << "the box's text is drawn";
        session.pressKey(VK_RETURN);
      },
      100);
  session.then(
      [&] {
        EXPECT_EQ(session.findTopLevel("ロードエラーじゃ"), 0);
        EXPECT_GT(NonBlackPixels(), 0);
        EXPECT_EQ(parameterStore.count, 3);
        EXPECT_EQ(parameterStore.current.A, 4.0);
      },
      200);
  ThenEndSaver();
  EXPECT_EQ(RunSaver(), 0);
  EXPECT_EQ(fontOpenings, 1);
  platform::DeferDialogFont(nullptr);
  if (fontOpenings == 0) platform::InstallGlyphRasterizer(platform::CreateTtfRasterizer());
}

}  // namespace
