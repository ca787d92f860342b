// Window timers. A timer is first due once its period has passed since it
// was set, and then once its period, but never less than TIMER_RESOLUTION_MS,
// has passed since it was last delivered: no timer fires more often than once
// per TIMER_RESOLUTION_MS however short its period, yet a short one starts
// at once (as on a system whose clock ticks on its own, where the first
// tick of a new timer comes at the next tick of the clock). WM_TIMER is made
// when it is retrieved, so at most one is ever pending per timer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/milliseconds.h"
#include "platform/user/message_queue.h"

namespace platform {

inline constexpr std::uint32_t TIMER_RESOLUTION_MS = 16;

class TimerTable {
 public:
  void set(HWND window, UINT id, std::uint32_t period, Milliseconds now);
  bool kill(HWND window, UINT id);
  void killAll(HWND window);

  // The earliest due time among the timers the filter takes.
  std::optional<Milliseconds> nextDue(const MessageFilter& filter) const;
  // A WM_TIMER for the timer that is due first; delivering it (remove)
  // starts the timer's next period.
  bool take(MSG* msg, const MessageFilter& filter, bool remove, Milliseconds now);

 private:
  struct Timer {
    HWND window = 0;
    UINT id = 0;
    std::uint32_t period = 0;
    Milliseconds due = 0;
  };

  bool takes(const Timer& timer, const MessageFilter& filter) const;

  std::vector<Timer> timers_;  // in the order they were set
};

}  // namespace platform
