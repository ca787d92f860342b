#include "engine/saver_proc.h"

#include "engine/pattern_schedule.h"
#include "engine/plotter.h"
#include "params/parameter_file.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "program/program.h"

UINT timerActive = 0;

namespace {

constexpr UINT SAVER_TIMER = 200;
constexpr UINT SAVER_TIMER_PERIOD = 1;  // milliseconds: as often as the system allows
// Posted to itself on creation; it comes once the window is on the screen.
constexpr UINT WM_STARTDRAWING = WM_USER;

// The parameter file waits for the window to be shown: a box about it then
// stands over the covered screen, owned by the saver, and not over the
// desktop before anything is locked.
void OnCreate(HWND window) {
  LoadResourceStrings();
  ReadSettings();
  ResetSchedule();
  LoadSwitchSound(programInstance);
  PostMessage(window, WM_STARTDRAWING, 0, 0);
}

// The drawing starts once the list it draws from is loaded.
void OnStartDrawing(HWND window) {
  LoadParameterFile(window);
  timerActive = SetTimer(window, SAVER_TIMER, SAVER_TIMER_PERIOD, nullptr);
}

void OnDestroy(HWND window) {
  if (timerActive != 0) KillTimer(window, SAVER_TIMER);
  ReleaseSwitchSound();
}

}  // namespace

void ResetSaverProcState() { timerActive = 0; }

LRESULT SCREENSAVERPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      break;
    case WM_STARTDRAWING:
      OnStartDrawing(window);
      break;
    case WM_DESTROY:
      OnDestroy(window);
      break;
    case WM_ERASEBKGND:
      ClearArea(window, static_cast<HDC>(wParam));
      return 0;
    case WM_TIMER:
      SaverTick(window);  // whatever the timer's identifier
      break;
    case WM_SIZE:
      RestartPattern(window);  // a window handed over by a screen saver daemon can change size
      break;
    default:
      break;
  }
  return BaseSaverProc(window, message, wParam, lParam);
}
