// PostMessage, SendMessage, GetMessage, PeekMessage, DispatchMessage,
// PostQuitMessage, GetMessageTime and GetKeyState.
#include "platform/user/message_retrieval.h"
#include "platform/user/user_state.h"
#include "platform/user/window_tree.h"
#include "platform/win16.h"

using namespace platform;

namespace {

constexpr int KEY_DOWN_STATE = -0x8000;  // the high bit of the 16-bit state

POINT CursorPoint() {
  POINT point;
  GetCursorPos(&point);
  return point;
}

}  // namespace

// Window 0 posts a message that names no window.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window != 0 && LookupWindow(window) == nullptr) return FALSE;
  // Time and pointer position are those of posting, however late the message is retrieved.
  User().queue.post({window, message, wParam, lParam, GetTickCount(), CursorPoint()});
  return TRUE;
}

// The procedure runs to its end before this returns. It may destroy the window, so record must not
// be used after the call. An answer of 0 can also mean that there was no window or no procedure.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* record = LookupWindow(window);
  if (record == nullptr || record->proc == nullptr) return 0;
  return record->proc(window, message, wParam, lParam);
}

// FALSE for WM_QUIT, TRUE for every other message.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last) {
  MSG taken{};
  // The result needs no check: a Forever wait returns only with a message. The local copy lets
  // WM_QUIT be recognised even when msg is null.
  RetrieveMessage(&taken, {window, first, last}, true, WaitMode::Forever);
  if (msg != nullptr) *msg = taken;
  return taken.message != WM_QUIT ? TRUE : FALSE;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
  MSG taken{};
  // Without PM_REMOVE the message stays for the next call. On FALSE, *msg is left untouched.
  if (!RetrieveMessage(&taken, {window, first, last}, (remove & PM_REMOVE) != 0, WaitMode::None)) return FALSE;
  if (msg != nullptr) *msg = taken;
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg == nullptr) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

void PostQuitMessage(int exitCode) { User().queue.postQuit(exitCode); }

// A peek that leaves its message in place sets this time too.
DWORD GetMessageTime() { return User().messageTime; }

// The down state is negative as an int, so callers can test for < 0.
int GetKeyState(int virtualKey) { return User().keyboard.isDown(static_cast<WORD>(virtualKey)) ? KEY_DOWN_STATE : 0; }
