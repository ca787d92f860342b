// The platform's clock counts milliseconds in 64 bits from an arbitrary
// start: it never wraps, so its times are compared by their order. The
// Windows API hands times out in 32 bits (GetTickCount, MSG.time), which
// wrap after 49.7 days: they are cut from the clock only where they are
// handed out, and such 32-bit times are compared by their difference taken
// in 32 bits, never by their order.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace platform {

using Milliseconds = std::uint64_t;

// The 32-bit tick count of a time on the clock.
constexpr std::uint32_t TickCount(Milliseconds time) { return static_cast<std::uint32_t>(time); }

// Milliseconds to wait from now until time, as poll takes them: 0 once the
// time has come.
constexpr int WaitMilliseconds(Milliseconds time, Milliseconds now) {
  return time <= now ? 0 : static_cast<int>(std::min<Milliseconds>(time - now, INT_MAX));
}

}  // namespace platform
