// Where a list box's parts sit in its window: the frame, the lines one item
// height apart from the top (the last one may show only in part, as the
// list box has no integral height), and the scroll bar along the right edge
// over the frame, shown only while there are more lines than fit.
#pragma once

#include "platform/controls/list_box_model.h"
#include "platform/controls/list_box_scroll_bar.h"
#include "platform/core/geometry.h"

namespace platform {

class ListBoxLayout {
 public:
  static constexpr int FRAME_WIDTH = 1;  // the border that WS_BORDER asks for
  static constexpr int TEXT_MARGIN = 2;  // before the text of a line

  ListBoxLayout(const Rect& client, int itemHeight, bool bordered, bool scrollable);

  Rect client() const { return client_; }
  Rect inside() const { return inside_; }
  int itemHeight() const { return itemHeight_; }
  // Lines wholly shown, at least 1.
  int visibleLines() const;

  bool showsScrollBar(const ListBoxModel& model) const { return scrollable_ && model.needsScrolling(); }
  ListBoxScrollBar scrollBar(const ListBoxModel& model) const;
  Rect linesArea(const ListBoxModel& model) const;
  // The rectangle of the line shown row lines below the top line.
  Rect lineRect(const ListBoxModel& model, int row) const;
  // The row under y, counted from the top line shown (negative above it).
  int rowAt(int y) const;

 private:
  Rect client_;
  Rect inside_;
  int itemHeight_;
  bool scrollable_;
};

}  // namespace platform
