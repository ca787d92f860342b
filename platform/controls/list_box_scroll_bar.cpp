/*
 * Works out where the parts of a vertical scroll bar lie and which one a point hits. The trough is
 * derived from the arrows and the thumb from the trough and the position. positionForThumbTop goes
 * the other way, from a thumb's top edge to a position.
 */
#include "platform/controls/list_box_scroll_bar.h"

#include <algorithm>

namespace platform {

// maxPosition_ is declared before position_, so it is already set, and not negative, when the
// clamp uses it.
ListBoxScrollBar::ListBoxScrollBar(const Rect& bar, int maxPosition, int position)
    : bar_(bar), maxPosition_(std::max(0, maxPosition)), position_(std::clamp(position, 0, maxPosition_)) {}

// The arrow boxes are square, shrinking only when the bar is too short for two.
int ListBoxScrollBar::arrowHeight() const { return std::min(bar_.width(), bar_.height() / 2); }

Rect ListBoxScrollBar::upArrow() const { return {bar_.left, bar_.top, bar_.right, bar_.top + arrowHeight()}; }

Rect ListBoxScrollBar::downArrow() const { return {bar_.left, bar_.bottom - arrowHeight(), bar_.right, bar_.bottom}; }

Rect ListBoxScrollBar::trough() const { return {bar_.left, upArrow().bottom, bar_.right, downArrow().top}; }

int ListBoxScrollBar::thumbTravel() const { return std::max(0, trough().height() - arrowHeight()); }

// No thumb when the trough cannot hold one or there is nothing to scroll.
Rect ListBoxScrollBar::thumb() const {
  if (maxPosition_ == 0 || trough().height() < arrowHeight()) return {};
  const int top = trough().top + thumbTravel() * position_ / maxPosition_;
  return {bar_.left, top, bar_.right, top + arrowHeight()};
}

ListBoxScrollBar::Part ListBoxScrollBar::hitTest(Point point) const {
  if (!bar_.contains(point.x, point.y)) return Part::None;
  if (upArrow().contains(point.x, point.y)) return Part::LineUp;
  if (downArrow().contains(point.x, point.y)) return Part::LineDown;
  const Rect t = thumb();
  // Without a thumb there is no page up or page down to hit.
  if (t.empty()) return Part::None;
  if (t.contains(point.x, point.y)) return Part::Thumb;
  return point.y < t.top ? Part::PageUp : Part::PageDown;
}

int ListBoxScrollBar::positionForThumbTop(int thumbTop) const {
  if (thumbTravel() == 0) return position_;
  const int offset = std::clamp(thumbTop - trough().top, 0, thumbTravel());
  // Half the travel is added to round to nearest: with travel 49 and maximum 10, position 3 puts
  // the thumb at offset 14, and (140 + 24) / 49 gives 3 again.
  return (offset * maxPosition_ + thumbTravel() / 2) / thumbTravel();
}

}  // namespace platform
