// The text of a single-line edit control: CP932 bytes with a caret and a
// selection, a byte limit, and edits that never split a double-byte
// character. It knows nothing of windows or drawing; the control gives it a
// test that says whether a candidate text still fits the field.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class EditTextBuffer {
 public:
  // The byte limit that EM_LIMITTEXT 0 and a new edit have.
  static constexpr std::size_t DEFAULT_LIMIT = 30000;

  // True when the whole text given would still be shown in the field.
  using FitTest = std::function<bool(std::string_view)>;

  // What an edit did: whether the text changed, and whether some or all of
  // the inserted text was refused (by the limit or the field's width).
  struct Outcome {
    bool changed = false;
    bool refused = false;
  };

  enum class Move { CharLeft, CharRight, Home, End };

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  std::size_t anchor() const { return anchor_; }
  std::size_t selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  std::size_t selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool hasSelection() const { return caret_ != anchor_; }
  std::size_t limit() const { return limit_; }

  // Number of characters in text: a double-byte character counts once.
  static std::size_t CharacterCount(std::string_view text);
  // Byte positions where characters start, and the end of the text.
  static bool IsCharacterBoundary(std::string_view text, std::size_t position);
  static std::size_t PreviousBoundary(std::string_view text, std::size_t position);
  static std::size_t NextBoundary(std::string_view text, std::size_t position);

  // Bytes the text may hold; 0 means the default. Text already held is kept.
  void setLimit(std::size_t bytes);

  // Replaces the whole text, regardless of the limit; caret at the start.
  void setText(std::string_view text);

  // Positions are snapped back to a character boundary and to the text.
  void setSelection(std::size_t anchor, std::size_t caret);
  void removeSelection() { anchor_ = caret_; }
  void placeCaret(std::size_t position, bool extend);
  void moveCaret(Move move, bool extend);

  // Replaces the selection by as much of insert as the limit and the field
  // allow, in whole characters; the caret ends after the inserted text.
  Outcome replaceSelection(std::string_view insert, const FitTest& fits);
  Outcome deleteBackward();
  Outcome deleteForward();

  // One typed byte (WM_CHAR): printable characters are inserted, a lead byte
  // waits for its trail, Backspace deletes; other control bytes do nothing.
  Outcome typeByte(unsigned char byte, const FitTest& fits);

 private:
  std::size_t snapped(std::size_t position) const;
  std::string candidate(std::string_view insert) const;
  std::size_t insertableLength(std::string_view insert, const FitTest& fits) const;
  Outcome deleteRange(std::size_t start, std::size_t end);

  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
  std::size_t limit_ = DEFAULT_LIMIT;
  int pendingLead_ = -1;  // a lead byte waiting for its trail, -1 when none
};

}  // namespace platform
