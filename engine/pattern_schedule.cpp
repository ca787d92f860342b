/*
 * Runs the saver's sequence of patterns, one SaverTick at a time. patternCounter holds the points
 * counted for the present pattern, and 0 makes the next tick take a new parameter set and clear
 * the window. The switch sound is loaded separately and stays silent if its data could not be had.
 */
#include "engine/pattern_schedule.h"

#include "engine/plotter.h"
#include "params/parameter_store.h"
#include "params/settings.h"

ScheduleState scheduleState;

namespace {

constexpr char SWITCH_SOUND_NAME[] = "Sound";
constexpr char SWITCH_SOUND_TYPE[] = "WAVE";

// 32-bit addition with the wrap-around of the machine's LONG.
LONG Add32(LONG a, LONG b) { return static_cast<LONG>(static_cast<DWORD>(a) + static_cast<DWORD>(b)); }

void StartSwitchSound() {
  if (saverSettings.switchSound == 0 || scheduleState.soundData == nullptr) return;
  sndPlaySound(static_cast<LPCSTR>(scheduleState.soundData), SWITCH_SOUND_FLAGS);
}

// The current set, from its first point, on the window's whole client area.
void SetUpPattern(HWND window, HDC dc) {
  GetClientRect(window, &scheduleState.drawingArea);
  PlotSetup(scheduleState.drawingArea);
  ClearArea(window, dc);
}

void StartPattern(HWND window, HDC dc) {
  NextParameterSet();
  SetUpPattern(window, dc);
}

}  // namespace

void ResetSchedule() { scheduleState.patternCounter = 0; }

// Forgets the sound handles without freeing them, so a loaded sound must go through
// ReleaseSwitchSound first.
void ResetScheduleState() { scheduleState = {}; }

void LoadSwitchSound(HINSTANCE instance) {
  const HRSRC found = FindResource(instance, SWITCH_SOUND_NAME, SWITCH_SOUND_TYPE);
  if (found == 0) return;
  scheduleState.soundResource = LoadResource(instance, found);
  if (scheduleState.soundResource == 0) return;
  scheduleState.soundData = LockResource(scheduleState.soundResource);
}

// The handles are forgotten once given back, so that a second release does nothing.
void ReleaseSwitchSound() {
  // Stops the sound first, so that nothing is playing from the data when it is unlocked and freed.
  sndPlaySound(nullptr, 0);
  if (scheduleState.soundData != nullptr) GlobalUnlock(scheduleState.soundResource);
  if (scheduleState.soundResource != 0) FreeResource(scheduleState.soundResource);
  scheduleState.soundData = nullptr;
  scheduleState.soundResource = 0;
}

void RestartPattern(HWND window) {
  // At 0 the next tick sets up a pattern anyway. Otherwise the same set starts over but the
  // counter runs on, so the redrawn pattern gets only the points that were left.
  if (scheduleState.patternCounter == 0) return;
  const HDC dc = GetDC(window);
  SetUpPattern(window, dc);
  ReleaseDC(window, dc);
}

void SaverTick(HWND window) {
  // The limit itself does not end a pattern: with 30000 points and 10 per tick, the tick at 30000
  // still draws, and the switch comes at 30010. A first pattern starts from 0 and so without the
  // sound.
  if (scheduleState.patternCounter > saverSettings.pointsPerPattern) {
    scheduleState.patternCounter = 0;
    StartSwitchSound();
  }
  const HDC dc = GetDC(window);
  if (scheduleState.patternCounter == 0) StartPattern(window, dc);
  PlotSteps(dc, saverSettings.pointsPerTick);  // pointsPerTick times PlotStep, each counted
  scheduleState.patternCounter = Add32(scheduleState.patternCounter, saverSettings.pointsPerTick);
  ReleaseDC(window, dc);
}
