/*
 * Drives SaverTick on a headless window and checks when patterns change, which set comes next,
 * what is on screen and which sounds play. SaverTick reads the global saverSettings and leaves its
 * results in the globals parameterStore and scheduleState, which the tests compare with the
 * window's pixels and the sounds the session recorded. Since these globals outlive a test, the
 * fixture resets the store and settings both before and after it.
 */
#include "engine/pattern_schedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/plotter.h"
#include "params/parameter_store.h"
#include "params/settings.h"
#include "platform/gdi/device_context.h"
#include "platform/kernel/resources.h"
#include "platform/testing/headless_session.h"
#include "program/program.h"
#include "resources/resources.h"

namespace {

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr char TEST_CLASS[] = "PatternScheduleTestWindow";
// The plot's colours go up to 248 a channel, so a pixel of this value can only be left from
// FillWindow.
constexpr std::uint32_t WHITE = 0xFFFFFF;

LRESULT TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

// A 640 x 480 popup window of its own class on a headless screen, the
// program's resources, a fresh store and default settings.
class PatternScheduleTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterProgramResources();
    ReinitialiseParameterStore();
    // 300000 points a pattern, 80 a tick, switch sound on. Tests that change only pointsPerPattern
    // rely on the 80.
    saverSettings = {300000, 80, 1, 0};
    WNDCLASS wc{};
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = programInstance;
    wc.lpszClassName = TEST_CLASS;
    RegisterClass(&wc);
    window_ = CreateWindow(TEST_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, WIDTH, HEIGHT, 0, 0, programInstance, nullptr);
    ASSERT_NE(window_, 0);
    ResetSchedule();
    LoadSwitchSound(programInstance);
  }

  // The window goes before its class, as a class with a window still open can't be unregistered.
  void TearDown() override {
    ReleaseSwitchSound();
    DestroyWindow(window_);
    UnregisterClass(TEST_CLASS, programInstance);
    ReinitialiseParameterStore();
    saverSettings = {300000, 80, 1, 0};
  }

  void Ticks(int n) {
    for (int i = 0; i < n; ++i) SaverTick(window_);
  }

  // Ticks until the rotation moves on (a new pattern started); their number.
  int TicksOfPattern() {
    // The starting tick came before this call and the switching tick is counted here, so the
    // result equals the ticks the pattern lasted. The cap ends the loop if the rotation stays put.
    const int rotation = parameterStore.rotationIndex;
    int ticks = 0;
    do {
      SaverTick(window_);
      ++ticks;
    } while (parameterStore.rotationIndex == rotation && ticks < 100000);
    return ticks;
  }

  void FillWindow(int stockBrush) {
    const HDC dc = GetDC(window_);
    const RECT all = {0, 0, WIDTH, HEIGHT};
    FillRect(dc, &all, GetStockObject(stockBrush));
    ReleaseDC(window_, dc);
  }

  int CountPixels(std::uint32_t rgb) const {
    int n = 0;
    for (int y = 0; y < HEIGHT; ++y)
      for (int x = 0; x < WIDTH; ++x) n += session_.pixel(window_, x, y) == rgb;
    return n;
  }

  // Built before SetUp and destroyed after TearDown, so the window has a screen for its whole
  // life.
  platform::testing::HeadlessSession session_{WIDTH, HEIGHT};
  HWND window_ = 0;
};

TEST_F(PatternScheduleTest, APatternRunsToTheFirstMultipleOfTheTickAbovePointsPerPattern) {
  struct Case {
    LONG pointsPerPattern;
    UINT pointsPerTick;
    int ticks;
  };
  // For 100 / 7, 14 ticks give 98 points and the 15th gives 105, the first multiple above 100.
  const Case cases[] = {
      {300000, 80, 3751},                  // 300 080 points
      {1000, 80, 13},     {1040, 80, 14},  // 1040 has not passed 1040 yet
      {100, 7, 15},       {0, 80, 1},
  };
  for (const Case& c : cases) {
    saverSettings.pointsPerPattern = c.pointsPerPattern;
    saverSettings.pointsPerTick = c.pointsPerTick;
    ResetSchedule();
    SaverTick(window_);  // starts a pattern
    EXPECT_EQ(TicksOfPattern(), c.ticks) << c.pointsPerPattern << " / " << c.pointsPerTick;
    // The switching tick has already counted the new pattern's first batch.
    EXPECT_EQ(scheduleState.patternCounter, c.pointsPerTick) << c.pointsPerPattern;
  }
}

