/*
 * Decides which messages a filter takes, and hands out posted messages and the quit request.
 * Posted messages are searched oldest first. The quit request is a flag with a code, so a second
 * one before the first is taken replaces the code and still yields a single WM_QUIT.
 */
#include "platform/user/message_queue.h"

#include <algorithm>

#include "platform/win16.h"

namespace platform {

bool MessageFilter::matchesNumber(UINT message) const {
  // Only two zeros lift the limit: first 5 with last 0 matches nothing.
  if (first == 0 && last == 0) return true;
  return message >= first && message <= last;
}

bool MessageFilter::matchesWindow(HWND target) const {
  return window == 0 || target == window || IsChild(window, target);
}

bool MessageQueue::take(MSG* msg, const MessageFilter& filter, bool remove) {
  auto found = std::find_if(posted_.begin(), posted_.end(), [&](const MSG& m) { return filter.matches(m); });
  // On failure *msg is left untouched, which lets the caller try the next source.
  if (found == posted_.end()) return false;
  *msg = *found;
  if (remove) posted_.erase(found);
  return true;
}

void MessageQueue::forgetWindow(HWND window) {
  std::erase_if(posted_, [&](const MSG& m) { return m.hwnd == window; });
}

void MessageQueue::postQuit(int exitCode) {
  quitPosted_ = true;
  quitCode_ = exitCode;
}

// WM_QUIT names no window: any window filter takes it.
bool MessageQueue::takeQuit(MSG* msg, const MessageFilter& filter, bool remove) {
  if (!quitPosted_ || !filter.matchesNumber(WM_QUIT)) return false;
  *msg = MSG{};
  msg->message = WM_QUIT;
  msg->wParam = static_cast<WPARAM>(quitCode_);
  if (remove) quitPosted_ = false;
  return true;
}

}  // namespace platform
