// The posted messages, first in first out, and the quit request. Sent
// messages need no queue: SendMessage calls the window procedure directly.
#pragma once

#include <deque>

#include "platform/win16/types.h"

namespace platform {

// Which messages a GetMessage or PeekMessage call takes: those of one window
// and its descendants (or of every window when 0) within a range of numbers
// (every number when both ends are 0).
struct MessageFilter {
  HWND window = 0;
  UINT first = 0;
  UINT last = 0;

  bool matchesNumber(UINT message) const;
  bool matchesWindow(HWND target) const;
  bool matches(const MSG& msg) const { return matchesNumber(msg.message) && matchesWindow(msg.hwnd); }
};

class MessageQueue {
 public:
  void post(const MSG& msg) { posted_.push_back(msg); }
  bool take(MSG* msg, const MessageFilter& filter, bool remove);
  void forgetWindow(HWND window);  // drops what waits for a destroyed window

  void postQuit(int exitCode);
  bool takeQuit(MSG* msg, const MessageFilter& filter, bool remove);

 private:
  std::deque<MSG> posted_;
  bool quitPosted_ = false;
  int quitCode_ = 0;
};

}  // namespace platform
