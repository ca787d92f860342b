// The timer table, and SetTimer, KillTimer and GetTickCount.
#include "platform/user/timers.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/user_state.h"
#include "platform/win16.h"

namespace platform {

// Setting a known window and id again restarts that timer with the new period instead of adding a
// second one. The period is taken as given, so a period of 0 is due at once.
void TimerTable::set(HWND window, UINT id, std::uint32_t period, Milliseconds now) {
  const Milliseconds due = now + period;
  for (Timer& timer : timers_) {
    if (timer.window == window && timer.id == id) {
      timer.period = period;
      timer.due = due;
      return;
    }
  }
  timers_.push_back({window, id, period, due});
}

bool TimerTable::kill(HWND window, UINT id) {
  return std::erase_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; }) != 0;
}

void TimerTable::killAll(HWND window) {
  std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

bool TimerTable::takes(const Timer& timer, const MessageFilter& filter) const {
  return filter.matchesNumber(WM_TIMER) && filter.matchesWindow(timer.window);
}

// The time may already have passed; the result is empty when the filter takes no timer.
std::optional<Milliseconds> TimerTable::nextDue(const MessageFilter& filter) const {
  std::optional<Milliseconds> next;
  for (const Timer& timer : timers_) {
    if (takes(timer, filter) && (!next || timer.due < *next)) next = timer.due;
  }
  return next;
}

bool TimerTable::take(MSG* msg, const MessageFilter& filter, bool remove, Milliseconds now) {
  Timer* first = nullptr;
  for (Timer& timer : timers_) {
    // The strict comparison lets the timer that stands earlier in the table win when due times are
    // equal.
    if (timer.due <= now && takes(timer, filter) && (first == nullptr || timer.due < first->due)) first = &timer;
  }
  if (first == nullptr) return false;
  *msg = MSG{};
  msg->hwnd = first->window;
  msg->message = WM_TIMER;
  msg->wParam = first->id;
  msg->time = TickCount(now);
  // Counted from delivery, not from the old due time, so missed periods are not made up: a period
  // of 100 due at 1000 but taken at 1030 is next due at 1130. A period of 5 taken at 1000 is next
  // due at 1016.
  if (remove) first->due = now + std::max(first->period, TIMER_RESOLUTION_MS);
  return true;
}

}  // namespace platform

using namespace platform;

// Only window timers without a callback: they arrive as WM_TIMER.
UINT SetTimer(HWND window, UINT id, UINT milliseconds, FARPROC callback) {
  if (callback != nullptr || !IsWindow(window)) return 0;
  User().timers.set(window, id, milliseconds, CurrentBackend().now());
  // Zero means failure, so a timer with id 0 answers 1, though the table keeps it under 0.
  return id != 0 ? id : 1;
}

BOOL KillTimer(HWND window, UINT id) { return User().timers.kill(window, id) ? TRUE : FALSE; }

DWORD GetTickCount() { return TickCount(CurrentBackend().now()); }
