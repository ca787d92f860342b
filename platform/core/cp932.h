// CP932 (Shift-JIS) text: lead-byte test and conversion to and from UTF-8
// at the display edge (glibc iconv). Unconvertible input never fails: bytes
// that do not convert become '?' (to CP932) or U+FFFD (to UTF-8).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

// Lead bytes of double-byte characters: 0x81-0x9F and 0xE0-0xFC.
constexpr bool IsCp932LeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

std::string Utf8ToCp932(std::string_view utf8);
std::string Cp932ToUtf8(std::string_view cp932);

// Length of the longest prefix of text (at most maxBytes) that does not end
// in the middle of a double-byte character.
std::size_t Cp932PrefixLength(std::string_view text, std::size_t maxBytes);

// Letter case as the text helpers know it: the ASCII letters a-z outside
// double-byte characters; both bytes of a double-byte character are left
// alone (the trail byte of "\x83\x41" is not the letter A).
void Cp932UpperInPlace(std::span<char> text);
std::string Cp932Upper(std::string_view text);
// Byte order of the upper-cased texts: negative, 0 when equal apart from
// letter case, positive.
int Cp932CompareNoCase(std::string_view a, std::string_view b);

}  // namespace platform
