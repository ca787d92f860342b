/*
 * Exercises EditTextBuffer without a window: the CP932 bytes, caret, selection and length limit
 * behind an edit field. Typed text goes in one byte at a time through typeByte, which holds a lead
 * byte back until its trail arrives; other calls move the caret, delete or replace. The outcome of
 * an edit tells whether the text changed and whether input was refused. Positions are byte offsets
 * that must fall on character boundaries, which is why the samples mix one-byte and two-byte
 * characters.
 */
#include "platform/controls/edit_text_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// CP932 samples. The trail bytes of these are chosen to be lead bytes or
// ASCII themselves, so that only a walk from the start finds the boundaries.
const std::string EQUALS_SIGN = "\x81\x81";  // full-width "=": both bytes are lead bytes
const std::string kA = "\x88\x9F";           // "亜": its trail is a lead byte
// Removing only the last byte of this one would leave a lead byte without its trail.
const std::string HYOU = "\x95\x5C";         // "表": its trail is a backslash

// Default-constructed, so it holds no predicate; typeByte has to take that as no restriction on
// width.
const EditTextBuffer::FitTest ALWAYS_FITS;

// The outcomes are dropped, so a test that checks for a refusal calls typeByte itself.
void Type(EditTextBuffer& buffer, const std::string& bytes, const EditTextBuffer::FitTest& fits = ALWAYS_FITS) {
  for (const char b : bytes) buffer.typeByte(static_cast<unsigned char>(b), fits);
}

TEST(EditTextBuffer, ADoubleByteCharacterThatWouldPassTheLimitIsRefusedWhole) {
  EditTextBuffer buffer;
  buffer.setLimit(3);
  Type(buffer, "ab");
  const auto lead = buffer.typeByte(0x88, ALWAYS_FITS);
  EXPECT_FALSE(lead.changed);
  // The limit counts bytes: 2 present and 2 more would pass 3. The refusal is known once the trail
  // completes the character.
  const auto trail = buffer.typeByte(0x9F, ALWAYS_FITS);
  EXPECT_FALSE(trail.changed);
  EXPECT_TRUE(trail.refused);
  EXPECT_EQ(buffer.text(), "ab");
  EXPECT_EQ(buffer.caret(), 2u);

  // 'c' is 0x63, which could itself be a trail byte, so this also shows that the refused lead byte
  // is no longer waiting.
  const auto single = buffer.typeByte('c', ALWAYS_FITS);
  EXPECT_TRUE(single.changed);
  EXPECT_EQ(buffer.text(), "abc");
  EXPECT_TRUE(buffer.typeByte('d', ALWAYS_FITS).refused);
  EXPECT_EQ(buffer.text(), "abc");
}

TEST(EditTextBuffer, TypingOverASelectionCountsTheRoomItFrees) {
  EditTextBuffer buffer;
  buffer.setLimit(4);
  Type(buffer, "abcd");
  buffer.setSelection(1, 3);
  // The selected "bc" gives back two bytes, so 4 - 2 + 2 just meets the limit. The caret ends
  // after the new character, at 1 + 2.
  Type(buffer, kA);
  EXPECT_EQ(buffer.text(), "a" + kA + "d");
  EXPECT_EQ(buffer.caret(), 3u);
  EXPECT_FALSE(buffer.hasSelection());
}

TEST(EditTextBuffer, ZeroLimitMeansTheDefaultAndKeepsLongerText) {
  EditTextBuffer buffer;
  buffer.setText("abcdef");
  // A limit below the present length cuts nothing; it only stops additions.
  buffer.setLimit(2);
  EXPECT_EQ(buffer.text(), "abcdef");
  EXPECT_TRUE(buffer.typeByte('x', ALWAYS_FITS).refused);
  buffer.setLimit(0);
  EXPECT_EQ(buffer.limit(), EditTextBuffer::DEFAULT_LIMIT);
  EXPECT_TRUE(buffer.typeByte('x', ALWAYS_FITS).changed);
}

