/*
 * Draws the current parameter set point by point while the dialog is open. A paint sets
 * testCounter to 0 and prepares the plotter; the next timer tick sees the 0, clears the drawing
 * window and plots the first points, and later ticks add to them. The counter is thus both a count
 * and the signal to start afresh.
 */
#include "config/test_drawing.h"

#include "config/parameter_text.h"
#include "engine/plotter.h"
#include "params/parameter_store.h"
#include "params/settings.h"
#include "program/program.h"
#include "program/resource_ids.h"

LONG testCounter = 0;
RECT testArea = {0, 0, 0, 0};
UINT testTimer = 0;

namespace {

constexpr UINT TIMER_PERIOD_MS = 1;
constexpr int CAPTION_X = 5;
constexpr int CAPTION_Y = 5;

// The caption with the current set, in the strip above the drawing window.
void DrawCaption(HWND dialog) {
  HDC dc = GetDC(dialog);
  char caption[CAPTION_TEXT_SIZE];
  FormatTestCaption(caption, GetCurrentParameters());
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, CAPTION_X, CAPTION_Y, caption, lstrlen(caption));
  ReleaseDC(dialog, dc);
}

// The counter wraps around as a 32-bit register would, instead of overflowing.
void CountPoint() { testCounter = static_cast<LONG>(static_cast<DWORD>(testCounter) + 1u); }

BOOL OnInitDialog(HWND dialog) {
  testTimer = SetTimer(dialog, TEST_DRAWING_TIMER, TIMER_PERIOD_MS, nullptr);
  return TRUE;
}

// Restarts the drawing; answers FALSE so that the default painting runs as well.
BOOL OnPaint(HWND dialog) {
  testCounter = 0;
  GetClientRect(GetDlgItem(dialog, IDC_DRAWING_WINDOW), &testArea);
  PlotSetup(testArea);
  DrawCaption(dialog);
  // The default painting also validates the dialog's update region. Without it WM_PAINT would keep
  // coming, and each one would restart the drawing.
  return FALSE;
}

BOOL OnTimer(HWND dialog) {
  const HWND drawingWindow = GetDlgItem(dialog, IDC_DRAWING_WINDOW);
  HDC dc = GetDC(drawingWindow);
  // Tested once per tick, before the points are drawn; with pointsPerTick at 0 the counter stays 0
  // and each tick clears again.
  if (testCounter == 0) ClearArea(drawingWindow, dc);
  for (UINT step = 0; step < saverSettings.pointsPerTick; ++step) {
    PlotStep(dc);
    CountPoint();
  }
  ReleaseDC(drawingWindow, dc);
  return FALSE;
}

BOOL OnClose(HWND dialog, WPARAM id) {
  // EndDialog only marks the dialog to end, so its window still exists for KillTimer. A testTimer
  // of 0 means SetTimer failed and there is nothing to stop.
  EndDialog(dialog, id);
  if (testTimer != 0) KillTimer(dialog, TEST_DRAWING_TIMER);
  return TRUE;
}

BOOL OnCommand(HWND dialog, WPARAM id) {
  switch (id) {
    case IDOK:
    case IDCANCEL:
      return OnClose(dialog, id);
    default:
      return FALSE;
  }
}

}  // namespace

void ResetTestDrawingState() {
  testCounter = 0;
  testArea = {0, 0, 0, 0};
  testTimer = 0;
}

BOOL DLGTESTDRAWING(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog(dialog);
    case WM_PAINT:
      return OnPaint(dialog);
    case WM_TIMER:
      return OnTimer(dialog);
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
    default:
      return FALSE;
  }
}
