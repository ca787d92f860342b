// A window class whose procedure records every message it gets, for tests
// of the window system: the arrow cursor, a white background. Answers can be
// overridden per test; everything else goes to DefWindowProc.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/win16.h"

namespace user_testing {

struct LoggedMessage {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class MessageLog {
 public:
  static constexpr const char* CLASS_NAME = "LoggedWindow";
  static constexpr const char* DOUBLE_CLICK_CLASS_NAME = "LoggedDoubleClickWindow";

  // Registers both classes (the second with CS_DBLCLKS) and becomes the log
  // their windows write to.
  MessageLog();
  ~MessageLog();

  // Return a value to answer the message instead of DefWindowProc.
  std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> answer;

  // The messages among `watched` in the order they came, optionally of one window.
  std::vector<LoggedMessage> of(std::initializer_list<UINT> watched, HWND window = 0) const;
  std::vector<UINT> numbers(std::initializer_list<UINT> watched, HWND window = 0) const;
  void clear() { entries_.clear(); }

  static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  std::vector<LoggedMessage> entries_;
};

HWND MakePopup(int x, int y, int width, int height, HWND owner = 0, DWORD style = WS_VISIBLE,
               const char* className = MessageLog::CLASS_NAME);
HWND MakeChild(HWND parent, int id, int x, int y, int width, int height, DWORD style = WS_VISIBLE,
               const char* className = MessageLog::CLASS_NAME);

}  // namespace user_testing
