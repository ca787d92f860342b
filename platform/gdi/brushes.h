// GDI brushes: the stock brushes, which live for the whole run and survive
// DeleteObject, and solid brushes made by CreateSolidBrush.
#pragma once

#include <cstdint>

#include "platform/win16/types.h"

namespace platform {

struct Brush {
  bool hollow = false;    // NULL_BRUSH paints nothing
  std::uint32_t rgb = 0;  // surface pixel
};

// The brush behind a handle, or nullptr when the handle names none.
const Brush* FindBrush(HBRUSH brush);

}  // namespace platform
