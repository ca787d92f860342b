/*
 * Keeps the text, caret and anchor of an edit field so that both positions stay on character
 * boundaries within the text. Insertions go through replaceSelection, which asks insertableLength
 * how much may go in, and deletions through deleteRange; both leave the caret and anchor together.
 * Positions from outside pass through snapped first. Boundaries are found by walking from the
 * start of the text, because a CP932 trail byte can have the same value as a lead byte or an ASCII
 * character.
 */
#include "platform/controls/edit_text_buffer.h"

#include <algorithm>

#include "platform/core/cp932.h"

namespace platform {

namespace {

constexpr unsigned char BACKSPACE = 0x08;
constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DELETE = 0x7F;

// Second bytes of CP932 double-byte characters.
constexpr bool IsTrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Bytes from 0x80 up pass too, since half-width katakana are single bytes in that range; typeByte
// takes out the lead bytes before it asks.
constexpr bool IsPrintable(unsigned char b) { return b >= FIRST_PRINTABLE && b != DELETE; }

// The position after the character that starts at position. A lead byte at
// the very end of the text stands alone.
std::size_t StepFrom(std::string_view text, std::size_t position) {
  const bool doubleByte = IsCp932LeadByte(static_cast<unsigned char>(text[position])) && position + 1 < text.size();
  return position + (doubleByte ? 2 : 1);
}

}  // namespace

std::size_t EditTextBuffer::CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i = StepFrom(text, i)) ++count;
  return count;
}

// True only if the walk lands exactly on the position. For the bytes 83 5C 41 the boundaries are
// 0, 2 and 3; position 1 is stepped over, and a position past the end is never reached.
bool EditTextBuffer::IsCharacterBoundary(std::string_view text, std::size_t position) {
  std::size_t i = 0;
  while (i < position && i < text.size()) i = StepFrom(text, i);
  return i == position;
}

// The last character start before the position, or 0 at the start of the text. In 83 5C 41, both 1
// and 2 lead back to 0, and 3 leads to 2.
std::size_t EditTextBuffer::PreviousBoundary(std::string_view text, std::size_t position) {
  std::size_t last = 0;
  for (std::size_t i = 0; i < position && i < text.size(); i = StepFrom(text, i)) last = i;
  return last;
}

// Goes one step beyond the position but not past the end, so at the end of the text it returns the
// end itself.
std::size_t EditTextBuffer::NextBoundary(std::string_view text, std::size_t position) {
  std::size_t i = 0;
  while (i <= position && i < text.size()) i = StepFrom(text, i);
  return i;
}

void EditTextBuffer::setLimit(std::size_t bytes) { limit_ = bytes == 0 ? DEFAULT_LIMIT : bytes; }

void EditTextBuffer::setText(std::string_view text) {
  text_.assign(text);
  caret_ = anchor_ = 0;
  // A lead byte typed before the text was replaced must not join a byte typed after it.
  pendingLead_ = -1;
}

void EditTextBuffer::setSelection(std::size_t anchor, std::size_t caret) {
  anchor_ = snapped(anchor);
  caret_ = snapped(caret);
}

void EditTextBuffer::placeCaret(std::size_t position, bool extend) {
  caret_ = snapped(position);
  if (!extend) anchor_ = caret_;
}

void EditTextBuffer::moveCaret(Move move, bool extend) {
  switch (move) {
    case Move::CharLeft:
      // Without Shift, an arrow key first collapses a selection to its edge on that side, without
      // moving a further character.
      caret_ = hasSelection() && !extend ? selectionStart() : PreviousBoundary(text_, caret_);
      break;
    case Move::CharRight:
      caret_ = hasSelection() && !extend ? selectionEnd() : NextBoundary(text_, caret_);
      break;
    case Move::Home:
      caret_ = 0;
      break;
    case Move::End:
      caret_ = text_.size();
      break;
  }
  if (!extend) anchor_ = caret_;
}

EditTextBuffer::Outcome EditTextBuffer::replaceSelection(std::string_view insert, const FitTest& fits) {
  const std::size_t length = insertableLength(insert, fits);
  const bool refused = length < insert.size();
  // When nothing fits, the selection is kept and not deleted. An empty insert is not a refusal, so
  // with a selection it goes on and deletes it.
  if (length == 0 && (refused || !hasSelection())) return {false, refused};
  const std::size_t start = selectionStart();
  text_.replace(start, selectionEnd() - start, insert.substr(0, length));
  caret_ = anchor_ = start + length;
  return {true, refused};
}

EditTextBuffer::Outcome EditTextBuffer::deleteBackward() {
  if (hasSelection()) return deleteRange(selectionStart(), selectionEnd());
  return deleteRange(PreviousBoundary(text_, caret_), caret_);
}

EditTextBuffer::Outcome EditTextBuffer::deleteForward() {
  if (hasSelection()) return deleteRange(selectionStart(), selectionEnd());
  return deleteRange(caret_, NextBoundary(text_, caret_));
}

EditTextBuffer::Outcome EditTextBuffer::typeByte(unsigned char byte, const FitTest& fits) {
  if (pendingLead_ >= 0) {
    const char character[] = {static_cast<char>(pendingLead_), static_cast<char>(byte)};
    // Cleared whatever the second byte is. If that is no trail byte, the lead is dropped and the
    // byte is handled by itself: 0x83 followed by Backspace deletes the character before the
    // caret.
    pendingLead_ = -1;
    if (IsTrailByte(byte)) return replaceSelection({character, 2}, fits);
  }
  if (byte == BACKSPACE) return deleteBackward();
  if (IsCp932LeadByte(byte)) {
    pendingLead_ = byte;
    // An empty outcome, so the control neither repaints nor notifies for half a character.
    return {};
  }
  if (!IsPrintable(byte)) return {};
  const char character = static_cast<char>(byte);
  return replaceSelection({&character, 1}, fits);
}

std::size_t EditTextBuffer::snapped(std::size_t position) const {
  const std::size_t clamped = std::min(position, text_.size());
  if (IsCharacterBoundary(text_, clamped)) return clamped;
  return PreviousBoundary(text_, clamped);
}

std::string EditTextBuffer::candidate(std::string_view insert) const {
  std::string result = text_;
  result.replace(selectionStart(), selectionEnd() - selectionStart(), insert);
  return result;
}

// Whole characters of insert that keep the text within the limit and the
// field: cut first to the bytes left, then back until the field holds it.
std::size_t EditTextBuffer::insertableLength(std::string_view insert, const FitTest& fits) const {
  // The selected bytes count as free, since the insert replaces them: with a limit of 10, 8 bytes
  // of text and 3 selected, there is room for 5.
  const std::size_t kept = text_.size() - (selectionEnd() - selectionStart());
  // The text may already exceed the limit, through setText or a lowered limit; the comparison
  // keeps the unsigned difference from wrapping around.
  const std::size_t room = limit_ > kept ? limit_ - kept : 0;
  std::size_t length = Cp932PrefixLength(insert, room);
  // The width is tried on the whole resulting text, one character fewer each time, until it fits
  // or nothing is left to insert.
  if (!fits) return length;
  while (length > 0 && !fits(candidate(insert.substr(0, length)))) length = PreviousBoundary(insert, length);
  return length;
}

EditTextBuffer::Outcome EditTextBuffer::deleteRange(std::size_t start, std::size_t end) {
  // Reached by Backspace at the start and Delete at the end, where both boundaries are the same;
  // nothing is reported then.
  if (start >= end) return {};
  text_.erase(start, end - start);
  caret_ = anchor_ = start;
  return {true, false};
}

}  // namespace platform
