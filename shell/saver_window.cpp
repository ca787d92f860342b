#include "shell/saver_window.h"

#include <cstdint>

#include "password/prompt.h"
#include "program/program.h"
#include "program/resource_ids.h"

HWND saverWindow = 0;
POINT mouseAnchor = {0, 0};
BOOL anchorSet = 0;
BOOL promptActive = 0;
BOOL imeWasEnabled = 0;

namespace {

constexpr char SAVER_CLASS_NAME[] = "WindowsScreenSaverClass";
constexpr UINT SAVER_CLASS_STYLE = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS;
constexpr DWORD SAVER_STYLE = WS_POPUP | WS_VISIBLE;
// The pointer must move farther than this, counted as |dx| + |dy|, to end the saver.
constexpr std::int16_t MOVEMENT_THRESHOLD = 3;

LRESULT Default(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(window, message, wParam, lParam);
}

std::int16_t Abs16(std::int16_t value) { return static_cast<std::int16_t>(value < 0 ? -value : value); }

// |dx| + |dy| between the pointer and the anchor, in signed 16-bit arithmetic.
std::int16_t DistanceFromAnchor(POINT pointer) {
  const auto dx = static_cast<std::int16_t>(pointer.x - mouseAnchor.x);
  const auto dy = static_cast<std::int16_t>(pointer.y - mouseAnchor.y);
  return static_cast<std::int16_t>(Abs16(dx) + Abs16(dy));
}

// Asks the prompt whether the saver may close. While a prompt is up, and
// after consent, every further attempt is swallowed.
LRESULT DismissalAttempt(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (promptActive != 0) return 0;
  promptActive = 1;
  const BOOL mayClose = PromptForPassword(saverWindow);
  if (mayClose != 0) {
    PostMessage(window, WM_CLOSE, 0, 0);
  } else {
    promptActive = 0;
    SetFocus(window);
    // A refused movement starts over from a new anchor instead of prompting again.
    if (message == WM_MOUSEMOVE) anchorSet = 0;
  }
  return Default(window, message, wParam, lParam);
}

// The first test only records where the pointer is; later ones read the
// pointer anew (not the message's coordinates) and compare with that anchor.
LRESULT MovementTest(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  POINT pointer;
  GetCursorPos(&pointer);
  if (anchorSet == 0) {
    mouseAnchor = pointer;
    anchorSet = 1;
    return Default(window, message, wParam, lParam);
  }
  if (DistanceFromAnchor(pointer) <= MOVEMENT_THRESHOLD) return Default(window, message, wParam, lParam);
  return DismissalAttempt(window, message, wParam, lParam);
}

// Moves the pointer one pixel right of and above where the button was
// pressed, or left of and above it when it cannot move right and down.
void NudgePointer() {
  POINT wanted;
  GetCursorPos(&wanted);
  wanted.x = static_cast<std::int16_t>(wanted.x + 1);
  wanted.y = static_cast<std::int16_t>(wanted.y + 1);
  SetCursorPos(wanted.x, wanted.y);
  POINT reached;
  GetCursorPos(&reached);
  if (reached.x != wanted.x && reached.y != wanted.y) {
    wanted.x = static_cast<std::int16_t>(wanted.x - 2);
  }
  // Upwards in every case: the pointer ends one pixel above the press.
  wanted.y = static_cast<std::int16_t>(wanted.y - 2);
  SetCursorPos(wanted.x, wanted.y);
}

// The saver procedure has loaded the strings and settings by now; the lock
// is taken from the profile file once, for the saver's whole life.
LRESULT OnCreate(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TakePasswordLock();
  imeWasEnabled = WINNLSEnableIME(0, FALSE);
  return Default(window, message, wParam, lParam);
}

LRESULT OnDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (imeWasEnabled != 0) WINNLSEnableIME(0, TRUE);
  PostQuitMessage(0);
  return Default(window, message, wParam, lParam);
}

LRESULT OnSetCursor(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  SetCursor(0);
  return Default(window, message, wParam, lParam);
}

// Losing the activation counts as a movement; being activated is left alone.
LRESULT OnActivate(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (wParam != 0) return Default(window, message, wParam, lParam);
  return MovementTest(window, message, wParam, lParam);
}

LRESULT OnButtonDown(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  NudgePointer();
  return DismissalAttempt(window, message, wParam, lParam);
}

// The saver declines to be shown inactive unless its prompt takes the
// activation, or a message box of its own, which disables it while it runs
// (a parameter file it cannot read is reported over the covered screen).
LRESULT OnNcActivate(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (wParam == 0 && promptActive == 0 && IsWindowEnabled(window)) return 0;
  return Default(window, message, wParam, lParam);
}

// No second saver start and no close through the system command.
LRESULT OnSysCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (wParam == SC_SCREENSAVE || wParam == SC_CLOSE) return 0;
  return Default(window, message, wParam, lParam);
}

}  // namespace

BOOL CreateSaverWindow(HINSTANCE instance, HINSTANCE previousInstance) {
  if (previousInstance != 0) return 0;
  WNDCLASS saverClass = {};
  saverClass.style = SAVER_CLASS_STYLE;
  saverClass.lpfnWndProc = SCREENSAVERPROC;
  saverClass.cbClsExtra = 0;
  saverClass.cbWndExtra = 0;
  saverClass.hInstance = instance;
  saverClass.hIcon = LoadIcon(instance, MAKEINTRESOURCE(IDI_PROGRAM));
  saverClass.hCursor = 0;
  saverClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  saverClass.lpszMenuName = nullptr;
  saverClass.lpszClassName = SAVER_CLASS_NAME;
  if (RegisterClass(&saverClass) == 0) return 0;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  saverWindow =
      CreateWindowEx(WS_EX_TOPMOST, SAVER_CLASS_NAME, "", SAVER_STYLE, 0, 0, width, height, 0, 0, instance, nullptr);
  return saverWindow != 0 ? 1 : 0;
}

void ResetSaverWindowState() {
  saverWindow = 0;
  mouseAnchor = {0, 0};
  anchorSet = 0;
  promptActive = 0;
  imeWasEnabled = 0;
}

LRESULT BaseSaverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window, message, wParam, lParam);
    case WM_DESTROY:
      return OnDestroy(window, message, wParam, lParam);
    case WM_SETCURSOR:
      return OnSetCursor(window, message, wParam, lParam);
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
      return OnActivate(window, message, wParam, lParam);
    case WM_MOUSEMOVE:
      return MovementTest(window, message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return DismissalAttempt(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      return OnButtonDown(window, message, wParam, lParam);
    case WM_NCACTIVATE:
      return OnNcActivate(window, message, wParam, lParam);
    case WM_SYSCOMMAND:
      return OnSysCommand(window, message, wParam, lParam);
    default:
      return Default(window, message, wParam, lParam);
  }
}