TEST(EditTextBuffer, ALeadByteWaitsForItsTrailAndIsDroppedBeforeANonTrail) {
  EditTextBuffer buffer;
  Type(buffer, "x");
  buffer.typeByte(0x95, ALWAYS_FITS);
  EXPECT_EQ(buffer.text(), "x");
  buffer.typeByte(0x5C, ALWAYS_FITS);
  EXPECT_EQ(buffer.text(), "x" + HYOU);

  // A lead byte followed by Backspace: the lead is forgotten, Backspace deletes.
  buffer.typeByte(0x88, ALWAYS_FITS);
  // 0x08 is below the range of trail bytes, which begins at 0x40, so it cannot complete the
  // character. It then removes both bytes of the one before the caret.
  buffer.typeByte(0x08, ALWAYS_FITS);
  EXPECT_EQ(buffer.text(), "x");
}

TEST(EditTextBuffer, ControlBytesOtherThanBackspaceInsertNothing) {
  EditTextBuffer buffer;
  for (const int b : {0x09, 0x0D, 0x1B, 0x01, 0x7F})
    EXPECT_FALSE(buffer.typeByte(static_cast<unsigned char>(b), ALWAYS_FITS).changed);
  EXPECT_EQ(buffer.text(), "");
  // 0xB1 is above the ASCII range but a whole character by itself, so it must not wait for a
  // trail.
  Type(buffer, " \xB1~");  // blank, half-width katakana, tilde
  EXPECT_EQ(buffer.text(), " \xB1~");
}

TEST(EditTextBuffer, BackspaceAndDeleteRemoveWholeCharacters) {
  EditTextBuffer buffer;
  // After x the bytes are 88 9F 81 81 95 5C. Read from the end, 5C could be a backslash and 9F 81
  // a character of its own; only a walk from the start pairs them rightly.
  buffer.setText("x" + kA + EQUALS_SIGN + HYOU);  // x, then three double-byte characters
  buffer.moveCaret(EditTextBuffer::Move::End, false);
  buffer.deleteBackward();
  EXPECT_EQ(buffer.text(), "x" + kA + EQUALS_SIGN);
  buffer.deleteBackward();
  EXPECT_EQ(buffer.text(), "x" + kA);

  buffer.moveCaret(EditTextBuffer::Move::Home, false);
  buffer.moveCaret(EditTextBuffer::Move::CharRight, false);
  buffer.deleteForward();
  EXPECT_EQ(buffer.text(), "x");
  // At either end of the text there is nothing to delete, and the outcome must say that nothing
  // changed.
  EXPECT_FALSE(buffer.deleteForward().changed);
  buffer.moveCaret(EditTextBuffer::Move::Home, false);
  EXPECT_FALSE(buffer.deleteBackward().changed);
}

TEST(EditTextBuffer, CaretMovesStepOverWholeCharacters) {
  EditTextBuffer buffer;
  buffer.setText("x" + kA + kA + EQUALS_SIGN + "y");
  buffer.moveCaret(EditTextBuffer::Move::End, false);
  // Characters start at 0, 1, 3, 5 and 7 and the text ends at 8. Five moves cross it, and the
  // sixth stays at the edge.
  std::vector<std::size_t> leftward;
  for (int i = 0; i < 6; ++i) {
    buffer.moveCaret(EditTextBuffer::Move::CharLeft, false);
    leftward.push_back(buffer.caret());
  }
  EXPECT_EQ(leftward, (std::vector<std::size_t>{7, 5, 3, 1, 0, 0}));
  std::vector<std::size_t> rightward;
  for (int i = 0; i < 6; ++i) {
    buffer.moveCaret(EditTextBuffer::Move::CharRight, false);
    rightward.push_back(buffer.caret());
  }
  EXPECT_EQ(rightward, (std::vector<std::size_t>{1, 3, 5, 7, 8, 8}));
}

TEST(EditTextBuffer, ShiftExtendsTheSelectionAndTypingReplacesIt) {
  EditTextBuffer buffer;
  buffer.setText("ab" + kA + "cd");
  buffer.placeCaret(1, false);
  // The caret goes from 1 to 2 and then to 4, over both bytes of the double-byte character. "Z"
  // replaces bytes 1 to 3, which leaves the caret at 2.
  buffer.moveCaret(EditTextBuffer::Move::CharRight, true);
  buffer.moveCaret(EditTextBuffer::Move::CharRight, true);
  EXPECT_EQ(buffer.selectionStart(), 1u);
  EXPECT_EQ(buffer.selectionEnd(), 4u);
  Type(buffer, "Z");
  EXPECT_EQ(buffer.text(), "aZcd");
  EXPECT_EQ(buffer.caret(), 2u);

  buffer.placeCaret(4, false);
  buffer.moveCaret(EditTextBuffer::Move::Home, true);
  EXPECT_EQ(buffer.selectionStart(), 0u);
  EXPECT_EQ(buffer.selectionEnd(), 4u);
  buffer.deleteBackward();
  EXPECT_EQ(buffer.text(), "");
}

