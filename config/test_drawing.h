// The test drawing dialog (template 1008, "ただ今テスト描画中"): draws the
// store's current set with the attractor plotter into its drawing window,
// static 1009, pointsPerTick points per timer tick, until it is closed.
// Every paint of the dialog starts the drawing over. The dialog's procedure,
// DLGTESTDRAWING, is declared in program/program.h.
#pragma once

#include "platform/win16.h"

extern LONG testCounter;  // points iterated since the last paint; 0: the area is still to be cleared
extern RECT testArea;     // client rectangle of the drawing window, in its own coordinates
extern UINT testTimer;    // what SetTimer answered; non-zero while the timer exists

constexpr UINT TEST_DRAWING_TIMER = 201;

// The variables above back to 0.
void ResetTestDrawingState();
