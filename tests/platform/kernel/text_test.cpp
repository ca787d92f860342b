/*
 * Tests the Win16 string helpers on code page 932 text, where a trail byte can equal an ASCII
 * letter. Comparison, upper-casing and stepping must therefore treat a lead byte and its trail
 * byte as one unit, and must cope with a lead byte that has no partner before the terminator.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/win16.h"

namespace {

// "ア" is 0x83 0x41 and "ャ" is 0x83 0x61: their trail bytes are the letters
// A and a, which a byte-wise case fold would take for one another.
constexpr const char* KANA_A = "\x83\x41";
constexpr const char* KANA_SMALL_YA = "\x83\x61";

TEST(Lstrcmpi, IgnoresAsciiCaseButNeverFoldsATrailByte) {
  struct Case {
    std::string a, b;
    int expected;
  };
  // Folding resumes after a double-byte character: "a" against "B" compares as a before b and
  // gives -1, while the raw bytes 0x61 and 0x42 would give 1.
  const Case cases[] = {
      {"/s", "/S", 0},
      {"ScreenSaver", "SCREENSAVER", 0},
      {KANA_A, KANA_SMALL_YA, -1},
      {std::string("x") + KANA_A + "y", std::string("X") + KANA_A + "Y", 0},
      {std::string(KANA_A) + "a", std::string(KANA_A) + "B", -1},
      {"abc", "ab", 1},
      {"", "", 0},
      {"c", "/c", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lstrcmpi(c.a.c_str(), c.b.c_str()), c.expected) << c.a << " vs " << c.b;
  }
}

TEST(Lstrcmp, OrdersBytesAsUnsignedAndKeepsCase) {
  EXPECT_EQ(lstrcmp("abc", "abc"), 0);
  EXPECT_NE(lstrcmp("abc", "ABC"), 0);
  EXPECT_EQ(lstrcmp("a", KANA_A), -1);  // 0x83 sorts after ASCII
  // A null pointer compares equal to an empty string.
  EXPECT_EQ(lstrcmp(nullptr, ""), 0);
}

TEST(AnsiUpper, UpperCasesLettersAndLeavesDoubleByteCharactersAlone) {
  char text[] = "pw\x83\x61z \x83\x41q\x83";  // ends in a lone lead byte
  EXPECT_EQ(AnsiUpper(text), text);
  EXPECT_STREQ(text, "PW\x83\x61Z \x83\x41Q\x83");
}

TEST(AnsiUpper, TakesASingleCharacterInPlaceOfAPointer) {
  const auto upper = [](char c) {
    // A pointer value that fits in a character is taken as the character itself, so nothing is
    // dereferenced and the result comes back the same way.
    return reinterpret_cast<std::uintptr_t>(AnsiUpper(reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(c))));
  };
  EXPECT_EQ(upper('q'), static_cast<std::uintptr_t>('Q'));
  EXPECT_EQ(upper('7'), static_cast<std::uintptr_t>('7'));
}

TEST(AnsiNextAndPrev, StepOverWholeCharacters) {
  const char text[] = "a\x83\x41\xB1z";  // a, ア, half-width ｱ, z
  EXPECT_EQ(AnsiNext(text), text + 1);
  EXPECT_EQ(AnsiNext(text + 1), text + 3);
  EXPECT_EQ(AnsiNext(text + 3), text + 4);
  EXPECT_EQ(AnsiNext(text + 5), text + 5);  // the terminating zero
  // The byte just before is 0x41, which alone looks like the letter A; the right answer is two
  // bytes back, where the character starts.
  EXPECT_EQ(AnsiPrev(text, text + 3), text + 1);
  EXPECT_EQ(AnsiPrev(text, text + 1), text);
  EXPECT_EQ(AnsiPrev(text, text), text);
}

TEST(AnsiNext, DoesNotStepPastTheEndAfterALoneLeadByte) {
  const char text[] = "\x83";
  // Stepping two bytes here would skip the terminator and leave the string.
  EXPECT_EQ(AnsiNext(text), text + 1);
}

TEST(Lstrcpy, CopiesWithTheTerminator) {
  char buffer[8] = "xxxxxxx";
  EXPECT_EQ(lstrcpy(buffer, "ab"), buffer);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(lstrlen(buffer), 2);
  // Length counts bytes, so one double-byte character gives 2.
  EXPECT_EQ(lstrlen(KANA_A), 2);
}

TEST(IsDBCSLeadByte, KnowsBothLeadRanges) {
  // These are the ends of the two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC; the next line tries
  // their outside neighbours and a half-width kana, 0xB1, between them.
  for (const int b : {0x81, 0x9F, 0xE0, 0xFC}) EXPECT_TRUE(IsDBCSLeadByte(static_cast<BYTE>(b))) << b;
  for (const int b : {0x41, 0x80, 0xA0, 0xB1, 0xDF, 0xFD}) EXPECT_FALSE(IsDBCSLeadByte(static_cast<BYTE>(b))) << b;
}

}  // namespace
