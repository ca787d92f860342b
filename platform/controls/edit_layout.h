// Where a single-line edit's text sits in its window: inside the frame and
// a small margin, vertically centred, in the dialog font. It gives the text
// as shown (one asterisk per character in a password edit), the x of a
// caret position, the caret position nearest to an x, and whether a text
// still fits the field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace platform {

class Font;

class EditLayout {
 public:
  static constexpr int kFrameWidth = 1;   // the border that WS_BORDER asks for
  static constexpr int kTextMargin = 1;   // between the frame and the text
  static constexpr char kPasswordCharacter = '*';

  EditLayout(Font& font, const Rect& client, bool bordered, bool password);

  Rect client() const { return client_; }
  // Inside the frame; the text starts at its left plus the margin.
  Rect inside() const { return inside_; }
  int textLeft() const { return inside_.left + kTextMargin; }
  int textRight() const { return inside_.right - kTextMargin; }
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
