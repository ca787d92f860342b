// Where a single-line edit's text sits in its window: inside the frame and
// a small margin, vertically centred, in the dialog font. It gives the text
// as shown (one asterisk per character in a password edit), the x of a
// caret position, the caret position nearest to an x, and whether a text
// still fits the field.
//
// A field holds text as wide as the window itself: templates size a field
// in average characters (four dialog units each) frame included, so a field
// of 80 units takes 20 half-width characters, the last one drawn up to the
// frame. Were the frame and margin taken off, it would take only 19, and a
// 20-character password could never be typed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace platform {

class Font;

class EditLayout {
 public:
  static constexpr int FRAME_WIDTH = 1;  // the border that WS_BORDER asks for
  static constexpr int TEXT_MARGIN = 1;  // between the frame and the text
  static constexpr char PASSWORD_CHARACTER = '*';

  EditLayout(Font& font, const Rect& client, bool bordered, bool password);

  Rect client() const { return client_; }
  // Inside the frame, where the text is clipped; it starts at the left plus the margin.
  Rect inside() const { return inside_; }
  int textLeft() const { return inside_.left + TEXT_MARGIN; }
  int textTop() const;
  int lineHeight() const;

  std::string shown(std::string_view text) const;
  bool fits(std::string_view text) const;
  // The caret's x at a byte position (a character boundary) of text.
  int xOf(std::string_view text, std::size_t position) const;
  // The character boundary of text whose x is nearest to x.
  std::size_t positionAt(std::string_view text, int x) const;

 private:
  Font& font_;
  Rect client_;
  Rect inside_;
  bool password_;
};

}  // namespace platform
