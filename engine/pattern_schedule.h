// The saver's drawing loop: every timer tick of the saver window runs
// SaverTick, which ends the current pattern once it has used up its points
// (sounding the switch), starts the next one and plots the next batch of
// points. The schedule also owns the switch sound, loaded for the life of
// the saver window.
#pragma once

#include "platform/win16.h"

struct ScheduleState {
  LONG patternCounter;    // points iterated in this pattern; 0: this tick starts one
  HGLOBAL soundResource;  // the loaded switch sound, 0 when none
  const void* soundData;  // its locked data, null when none
  RECT drawingArea;       // the window's client rectangle at the pattern's start
};

// The schedule of the one saver window.
extern ScheduleState scheduleState;

// sndPlaySound flags for the switch sound: SND_ASYNC | SND_NODEFAULT | SND_MEMORY (7).
constexpr UINT SWITCH_SOUND_FLAGS = SND_ASYNC | SND_NODEFAULT | SND_MEMORY;

// The next tick starts a pattern.
void ResetSchedule();
// Loads and locks the program's WAVE resource "Sound"; any failure leaves the sound absent.
void LoadSwitchSound(HINSTANCE instance);
// Stops any sound and gives the sound resource back.
void ReleaseSwitchSound();
// One tick of drawing work on window.
void SaverTick(HWND window);
// The window took another size: the pattern being drawn starts again from
// its first point on the cleared window, scaled to the new size. Its points
// count on from where they were, so the switch to the next set comes when
// it would have. Before the first pattern it does nothing.
void RestartPattern(HWND window);

// scheduleState back to its value at program start: no pattern, no sound.
void ResetScheduleState();
