// How a single-line edit looks: its frame (grey when disabled), its text,
// the selection in the highlight colours while it has the focus, and the
// caret. The edit control says what to show; this only draws it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

class EditLayout;
class Font;
class Painter;

struct EditLook {
  static constexpr std::uint32_t HIGHLIGHT = 0x000080;       // selection background
  static constexpr std::uint32_t HIGHLIGHT_TEXT = 0xFFFFFF;  // selected text
  static constexpr int CARET_WIDTH = 1;

  std::string_view text;  // the real text; the layout masks a password
  std::size_t selectionStart = 0;
  std::size_t selectionEnd = 0;
  std::size_t caret = 0;
  bool bordered = true;
  bool focused = false;
  bool enabled = true;
};

void PaintEdit(Painter& painter, Font& font, const EditLayout& layout, const EditLook& look);

}  // namespace platform
