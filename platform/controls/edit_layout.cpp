/*
 * Measures a line of text in the given font and converts between byte positions and x coordinates.
 * Every measurement goes through shown, so a password edit is measured by its asterisks, not its
 * real characters.
 */
#include "platform/controls/edit_layout.h"

#include "platform/controls/edit_text_buffer.h"
#include "platform/gdi/font.h"

namespace platform {

namespace {

Rect Inset(const Rect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

}  // namespace

EditLayout::EditLayout(Font& font, const Rect& client, bool bordered, bool password)
    : font_(font), client_(client), inside_(bordered ? Inset(client, FRAME_WIDTH) : client), password_(password) {}

int EditLayout::lineHeight() const { return font_.height(); }

int EditLayout::textTop() const { return inside_.top + (inside_.height() - lineHeight()) / 2; }

std::string EditLayout::shown(std::string_view text) const {
  if (!password_) return std::string(text);
  return std::string(EditTextBuffer::CharacterCount(text), PASSWORD_CHARACTER);
}

bool EditLayout::fits(std::string_view text) const { return font_.measure(shown(text)) <= client_.width(); }

int EditLayout::xOf(std::string_view text, std::size_t position) const {
  return textLeft() + font_.measure(shown(text.substr(0, position)));
}

std::size_t EditLayout::positionAt(std::string_view text, int x) const {
  int left = textLeft();
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t next = EditTextBuffer::NextBoundary(text, position);
    const int right = left + font_.measure(shown(text.substr(position, next - position)));
    // The character's midpoint decides which side x falls on: for one from 2 to 10 the split is (2
    // + 10 + 1) / 2 = 6, so x 5 gives the position before it and x 6 moves on.
    if (x < (left + right + 1) / 2) return position;
    left = right;
    position = next;
  }
  return position;
}

}  // namespace platform
