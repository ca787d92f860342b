// Device contexts: a window's place in its top-level surface. GetDC and
// BeginPaint (the window system) make them; the GDI operations draw through
// them, clipped, in the coordinates of the window's client area.
#pragma once

#include "platform/core/geometry.h"
#include "platform/core/pixel_format.h"  // ColourToPixel, PixelToColour
#include "platform/core/surface.h"
#include "platform/win16/types.h"

namespace platform {

struct DeviceContext {
  Surface* surface = nullptr;  // the top-level window's surface
  HWND window = 0;
  int originX = 0;  // client (0, 0) in surface coordinates
  int originY = 0;
  Rect clip;                // in surface coordinates
  int bkMode = 2;           // OPAQUE
  COLORREF textColour = 0;  // black
  COLORREF bkColour = 0xFFFFFF;
};

HDC CreateDeviceContext(const DeviceContext& dc);
DeviceContext* FindDeviceContext(HDC dc);
void DestroyDeviceContext(HDC dc);

}  // namespace platform
