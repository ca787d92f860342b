// How a list box looks: its frame, the lines from the top line shown, the
// selected line in the highlight colours with a focus rectangle while the
// list box has the focus, and the scroll bar when it shows. The list box
// says what to show; this only draws it.
#pragma once

#include <cstdint>

#include "platform/controls/list_box_scroll_bar.h"

namespace platform {

class Font;
class ListBoxLayout;
class ListBoxModel;
class Painter;

struct ListBoxLook {
  static constexpr std::uint32_t HIGHLIGHT = 0x000080;  // selected line
  static constexpr std::uint32_t HIGHLIGHT_TEXT = 0xFFFFFF;

  const ListBoxModel& model;
  bool bordered = true;
  bool focused = false;
  bool enabled = true;
  ListBoxScrollBar::Part pressed = ListBoxScrollBar::Part::None;  // an arrow held down
};

void PaintListBox(Painter& painter, Font& font, const ListBoxLayout& layout, const ListBoxLook& look);

}  // namespace platform
