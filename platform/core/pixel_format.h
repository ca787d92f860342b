// The surfaces' pixel format, 0x00RRGGBB, against the colours of the Win16
// API, 0x00BBGGRR (COLORREF).
#pragma once

#include <cstdint>

namespace platform {

constexpr std::uint32_t ColourToPixel(std::uint32_t colorref) {
  return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}
constexpr std::uint32_t PixelToColour(std::uint32_t pixel) {
  return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

}  // namespace platform
