#include "password/scramble.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Scrambled(std::string text) {
  char buffer[21] = {};
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  ScramblePassword(buffer);
  return buffer;
}

TEST(ScrambleStep, TakesOnlyAllowedResults) {
  struct Case {
    BYTE byte;
    WORD operand;
    BYTE expected;
    int changed;
  };
  const Case cases[] = {
      {0x41, 0x0001, 0x40, 1},  // '@'
      {0x41, 0x0141, 0x41, 0},  // only the low byte counts: 0x00 is refused
      {0x41, 0x0061, 0x41, 0},  // blank
      {0x41, 0x0060, 0x21, 1},  // '!'
      {0x41, 0x007C, 0x41, 0},  // '='
      {0x41, 0x001A, 0x41, 0},  // '['
      {0x41, 0x001C, 0x41, 0},  // ']'
      {0x41, 0x003F, 0x7E, 1},  // '~'
      {0x41, 0x003E, 0x41, 0},  // 0x7F
      {0x41, 0x00D1, 0x41, 0},  // 0x90
      {0x41, 0x00D0, 0x91, 1}, {0x41, 0x00D3, 0x92, 1},
      {0x41, 0x00D2, 0x41, 0},  // 0x93
      {0x41, 0x00DE, 0x41, 0},  // 0x9F
      {0x41, 0x00E1, 0xA0, 1}, {0x41, 0x00BE, 0xFF, 1},
      {0x20, 0x0000, 0x20, 0},  // a refused byte stays refused under operand 0
  };
  for (const Case& c : cases) {
    BYTE b = c.byte;
    EXPECT_EQ(ScrambleStep(b, c.operand), c.changed) << std::hex << int(c.byte) << " ^ " << c.operand;
    EXPECT_EQ(b, c.expected) << std::hex << int(c.byte) << " ^ " << c.operand;
  }
}

TEST(ScrambleStep, AllowsExactly189ByteValues) {
  int allowed = 0;
  for (int b = 0; b < 256; ++b) allowed += IsScrambleCharacter(static_cast<BYTE>(b));
  EXPECT_EQ(allowed, 189);
}

TEST(ScramblePassword, AnEmptyTextStaysEmpty) {
  char buffer[4] = {'\0', 'x', 'y', '\0'};
  ScramblePassword(buffer);
  EXPECT_EQ(std::string(buffer, 4), std::string("\0xy\0", 4));
}

// Traces with the seed 0x35; the stored passwords depend on these values.
TEST(ScramblePassword, ScramblesInTheOrderOfPassesAndSteps) {
  ASSERT_EQ(SCRAMBLE_SEED, 0x35);
  // "A": 0x41 ^ 1 = 0x40, ^ seed = 0x75.
  EXPECT_EQ(Scrambled("a"), "u");
  // "AB" forward: 0x41 ^2 ^seed = 0x76; 0x42 ^2 ^1 ^0x76 = 0x37.
  //      backward: 0x37 ^2 = 0x35, ^seed would give 0x00 (refused); 0x76 ^2 ^0 ^0x35 = 0x41.
  EXPECT_EQ(Scrambled("ab"), "A5");
  // "A B" forward: 0x77, 0x20 ^3 ^1 ^0x77 = 0x55, 0x42 ^3 ^2 = 0x43 (^0x55 refused);
  //       backward: 0x43 ^3 ^seed = 0x75, 0x55 ^3 ^1 ^0x75 = 0x22, 0x77 ^3 ^0 ^0x22 = 0x56.
  EXPECT_EQ(Scrambled("a b"), "V\"u");
}

TEST(ScramblePassword, IgnoresTheLetterCaseTyped) {
  EXPECT_EQ(Scrambled("secret12"), Scrambled("SECRET12"));
  EXPECT_EQ(Scrambled("SeCrEt12"), Scrambled("SECRET12"));
  EXPECT_NE(Scrambled("SECRET12"), "SECRET12");
}

// The trail byte 0x61 of the double-byte character 0x83 0x61 is not a letter:
// it is not upper-cased, so the text scrambles unlike 0x83 0x41.
TEST(ScramblePassword, UpperCasesTheTextNotTheTrailBytes) { EXPECT_NE(Scrambled("\x83\x61"), Scrambled("\x83\x41")); }

TEST(ScramblePassword, KeepsTheLongestTextInItsBufferAndInAllowedCharacters) {
  char buffer[22];
  std::memset(buffer, '#', sizeof buffer);
  std::memcpy(buffer, "abcdefghij0123456789", 21);
  ScramblePassword(buffer);
  EXPECT_EQ(std::strlen(buffer), 20u);
  EXPECT_EQ(buffer[21], '#');
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(IsScrambleCharacter(static_cast<BYTE>(buffer[i]))) << i;
  EXPECT_NE(std::string(buffer), "ABCDEFGHIJ0123456789");
}

}  // namespace
