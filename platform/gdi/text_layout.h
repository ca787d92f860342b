// Laying out CP932 text: walking its characters and breaking it into lines
// that fit a width, for static text and message boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Font;

// Bytes of the CP932 character at the start of text: 2 for a lead byte with
// a trail byte after it, else 1 (0 for empty text).
std::size_t Cp932CharacterBytes(std::string_view text);
// A double-byte character or a half-width katakana: Japanese text, which
// may break between any two characters.
bool IsCp932JapaneseCharacter(std::string_view character);

// The lines of text no wider than width in the font. Every \n (or \r\n)
// ends a line. A line may break between two Japanese characters, next to a
// Japanese character, or at blanks, which the break swallows; a word of
// other characters breaks inside only when it is wider than a whole line,
// and never inside a double-byte character.
std::vector<std::string> WrapText(Font& font, std::string_view cp932, int width);

}  // namespace platform
