// TextOut: CP932 text in the dialog font at a device context's position.
#include <string_view>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/win16/gdi.h"

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length) {
  platform::DeviceContext* context = platform::FindDeviceContext(dc);
  // Null text is accepted only with length 0, and that case returns on the next line before a view
  // is built on the pointer.
  if (context == nullptr || length < 0 || (text == nullptr && length > 0)) return FALSE;
  if (length == 0) return TRUE;
  const std::string_view cp932(text, static_cast<std::size_t>(length));
  platform::Font& font = platform::DialogFont();
  platform::Painter painter(*context);
  // The cell must be filled before the text is drawn, or it would cover the glyphs. Five
  // half-width characters of 8 x 16 pixels fill 40 x 16. In TRANSPARENT mode the old pixels stay
  // between the strokes.
  if (context->bkMode == OPAQUE) {
    const platform::Rect cell{x, y, x + font.measure(cp932), y + font.height()};
    painter.fillRect(cell, platform::ColourToPixel(context->bkColour));
  }
  font.draw(painter, x, y, cp932, platform::ColourToPixel(context->textColour));
  return TRUE;
}
