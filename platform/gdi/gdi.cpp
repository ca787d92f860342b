// Pixels, rectangles and the text attributes of a device context.
#include "platform/win16/gdi.h"

#include "platform/core/pixel_writer.h"
#include "platform/gdi/brushes.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/painter.h"

using platform::DeviceContext;
using platform::FindDeviceContext;

namespace {

constexpr COLORREF COLOUR_MASK = 0x00FFFFFF;  // the high byte carries no colour

// Takes surface coordinates. The surface bounds are tested besides the clip, so a clip that
// reaches past the surface lets no pixel outside it through.
bool Visible(const DeviceContext& dc, int sx, int sy) {
  return dc.clip.contains(sx, sy) && sx >= 0 && sy >= 0 && sx < dc.surface->width() && sy < dc.surface->height();
}

}  // namespace

// The plotter's hot path: one table look-up, a clip test and a store.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
  DeviceContext* context = FindDeviceContext(dc);
  if (context == nullptr || context->surface == nullptr) return CLR_INVALID;
  // From client to surface coordinates: with the origin at (10, 20), the client pixel (3, 4) is
  // (13, 24).
  const int sx = x + context->originX;
  const int sy = y + context->originY;
  if (!Visible(*context, sx, sy)) return CLR_INVALID;
  // The result is the colour without its high byte, so it can differ from the argument.
  const COLORREF set = colour & COLOUR_MASK;
  context->surface->plot(sx, sy, platform::ColourToPixel(set));
  return set;
}

// A dead handle or a context without a surface gives a default-constructed writer. Otherwise the
// writer gets the clip and origin that SetPixel applies for each pixel.
platform::PixelWriter GetPixelWriter(HDC dc) {
  DeviceContext* context = FindDeviceContext(dc);
  if (context == nullptr || context->surface == nullptr) return {};
  return platform::PixelWriter(*context->surface, context->clip, context->originX, context->originY);
}

COLORREF GetPixel(HDC dc, int x, int y) {
  DeviceContext* context = FindDeviceContext(dc);
  if (context == nullptr || context->surface == nullptr) return CLR_INVALID;
  const int sx = x + context->originX;
  const int sy = y + context->originY;
  if (!Visible(*context, sx, sy)) return CLR_INVALID;
  // The stored pixel is converted back to a COLORREF, the reverse of the conversion in SetPixel.
  return platform::PixelToColour(context->surface->pixel(sx, sy));
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* context = FindDeviceContext(dc);
  const platform::Brush* fill = platform::FindBrush(brush);
  if (context == nullptr || rect == nullptr || fill == nullptr) return 0;
  // A hollow brush counts as success though nothing is painted; 0 is left for an unknown handle or
  // a null rectangle.
  if (fill->hollow) return 1;
  platform::Painter(*context).fillRect({rect->left, rect->top, rect->right, rect->bottom}, fill->rgb);
  return 1;
}

int SetBkMode(HDC dc, int mode) {
  DeviceContext* context = FindDeviceContext(dc);
  // An unknown mode is refused before anything is stored, so the context keeps its current mode.
  if (context == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int previous = context->bkMode;
  context->bkMode = mode;
  return previous;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  DeviceContext* context = FindDeviceContext(dc);
  if (context == nullptr) return CLR_INVALID;
  const COLORREF previous = context->textColour;
  // Only the attribute changes; pixels already drawn stay as they are. The previous colour is
  // returned so that a caller can restore it.
  context->textColour = colour & COLOUR_MASK;
  return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
  DeviceContext* context = FindDeviceContext(dc);
  if (context == nullptr) return CLR_INVALID;
  const COLORREF previous = context->bkColour;
  // Masked as the text colour is, so a high byte in the argument is not stored.
  context->bkColour = colour & COLOUR_MASK;
  return previous;
}
