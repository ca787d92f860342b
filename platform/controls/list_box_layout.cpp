/*
 * Computes the list box's geometry from the client rectangle and the item height. The model is
 * passed to the methods that depend on it, so the answers follow its present scroll state.
 */
#include "platform/controls/list_box_layout.h"

#include <algorithm>

namespace platform {

namespace {

Rect Inset(const Rect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// Division that rounds toward minus infinity, for rows above the lines.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

ListBoxLayout::ListBoxLayout(const Rect& client, int itemHeight, bool bordered, bool scrollable)
    : client_(client),
      inside_(bordered ? Inset(client, FRAME_WIDTH) : client),
      itemHeight_(std::max(1, itemHeight)),
      scrollable_(scrollable) {}

// A bordered client 100 high leaves 98 inside; with items of 16 that is 6 whole lines.
int ListBoxLayout::visibleLines() const { return std::max(1, inside_.height() / itemHeight_); }

ListBoxScrollBar ListBoxLayout::scrollBar(const ListBoxModel& model) const {
  // Taken from client_, not inside_, so the bar covers the frame.
  const Rect bar{client_.right - ListBoxScrollBar::WIDTH, client_.top, client_.right, client_.bottom};
  return ListBoxScrollBar(bar, model.maxTopIndex(), model.topIndex());
}

Rect ListBoxLayout::linesArea(const ListBoxModel& model) const {
  if (!showsScrollBar(model)) return inside_;
  return {inside_.left, inside_.top, scrollBar(model).bar().left, inside_.bottom};
}

Rect ListBoxLayout::lineRect(const ListBoxModel& model, int row) const {
  const Rect area = linesArea(model);
  const int top = area.top + row * itemHeight_;
  return {area.left, top, area.right, top + itemHeight_};
}

// With inside_.top 1 and items of 16, y = 0 gives row -1; plain division would give row 0.
int ListBoxLayout::rowAt(int y) const { return FloorDiv(y - inside_.top, itemHeight_); }

}  // namespace platform
