// DefWindowProc, the default handling every window procedure falls back on,
// and CallWindowProc.
#include "platform/user/system_commands.h"
#include "platform/user/window_class.h"
#include "platform/user/window_text.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

using namespace platform;

namespace {

// FALSE tells the sender of WM_ERASEBKGND that the background was not erased, here because the
// class has no brush.
LRESULT EraseBackground(HWND window, HDC dc) {
  Window* record = LookupWindow(window);
  const HBRUSH brush = record != nullptr ? record->windowClass->background : 0;
  if (brush == 0) return FALSE;
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, brush);
  return TRUE;
}

// A child's parent may set the cursor first; then the class cursor, if the
// class has one (a class without one leaves the cursor to the window).
LRESULT SetClassCursor(HWND window, WPARAM cursorWindow, LPARAM lParam) {
  Window* record = LookupWindow(window);
  if (record == nullptr) return FALSE;
  if (record->isChild() && SendMessage(record->parent, WM_SETCURSOR, cursorWindow, lParam) != 0) return TRUE;
  // Looked up again because the parent's handler may have destroyed this window, which would leave
  // the earlier pointer dangling.
  record = LookupWindow(window);
  if (record == nullptr || record->windowClass->cursor == 0) return FALSE;
  SetCursor(record->windowClass->cursor);
  return TRUE;
}

// Draws nothing itself, but the BeginPaint and EndPaint pair validates the update region; without
// it WM_PAINT would keep coming back.
void Paint(HWND window) {
  PAINTSTRUCT paint;
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
}

}  // namespace

// Messages not listed here are answered with 0, which for many of them means "not handled". A
// window procedure that swallows a message instead of passing it on loses the effect given here,
// such as the focus on activation.
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SYSCOMMAND:
      return CarryOutSysCommand(window, wParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      SendKeyCommand(window, message, wParam, lParam);
      return 0;
    case WM_NCACTIVATE:
      // TRUE agrees to the change of title bar state; ChangeActivation takes 0 from the window
      // losing the activation as a refusal.
      return TRUE;
    case WM_ACTIVATE:
      // This is how a newly activated window comes by the keyboard focus when its own procedure
      // does not set it.
      if (wParam != WA_INACTIVE) SetFocus(window);
      return 0;
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_SETCURSOR:
      return SetClassCursor(window, wParam, lParam);
    case WM_ERASEBKGND:
      return EraseBackground(window, static_cast<HDC>(wParam));
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_SETTEXT:
      return StoreWindowText(window, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
      // wParam carries the buffer size and lParam its address.
      return CopyWindowText(window, reinterpret_cast<LPSTR>(lParam), wParam);
    case WM_GETTEXTLENGTH:
      return WindowTextLength(window);
    default:
      return 0;
  }
}

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc != nullptr ? proc(window, message, wParam, lParam) : 0;
}
