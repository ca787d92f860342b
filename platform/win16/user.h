// Windows 3.1 USER: window classes and windows, the message queue, timers,
// dialogs and their controls, message boxes, hooks, the cursor, help,
// strings and the text helpers that USER provides.
#pragma once

#include "platform/win16/types.h"

// Window classes and windows.
ATOM RegisterClass(const WNDCLASS* wndClass);
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance);
// The last argument reaches the window procedure during WM_CREATE, as lpCreateParams of the
// CREATESTRUCT.
HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menu, HINSTANCE instance, LPVOID param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void SetWindowText(HWND window, LPCSTR text);
// As in Windows, size counts the terminating zero, so a buffer needs one byte more than
// GetWindowTextLength reports.
int GetWindowText(HWND window, LPSTR buffer, int size);
int GetWindowTextLength(HWND window);
LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);
WORD GetWindowWord(HWND window, int index);
HWND GetParent(HWND window);
void GetWindowRect(HWND window, RECT* rect);
void GetClientRect(HWND window, RECT* rect);
void ClientToScreen(HWND window, POINT* point);
void ScreenToClient(HWND window, POINT* point);
void MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
int GetSystemMetrics(int index);
void InvalidateRect(HWND window, const RECT* rect, BOOL erase);
void UpdateWindow(HWND window);
// Pair each call with EndPaint. In Windows, a WM_PAINT handler that skips BeginPaint leaves the
// area invalid, and the message keeps coming.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
HMENU GetSystemMenu(HWND window, BOOL revert);
HWND SetCapture(HWND window);
void ReleaseCapture();
HWND GetCapture();
BOOL IsChild(HWND parent, HWND window);
HWND GetWindow(HWND window, UINT relation);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);

// Messages.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the window procedure and returns its answer, whereas PostMessage only queues the message
// and returns. Pointers to local variables are therefore fit for sending, not for posting.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Returns 0 on retrieving WM_QUIT, which is what ends a message loop.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
// Call it before DispatchMessage: while the input method is off, this is what turns key presses
// into typed characters.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
void PostQuitMessage(int exitCode);
// Numbers start at REGISTERED_MESSAGE_FIRST; 0 means registration failed. They are run-time
// values, so they cannot be case labels.
UINT RegisterWindowMessage(LPCSTR name);
DWORD GetMessageTime();
// The key's state as of the message last retrieved: negative while it is down.
int GetKeyState(int virtualKey);

// Timers.
UINT SetTimer(HWND window, UINT id, UINT milliseconds, FARPROC callback);
BOOL KillTimer(HWND window, UINT id);
// The 32-bit millisecond count wraps after about 49.7 days. Measure time by unsigned subtraction:
// from 0xFFFFFFF0 to 0x00000010 still gives 0x20, or 32 ms.
DWORD GetTickCount();

// Hooks.
HOOKPROC SetWindowsHook(int kind, HOOKPROC proc);
BOOL UnhookWindowsHook(int kind, HOOKPROC proc);
LRESULT DefHookProc(int code, WPARAM wParam, LPARAM lParam, HOOKPROC* nextHook);
BOOL CallMsgFilter(MSG* msg, int code);

// Procedure instances: the procedure itself; FreeProcInstance does nothing.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance);
void FreeProcInstance(FARPROC proc);
// Casts to the generic FARPROC and back, so callers keep the procedure's own type. The round trip
// is valid only because MakeProcInstance hands back the same pointer.
template <typename Proc>
inline Proc MakeProcInstanceOf(Proc proc, HINSTANCE instance) {
  return reinterpret_cast<Proc>(MakeProcInstance(reinterpret_cast<FARPROC>(proc), instance));
}
template <typename Proc>
inline void FreeProcInstanceOf(Proc proc) {
  FreeProcInstance(reinterpret_cast<FARPROC>(proc));
}

// Dialogs.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
// The result given here becomes the return value of the DialogBox call that opened the dialog.
void EndDialog(HWND dialog, int result);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Non-zero means the message has been handled; the loop must then neither translate nor dispatch
// it.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
void SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// A result of 0 is ambiguous by itself; translated tells a typed 0 from text that is not a number.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// Message boxes.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

// Icons and the cursor.
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
// Macros rather than constants, since MAKEINTRESOURCE casts an integer to a pointer, which a
// constexpr cannot do. The cursor names below reuse 32512 and 32513 because icons and cursors are
// looked up separately.
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
// Every system cursor is shown as the desktop's pointer; 0 when the name is unknown.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
void GetCursorPos(POINT* point);
void SetCursorPos(int x, int y);

// Help.
BOOL WinHelp(HWND window, LPCSTR helpFile, UINT command, DWORD data);

// Strings and text helpers (CP932 aware: double-byte characters are never split or case-mapped).
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int size);
// Counts bytes, not characters: a double-byte character adds 2.
int lstrlen(LPCSTR text);
int lstrcmpi(LPCSTR a, LPCSTR b);
int lstrcmp(LPCSTR a, LPCSTR b);
LPSTR lstrcpy(LPSTR destination, LPCSTR source);
LPSTR AnsiUpper(LPSTR text);
LPSTR AnsiNext(LPCSTR text);
// Needs the start of the text because a CP932 trail byte can have the value of a lead byte or an
// ASCII character, so boundaries are certain only when found from the front.
LPSTR AnsiPrev(LPCSTR start, LPCSTR text);
BOOL IsDBCSLeadByte(BYTE b);
// Takes no buffer size; the caller must provide room for the longest result.
int wsprintf(LPSTR buffer, LPCSTR format, ...);
