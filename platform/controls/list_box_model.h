// The lines of a single-selection list box: CP932 texts in insertion order,
// the selected line and the first line shown. It knows nothing of windows
// or drawing; the control tells it how many lines the window shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ListBoxModel {
 public:
  static constexpr int NONE = -1;

  enum class Move { LineUp, LineDown, PageUp, PageDown, First, Last };

  int count() const { return static_cast<int>(lines_.size()); }
  bool valid(int index) const { return index >= 0 && index < count(); }
  const std::string& line(int index) const { return lines_[static_cast<std::size_t>(index)]; }
  int selection() const { return selection_; }
  int topIndex() const { return top_; }
  int visibleLines() const { return visibleLines_; }

  // Lines wholly shown at once (at least 1); keeps the top line in range.
  void setVisibleLines(int lines);

  // Inserts at index; index NONE or count() appends. Returns where the line
  // went, or NONE for an index past the end.
  int insert(int index, std::string_view text);
  // Where text goes among lines kept in order (letter case not counted):
  // after every line that does not sort after it.
  int sortedPosition(std::string_view text) const;
  // Removes the line at index; false when there is none.
  bool remove(int index);
  void clear();

  // Selects the line at index, or nothing for NONE or an index past the
  // end. Returns whether a line is selected now.
  bool select(int index);
  // Selects the line that a movement key leads to and scrolls it into view;
  // false when the selection did not change.
  bool moveSelection(Move move);

  bool needsScrolling() const { return count() > visibleLines_; }
  int maxTopIndex() const;
  // Scrolls so that index is the top line, as far as the lines allow.
  void setTopIndex(int index);
  void scrollBy(int lines) { setTopIndex(top_ + lines); }
  int pageLines() const { return visibleLines_ > 1 ? visibleLines_ - 1 : 1; }
  void scrollIntoView(int index);

 private:
  int target(Move move) const;

  std::vector<std::string> lines_;
  int selection_ = NONE;
  int top_ = 0;
  int visibleLines_ = 1;
};

}  // namespace platform
