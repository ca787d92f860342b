/*
 * Keeps a single help window alive and reuses it for each topic. Showing a topic creates the
 * window and its two child controls if none exists, measures the wrapped CP932 text, moves all
 * three to the computed rectangles and only then makes the window visible. The window procedure
 * destroys the window on the button, Escape or a close request, and its WM_DESTROY case clears the
 * stored handle. That handle lives in the HelpState that AttachHelpState puts in the slot.
 */
#include "platform/help/help_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/core/state_slot.h"
#include "platform/gdi/font.h"
#include "platform/gdi/text_layout.h"
#include "platform/win16.h"

namespace platform {

namespace {

constexpr const char* HELP_CLASS_NAME = "MS_WINHELP";  // the class of the Windows help application's window
// Without WS_VISIBLE the window stays hidden until ShowHelpTopic has placed it.
constexpr DWORD HELP_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int TEXT_ID = 100;
constexpr int CLOSE_ID = IDCANCEL;
constexpr const char* CLOSE_TEXT = "閉じる";

// Layout in dialog units; the window sits near the top right of the screen.
constexpr int MARGIN = 8;
constexpr int TEXT_CX = 220;
constexpr int BUTTON_CX = 40;
constexpr int BUTTON_CY = 14;
constexpr int SCREEN_GAP = 24;  // pixels from the screen's right and top edges

StateSlot<HelpState> slot;

// Returns a reference, so assigning to Shown() changes the attached state.
HWND& Shown() { return slot.get().window; }

struct HelpLayout {
  Rect window;  // on the screen
  Rect text;    // in the window
  Rect button;
};

HelpLayout Layout(const std::string& text) {
  Font& font = DialogFont(DIALOG_FONT_POINTS);
  const DialogBaseUnits units = BaseUnitsOf(font);
  const int margin = units.xToPixels(MARGIN);
  const int textWidth = units.xToPixels(TEXT_CX);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const int buttonHeight = units.yToPixels(BUTTON_CY);
  const int lines = static_cast<int>(WrapText(font, text, textWidth).size());
  // Leaves room for both screen gaps, the button and three margins: with a 480 pixel screen, a 28
  // pixel button and 16 pixel margins, 480 - 48 - 28 - 48 = 356. The max keeps at least one line
  // of height on a very low screen.
  const int maxTextHeight = std::max(font.height(), screenHeight - 2 * SCREEN_GAP - buttonHeight - 3 * margin);
  const int textHeight = std::min(lines * font.height(), maxTextHeight);

  HelpLayout layout;
  layout.text = {margin, margin, margin + textWidth, margin + textHeight};
  const int width = textWidth + 2 * margin;
  const int buttonWidth = units.xToPixels(BUTTON_CX);
  const int buttonTop = layout.text.bottom + margin;
  layout.button = {width - margin - buttonWidth, buttonTop, width - margin, buttonTop + buttonHeight};
  const int height = layout.button.bottom + margin;
  // A window wider than the screen allows starts at 0 rather than at a negative position.
  const int left = std::max(0, GetSystemMetrics(SM_CXSCREEN) - width - SCREEN_GAP);
  layout.window = {left, SCREEN_GAP, left + width, SCREEN_GAP + height};
  return layout;
}

void Place(HWND window, const Rect& rect) {
  MoveWindow(window, rect.left, rect.top, rect.width(), rect.height(), TRUE);
}

// The class is registered without a background brush, so the window fills its own client area.
LRESULT EraseBackground(HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  return TRUE;
}

LRESULT HelpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (wParam == CLOSE_ID) DestroyWindow(window);
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) DestroyWindow(window);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_ERASEBKGND:
      return EraseBackground(window, static_cast<HDC>(wParam));
    case WM_DESTROY:
      // Clears the handle only for the recorded window; destroying another window of this class
      // leaves it alone.
      if (window == Shown()) Shown() = 0;
      return 0;
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

// Registering again after the platform restarted; a second call while the
// class exists fails harmlessly.
void RegisterHelpClass() {
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = HelpWindowProc;
  wndClass.hCursor = LoadCursor(0, IDC_ARROW);
  wndClass.lpszClassName = HELP_CLASS_NAME;
  RegisterClass(&wndClass);
}

// The children start with no size because their places depend on the topic; ShowHelpTopic finds
// them again by their ids.
HWND CreateHelpWindow() {
  RegisterHelpClass();
  HWND window = CreateWindowEx(0, HELP_CLASS_NAME, "", HELP_STYLE, 0, 0, 0, 0, 0, 0, 0, nullptr);
  if (window == 0) return 0;
  const std::string closeText = Utf8ToCp932(CLOSE_TEXT);
  CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0, window, TEXT_ID, 0, nullptr);
  CreateWindowEx(0, "BUTTON", closeText.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0,
                 window, CLOSE_ID, 0, nullptr);
  return window;
}

}  // namespace

void AttachHelpState(HelpState* state) { slot.attach(state); }

bool ShowHelpTopic(const HelpTopic& topic) {
  // IsWindow catches a handle whose window is gone although the state still holds it.
  if (Shown() == 0 || !IsWindow(Shown())) Shown() = CreateHelpWindow();
  if (Shown() == 0) return false;
  // Converted once, so that the bytes measured by Layout are the bytes displayed.
  const std::string text = Utf8ToCp932(topic.text);
  const HelpLayout layout = Layout(text);
  SetWindowText(Shown(), Utf8ToCp932(topic.title).c_str());
  SetDlgItemText(Shown(), TEXT_ID, text.c_str());
  Place(Shown(), layout.window);
  Place(GetDlgItem(Shown(), TEXT_ID), layout.text);
  Place(GetDlgItem(Shown(), CLOSE_ID), layout.button);
  ShowWindow(Shown(), SW_SHOWNORMAL);
  SetActiveWindow(Shown());
  return true;
}

void CloseHelpWindow() {
  if (Shown() != 0 && IsWindow(Shown())) DestroyWindow(Shown());
  // Also drops a stale handle, for which no WM_DESTROY arrives.
  Shown() = 0;
}

HWND HelpWindow() { return Shown() != 0 && IsWindow(Shown()) ? Shown() : 0; }

}  // namespace platform
