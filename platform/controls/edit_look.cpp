/*
 * Draws the edit in layers: the frame and background, the whole text, then, only for an enabled
 * field with the focus, the selection and the caret. Every position comes from the EditLayout, so
 * what is drawn agrees with the mouse positions that the same layout computes.
 */
#include "platform/controls/edit_look.h"

#include <algorithm>
#include <string>

#include "platform/controls/edit_layout.h"
#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/style_painter.h"

namespace platform {

namespace {

void PaintFrame(Painter& painter, const EditLayout& layout, const EditLook& look) {
  if (!look.bordered) {
    painter.fillRect(layout.inside(), LookColours::WINDOW);
    return;
  }
  StylePainter::paintEditFrame(painter, layout.client());
  // Drawn after the normal frame, as it goes over its outer edge.
  if (!look.enabled) painter.drawRect(layout.client(), LookColours::GRAY_TEXT);
}

Rect LineBetween(const EditLayout& layout, int left, int right) {
  return {left, layout.textTop(), right, layout.textTop() + layout.lineHeight()};
}

// Paints over the text already drawn, starting at the x of the first selected character so that
// the glyphs fall in the same places. The start must lie before the end, as the length is an
// unsigned difference; PaintEdit checks this.
void PaintSelection(Painter& painter, Font& font, const EditLayout& layout, const EditLook& look) {
  const std::size_t length = look.selectionEnd - look.selectionStart;
  const int left = layout.xOf(look.text, look.selectionStart);
  const int right = layout.xOf(look.text, look.selectionEnd);
  painter.fillRect(LineBetween(layout, left, right), EditLook::HIGHLIGHT);
  const std::string selected = layout.shown(look.text.substr(look.selectionStart, length));
  font.draw(painter, left, layout.textTop(), selected, EditLook::HIGHLIGHT_TEXT);
}

// Kept inside the frame, so that it shows after a text that fills the field.
void PaintCaret(Painter& painter, const EditLayout& layout, const EditLook& look) {
  // With an inner right edge of 99, a caret that belongs at x 102 is drawn at 98.
  const int x = std::min(layout.xOf(look.text, look.caret), layout.inside().right - EditLook::CARET_WIDTH);
  painter.fillRect(LineBetween(layout, x, x + EditLook::CARET_WIDTH), LookColours::TEXT);
}

}  // namespace

void PaintEdit(Painter& painter, Font& font, const EditLayout& layout, const EditLook& look) {
  PaintFrame(painter, layout, look);
  // The frame needs the full window, so only this copy is clipped for the text, selection and
  // caret.
  Painter inside = painter;
  inside.intersectClip(layout.inside());
  font.draw(inside, layout.textLeft(), layout.textTop(), layout.shown(look.text),
            StylePainter::textColour(look.enabled));
  if (!look.focused || !look.enabled) return;
  if (look.selectionStart < look.selectionEnd) PaintSelection(inside, font, layout, look);
  PaintCaret(inside, layout, look);
}

}  // namespace platform