TEST(EditTextBuffer, AnArrowWithoutShiftCollapsesTheSelectionToItsSide) {
  EditTextBuffer buffer;
  buffer.setText("abcdef");
  // Set backwards, with the anchor at 4 and the caret at 2. Moving right goes to the higher end,
  // 4, and not one character on from the caret, which would be 3.
  buffer.setSelection(4, 2);
  buffer.moveCaret(EditTextBuffer::Move::CharRight, false);
  EXPECT_EQ(buffer.caret(), 4u);
  EXPECT_FALSE(buffer.hasSelection());
  buffer.setSelection(2, 4);
  buffer.moveCaret(EditTextBuffer::Move::CharLeft, false);
  EXPECT_EQ(buffer.caret(), 2u);
  EXPECT_FALSE(buffer.hasSelection());
}

TEST(EditTextBuffer, SelectionPositionsSnapToCharacterStartsAndTheText) {
  struct Case {
    std::size_t anchor, caret, wantStart, wantEnd;
  };
  const std::string text = "a" + kA + "b";  // boundaries 0, 1, 3, 4
  // Offset 2 is a trail byte and goes back to 1 as either end. Offsets past the text become its
  // length, so 9 and 9 give an empty selection at 4.
  for (const Case& c : {Case{0, 2, 0, 1}, Case{2, 4, 1, 4}, Case{0, 0xFFFF, 0, 4}, Case{9, 9, 4, 4}}) {
    EditTextBuffer buffer;
    buffer.setText(text);
    buffer.setSelection(c.anchor, c.caret);
    EXPECT_EQ(buffer.selectionStart(), c.wantStart) << c.anchor << "," << c.caret;
    EXPECT_EQ(buffer.selectionEnd(), c.wantEnd) << c.anchor << "," << c.caret;
  }
}

TEST(EditTextBuffer, InsertingStopsWhenTheFieldWouldOverflow) {
  EditTextBuffer buffer;
  // The predicate judges the text as it would be after the insertion: "ab" and one double-byte
  // character make 3 and pass, and 'c' would make 4. Deleting takes no such test, so a full field
  // can still be shortened.
  const EditTextBuffer::FitTest threeCharacters = [](std::string_view t) {
    return EditTextBuffer::CharacterCount(t) <= 3;
  };
  Type(buffer, "ab" + kA, threeCharacters);
  const auto outcome = buffer.typeByte('c', threeCharacters);
  EXPECT_FALSE(outcome.changed);
  EXPECT_TRUE(outcome.refused);
  EXPECT_EQ(buffer.text(), "ab" + kA);
  EXPECT_TRUE(buffer.deleteBackward().changed);
}

TEST(EditTextBuffer, AReplacementIsCutToTheLimitWithoutSplittingACharacter) {
  EditTextBuffer buffer;
  buffer.setLimit(4);
  buffer.setText("z");
  buffer.moveCaret(EditTextBuffer::Move::End, false);
  // "z" leaves three bytes of room: "a" and the first double-byte character fill them, and the
  // second is left out whole. Both flags are set, since part went in and part was refused.
  const auto outcome = buffer.replaceSelection("a" + kA + kA, ALWAYS_FITS);
  EXPECT_TRUE(outcome.changed);
  EXPECT_TRUE(outcome.refused);
  EXPECT_EQ(buffer.text(), "za" + kA);
  EXPECT_EQ(buffer.caret(), 4u);
}

// A lead byte without a trail counts as a character of one byte, so the boundary after 1 is 2, the
// text's length, and not 3. Unlike typeByte, setText does not hold such a byte back.
TEST(EditTextBuffer, ALoneLeadByteAtTheEndCountsAsOneCharacter) {
  const std::string dangling = "a\x88";
  EXPECT_EQ(EditTextBuffer::CharacterCount(dangling), 2u);
  EXPECT_EQ(EditTextBuffer::NextBoundary(dangling, 1), 2u);
  EditTextBuffer buffer;
  buffer.setText(dangling);
  buffer.moveCaret(EditTextBuffer::Move::End, false);
  buffer.deleteBackward();
  EXPECT_EQ(buffer.text(), "a");
}

}  // namespace
}  // namespace platform
