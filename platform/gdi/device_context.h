// Device contexts: a window's place in its top-level surface. GetDC and
// BeginPaint (the window system) make them; the GDI operations draw through
// them, clipped, in the coordinates of the window's client area.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/surface.h"
#include "platform/win16/types.h"

namespace platform {

struct DeviceContext {
  Surface* surface = nullptr;  // the top-level window's surface
  HWND window = 0;
  int originX = 0;             // client (0, 0) in surface coordinates
  int originY = 0;
  Rect clip;                   // in surface coordinates
  int bkMode = 2;              // OPAQUE
  COLORREF textColour = 0;     // black
  COLORREF bkColour = 0xFFFFFF;
};

HDC CreateDeviceContext(const DeviceContext& dc);
DeviceContext* FindDeviceContext(HDC dc);
void DestroyDeviceContext(HDC dc);

// 0x00BBGGRR (COLORREF) to and from 0x00RRGGBB (surface pixels).
constexpr std::uint32_t ColourToPixel(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr COLORREF PixelToColour(std::uint32_t p) {
  return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

}  // namespace platform
