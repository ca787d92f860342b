// The vertical scroll bar a list box keeps along its right edge, in the
// Windows 3.1 form: an arrow box at each end and a square thumb in the
// trough between. Geometry and hit testing only; the list box draws it.
#pragma once

#include "platform/core/geometry.h"

namespace platform {

class ListBoxScrollBar {
 public:
  static constexpr int WIDTH = 17;

  enum class Part { None, LineUp, LineDown, PageUp, PageDown, Thumb };

  // bar: the scroll bar's rectangle; positions run from 0 to maxPosition.
  ListBoxScrollBar(const Rect& bar, int maxPosition, int position);

  Rect bar() const { return bar_; }
  Rect upArrow() const;
  Rect downArrow() const;
  Rect trough() const;
  Rect thumb() const;

  Part hitTest(Point point) const;
  // The position that puts the thumb's top edge at thumbTop.
  int positionForThumbTop(int thumbTop) const;

 private:
  int arrowHeight() const;
  int thumbTravel() const;

  Rect bar_;
  int maxPosition_;
  int position_;
};

}  // namespace platform
