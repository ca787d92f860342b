/*
 * Keeps a list's lines, selection and top line in step as lines come and go and keys move the
 * selection. A key goes through moveSelection, which takes a raw index from target, clamps it and
 * scrolls to it. Scrolling ends in setTopIndex, which holds the top line between 0 and
 * maxTopIndex.
 */
#include "platform/controls/list_box_model.h"

#include <algorithm>

#include "platform/core/cp932.h"

namespace platform {

void ListBoxModel::setVisibleLines(int lines) {
  visibleLines_ = std::max(1, lines);
  setTopIndex(top_);
}

int ListBoxModel::insert(int index, std::string_view text) {
  if (index == NONE) index = count();
  if (index < 0 || index > count()) return NONE;
  lines_.insert(lines_.begin() + index, std::string(text));
  if (selection_ != NONE && index <= selection_) ++selection_;
  return index;
}

int ListBoxModel::sortedPosition(std::string_view text) const {
  const auto after = std::find_if(lines_.begin(), lines_.end(),
                                  [text](const std::string& line) { return Cp932CompareNoCase(line, text) > 0; });
  return static_cast<int>(after - lines_.begin());
}

bool ListBoxModel::remove(int index) {
  if (!valid(index)) return false;
  lines_.erase(lines_.begin() + index);
  if (index == selection_)
    selection_ = NONE;
  else if (index < selection_)
    --selection_;
  // Fewer lines lower the limit: with 10 lines, 4 shown and top 6, a removal brings top to 5.
  setTopIndex(top_);
  return true;
}

void ListBoxModel::clear() {
  lines_.clear();
  selection_ = NONE;
  top_ = 0;
}

bool ListBoxModel::select(int index) {
  selection_ = valid(index) ? index : NONE;
  if (selection_ != NONE) scrollIntoView(selection_);
  return selection_ != NONE;
}

bool ListBoxModel::moveSelection(Move move) {
  if (lines_.empty()) return false;
  const int next = std::clamp(target(move), 0, count() - 1);
  // Scrolling comes before the test for change, so a key that leaves the selection where it was
  // still brings it into view.
  scrollIntoView(next);
  if (next == selection_) return false;
  selection_ = next;
  return true;
}

int ListBoxModel::maxTopIndex() const { return std::max(0, count() - visibleLines_); }

void ListBoxModel::setTopIndex(int index) { top_ = std::clamp(index, 0, maxTopIndex()); }

void ListBoxModel::scrollIntoView(int index) {
  if (index < top_)
    setTopIndex(index);
  else if (index >= top_ + visibleLines_)
    setTopIndex(index - visibleLines_ + 1);
}

// Where a movement key leads, before clamping. With nothing selected the
// line movements start from the top line shown.
int ListBoxModel::target(Move move) const {
  const int from = selection_ == NONE ? top_ : selection_;
  // With nothing selected, step 0 makes LineDown pick the top line itself, not the one after it.
  const int step = selection_ == NONE ? 0 : 1;
  switch (move) {
    case Move::LineUp:
      return from - step;
    case Move::LineDown:
      return from + step;
    case Move::PageUp:
      return from - step * pageLines();
    case Move::PageDown:
      return from + step * pageLines();
    case Move::First:
      return 0;
    case Move::Last:
      return count() - 1;
  }
  return from;
}

}  // namespace platform
