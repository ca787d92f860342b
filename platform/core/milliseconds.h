// The platform's clock counts milliseconds in 32 bits and wraps: times are
// compared by their signed distance, never by their order.
#pragma once

#include <cstdint>

namespace platform {

// Signed milliseconds from now to time: negative once time has passed.
constexpr std::int32_t Until(std::uint32_t time, std::uint32_t now) { return static_cast<std::int32_t>(time - now); }

}  // namespace platform
