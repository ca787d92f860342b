/*
 * Records the messages sent to windows of two test classes and lets a test answer them itself.
 * Both classes share one static procedure, which finds the log through a file-wide pointer, so a
 * MessageLog must exist before MakePopup or MakeChild creates a window of these classes. Tests
 * then query the entries by message number and window.
 */
#include "tests/platform/user/message_log.h"

#include <algorithm>

namespace user_testing {

namespace {
MessageLog* current = nullptr;

bool Watched(std::initializer_list<UINT> watched, const LoggedMessage& entry, HWND window) {
  return std::find(watched.begin(), watched.end(), entry.message) != watched.end() &&
         (window == 0 || entry.window == window);
}
}  // namespace

MessageLog::MessageLog() {
  current = this;
  WNDCLASS wndClass{};
  wndClass.lpfnWndProc = Proc;
  wndClass.hCursor = LoadCursor(0, IDC_ARROW);
  wndClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wndClass.lpszClassName = CLASS_NAME;
  RegisterClass(&wndClass);
  wndClass.style = CS_DBLCLKS;
  wndClass.lpszClassName = DOUBLE_CLICK_CLASS_NAME;
  RegisterClass(&wndClass);
}

// Windows can outlive the log; with the pointer null, Proc gives their later messages the default
// handling and records nothing.
MessageLog::~MessageLog() { current = nullptr; }

LRESULT MessageLog::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (current == nullptr) return DefWindowProc(window, message, wParam, lParam);
  // Stored before the answer runs, so messages that the answer itself causes are listed after this
  // one.
  current->entries_.push_back({window, message, wParam, lParam});
  if (current->answer) {
    // The test is for a value being present, so an answer of 0 also keeps the message from
    // DefWindowProc.
    if (std::optional<LRESULT> answer = current->answer(window, message, wParam, lParam)) return *answer;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

std::vector<LoggedMessage> MessageLog::of(std::initializer_list<UINT> watched, HWND window) const {
  std::vector<LoggedMessage> found;
  for (const LoggedMessage& entry : entries_) {
    if (Watched(watched, entry, window)) found.push_back(entry);
  }
  return found;
}

std::vector<UINT> MessageLog::numbers(std::initializer_list<UINT> watched, HWND window) const {
  std::vector<UINT> found;
  for (const LoggedMessage& entry : of(watched, window)) found.push_back(entry.message);
  return found;
}

HWND MakePopup(int x, int y, int width, int height, HWND owner, DWORD style, const char* className) {
  return CreateWindow(className, "", WS_POPUP | style, x, y, width, height, owner, 0, 0, nullptr);
}

HWND MakeChild(HWND parent, int id, int x, int y, int width, int height, DWORD style, const char* className) {
  // For a child window the menu argument carries its id.
  return CreateWindow(className, "", WS_CHILD | style, x, y, width, height, parent, static_cast<HMENU>(id), 0, nullptr);
}

}  // namespace user_testing
