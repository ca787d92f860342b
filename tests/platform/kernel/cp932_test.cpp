#include "platform/core/cp932.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp932, ConvertsBothWays) {
  const std::string cp932 = Utf8ToCp932("ScreenSaver.ケルミナの壁紙 ﾚｺｰﾄﾞ");
  EXPECT_EQ(cp932.substr(0, 14), "ScreenSaver.\x83\x50");
  EXPECT_EQ(cp932.size(), 12u + 14u + 1u + 5u);
  EXPECT_EQ(Cp932ToUtf8(cp932), "ScreenSaver.ケルミナの壁紙 ﾚｺｰﾄﾞ");
}

TEST(Cp932, ReplacesWhatDoesNotConvertAndKeepsTheRest) {
  EXPECT_EQ(Utf8ToCp932("a\xC3\xA9z"), "a?z");             // é has no CP932 form
  EXPECT_EQ(Utf8ToCp932("a\xFFz\xE3\x82"), "a?z?");        // broken UTF-8, cut sequence at the end
  EXPECT_EQ(Cp932ToUtf8("a\x80z"), "a\xEF\xBF\xBDz");      // an unassigned single byte
  EXPECT_EQ(Cp932ToUtf8("a\x81\nz"), "a\xEF\xBF\xBD\nz");  // a lead byte before a line feed
  EXPECT_EQ(Cp932ToUtf8("\x85\x40!"), "\xEF\xBF\xBD!");    // an unassigned pair is one character
  EXPECT_EQ(Cp932ToUtf8("end\x83"), "end\xEF\xBF\xBD");
}

TEST(Cp932, LongTextsConvertWhole) {
  std::string utf8;
  for (int i = 0; i < 1000; ++i) utf8 += "ア";
  EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(utf8)), utf8);
}

TEST(Cp932PrefixLength, NeverEndsInsideADoubleByteCharacter) {
  const std::string text = "ab\x83\x41\xB1\x83\x50";  // a b ア ｱ ケ
  struct Case {
    std::size_t maxBytes, expected;
  };
  for (const Case c :
       {Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{4, 4}, Case{5, 5}, Case{6, 5}, Case{7, 7}, Case{99, 7}}) {
    EXPECT_EQ(Cp932PrefixLength(text, c.maxBytes), c.expected) << c.maxBytes;
  }
  EXPECT_EQ(Cp932PrefixLength("a\x83", 2), 2u);  // a lone lead byte at the end counts as one
}

}  // namespace
}  // namespace platform
