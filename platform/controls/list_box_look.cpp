/*
 * Draws a list box from back to front: the frame or plain background, the scroll bar, then the
 * lines clipped to the area beside it. Positions come from the layout, and the contents and
 * selection from the model that the look refers to; neither is changed.
 */
#include "platform/controls/list_box_look.h"

#include "platform/controls/list_box_layout.h"
#include "platform/controls/list_box_model.h"
#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/style_painter.h"

namespace platform {

namespace {

void PaintFrame(Painter& painter, const ListBoxLayout& layout, const ListBoxLook& look) {
  if (!look.bordered) {
    // Without a border the inside is the whole client area.
    painter.fillRect(layout.inside(), LookColours::WINDOW);
    return;
  }
  StylePainter::paintListBoxFrame(painter, layout.client());
}

void PaintScrollBar(Painter& painter, const ListBoxLayout& layout, const ListBoxLook& look) {
  const ListBoxScrollBar bar = layout.scrollBar(look.model);
  VerticalScrollBarLook scrollBarLook;
  scrollBarLook.bar = bar.bar();
  scrollBarLook.upArrow = bar.upArrow();
  scrollBarLook.downArrow = bar.downArrow();
  scrollBarLook.thumb = bar.thumb();
  // A press in the trough or on the thumb leaves both arrows drawn as released.
  scrollBarLook.upPressed = look.pressed == ListBoxScrollBar::Part::LineUp;
  scrollBarLook.downPressed = look.pressed == ListBoxScrollBar::Part::LineDown;
  scrollBarLook.enabled = look.enabled;
  StylePainter::paintVerticalScrollBar(painter, scrollBarLook);
}

void PaintLine(Painter& painter, Font& font, const Rect& rect, int index, const ListBoxLook& look) {
  const bool selected = index == look.model.selection();
  std::uint32_t ink = StylePainter::textColour(look.enabled);
  if (selected) {
    painter.fillRect(rect, ListBoxLook::HIGHLIGHT);
    ink = ListBoxLook::HIGHLIGHT_TEXT;
  }
  font.draw(painter, rect.left + ListBoxLayout::TEXT_MARGIN, rect.top, look.model.line(index), ink);
  // Drawn last so that it lies on top of the highlight and the text.
  if (selected && look.focused) StylePainter::paintFocusRect(painter, rect);
}

}  // namespace

void PaintListBox(Painter& painter, Font& font, const ListBoxLayout& layout, const ListBoxLook& look) {
  PaintFrame(painter, layout, look);
  if (layout.showsScrollBar(look.model)) PaintScrollBar(painter, layout, look);
  const Rect area = layout.linesArea(look.model);
  // The clip is narrowed on a copy, not on the caller's painter. It keeps long texts off the
  // scroll bar and cuts the last line at the bottom edge.
  Painter lines = painter;
  lines.intersectClip(area);
  for (int row = 0, index = look.model.topIndex(); index < look.model.count(); ++row, ++index) {
    const Rect rect = layout.lineRect(look.model, row);
    // A line that starts inside is still drawn in part: with an area from 1 to 99 and items of 16,
    // row 6 starts at 97 and shows, and row 7 at 113 ends the loop.
    if (rect.top >= area.bottom) break;
    PaintLine(lines, font, rect, index, look);
  }
}

}  // namespace platform