// The switching tick clears the window and draws the first batch of the
// next set, exactly as a fresh plot of that set does.
TEST_F(PatternScheduleTest, TheNextPatternStartsClearedInTheSameTick) {
  saverSettings.pointsPerPattern = 1000;
  // 13 ticks draw 1040 points, past 1000, yet the switch waits for the 14th tick.
  Ticks(13);
  EXPECT_EQ(parameterStore.rotationIndex, 1);
  FillWindow(WHITE_BRUSH);
  Ticks(1);
  EXPECT_EQ(parameterStore.rotationIndex, 2);
  EXPECT_EQ(CountPixels(WHITE), 0);

  platform::Surface expected(WIDTH, HEIGHT);
  const HDC dc = platform::CreateDeviceContext({&expected, 0, 0, 0, expected.bounds()});
  // rotationIndex is already 2 while slot 1 is on screen: it points at the set to come. The calls
  // below overwrite the global plot state, so they must follow the last tick.
  const ParameterSet set = parameterStore.slots[1];
  SetCurrentParameters(set.scale, set.A, set.B, set.C);
  PlotSetup({0, 0, WIDTH, HEIGHT});
  for (int i = 0; i < 80; ++i) PlotStep(dc);
  platform::DestroyDeviceContext(dc);
  int drawn = 0;
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) {
      ASSERT_EQ(session_.pixel(window_, x, y), expected.pixel(x, y)) << x << "," << y;
      drawn += expected.pixel(x, y) != 0;
    }
  // Two black pictures would match as well.
  EXPECT_GT(drawn, 0);
}

TEST_F(PatternScheduleTest, TheSwitchSoundPlaysFromTheSecondPatternOn) {
  const std::vector<std::uint8_t>* wave = platform::ProgramResources().data("WAVE", "Sound");
  ASSERT_NE(wave, nullptr);
  saverSettings.pointsPerPattern = 1000;
  Ticks(13);
  EXPECT_TRUE(session_.sounds().empty());
  Ticks(1);
  ASSERT_EQ(session_.sounds().size(), 1u);
  EXPECT_EQ(session_.sounds()[0].wave, *wave);
  // The second pattern began on tick 14, so its 13 ticks end with 26 and tick 27 switches again.
  Ticks(13);
  EXPECT_EQ(session_.sounds().size(), 2u);
}

TEST_F(PatternScheduleTest, NoSoundWhenSwitchedOffOrNotLoaded) {
  // With 0, every tick from the second on is a switch, so five ticks give the sound four chances.
  saverSettings.pointsPerPattern = 0;
  saverSettings.switchSound = 0;
  Ticks(5);
  EXPECT_TRUE(session_.sounds().empty());
  saverSettings.switchSound = 1;
  // TearDown releases once more, so a second release must do no harm.
  ReleaseSwitchSound();
  Ticks(5);
  EXPECT_TRUE(session_.sounds().empty());
}

// With pointsPerPattern 0 every tick after the first switches, with its sound.
TEST_F(PatternScheduleTest, TheSetsRotateInSlotOrderAndWrap) {
  saverSettings.pointsPerPattern = 0;
  // 35 ticks pass the 33 slots and wrap to slots 0 and 1.
  for (int tick = 0; tick < 35; ++tick) {
    SaverTick(window_);
    const ParameterSet expected = parameterStore.slots[tick % 33];
    EXPECT_EQ(parameterStore.current.scale, expected.scale) << tick;
    EXPECT_EQ(parameterStore.current.A, expected.A) << tick;
  }
  EXPECT_EQ(session_.sounds().size(), 34u);
}

TEST_F(PatternScheduleTest, NoPointsPerTickRestartsEveryTickWithoutDrawing) {
  // The counter stays at 0, so each tick acts like the first after a reset: it clears, moves the
  // rotation on and plays nothing.
  saverSettings.pointsPerTick = 0;
  saverSettings.pointsPerPattern = 0;
  for (int tick = 0; tick < 3; ++tick) {
    FillWindow(WHITE_BRUSH);
    SaverTick(window_);
    EXPECT_EQ(parameterStore.rotationIndex, tick + 1);
    EXPECT_EQ(scheduleState.patternCounter, 0);
    EXPECT_EQ(CountPixels(0), WIDTH * HEIGHT);
  }
  EXPECT_TRUE(session_.sounds().empty());
}

TEST_F(PatternScheduleTest, AnEmptyListDrawsTheDefaultSet) {
  ResetParameterList(0);
  saverSettings.pointsPerPattern = 0;
  Ticks(3);
  EXPECT_EQ(parameterStore.current.scale, 40.0);
  EXPECT_EQ(parameterStore.current.A, 1.0);
  EXPECT_EQ(parameterStore.current.B, 1.0);
  EXPECT_EQ(parameterStore.current.C, 1.0);
}

TEST_F(PatternScheduleTest, ReleasingTheSoundStopsItAndForgetsIt) {
  // Compared as a difference, since stops may have been counted before this point.
  const int stops = session_.backend().stopCount();
  ReleaseSwitchSound();
  EXPECT_EQ(session_.backend().stopCount(), stops + 1);
  EXPECT_EQ(scheduleState.soundData, nullptr);
  EXPECT_EQ(scheduleState.soundResource, 0);
}

}  // namespace
