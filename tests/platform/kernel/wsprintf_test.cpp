/*
 * Checks the 16-bit flavour of wsprintf by formatting into a local buffer and comparing whole
 * strings. The tests go through Format, which also compares the returned length with the text
 * written. They cover the conversions and widths, the 16-bit reading of plain integers, CP932 text
 * and the output limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/core/cp932.h"
#include "platform/win16.h"

namespace {

// The buffer is larger than the 1024 bytes wsprintf may write, so output at the limit still fits.
// A wrong length is reported with the format string, and the text is returned either way.
template <typename... Arguments>
std::string Format(const char* format, Arguments... arguments) {
  char buffer[1100];
  const int length = wsprintf(buffer, format, arguments...);
  EXPECT_EQ(length, lstrlen(buffer)) << format;
  return buffer;
}

TEST(Wsprintf, FormatsTheConversionsTheProgramUses) {
  // A sign counts towards the width, so -42 under %05d becomes -0042. A null string prints as
  // nothing, an unknown conversion prints its own letter, and a lone percent sign at the end
  // prints nothing.
  const std::pair<std::string, std::string> cases[] = {
      {Format("%u", static_cast<UINT>(65535)), "65535"},
      {Format("%u", static_cast<UINT>(0)), "0"},
      {Format("%d", 253), "253"},
      {Format("%d", -42), "-42"},
      {Format("(%04lx)", static_cast<LONG>(HFILE_ERROR)), "(ffffffff)"},
      {Format("%04lx", static_cast<LONG>(0x1F)), "001f"},
      {Format("%lX", static_cast<DWORD>(0xBEEF)), "BEEF"},
      {Format("%ld", static_cast<LONG>(-2147483647 - 1)), "-2147483648"},
      {Format("%lu", static_cast<DWORD>(4294967295u)), "4294967295"},
      {Format("%05d", -42), "-0042"},
      {Format("[%-4d]", 7), "[7   ]"},
      {Format("[%4d]", 7), "[   7]"},
      {Format("[%5s]", "ab"), "[   ab]"},
      {Format("[%-3s]", "ab"), "[ab ]"},
      {Format("%s and %s", "one", static_cast<const char*>(nullptr)), "one and "},
      {Format("%c%c", 'o', 'k'), "ok"},
      {Format("100%%"), "100%"},
      {Format("%q"), "q"},
      {Format("%"), ""},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Wsprintf, ReadsIntegersWithoutSizeAsSixteenBits) {
  EXPECT_EQ(Format("%x", -1), "ffff");
  EXPECT_EQ(Format("%d", 65535), "-1");
  // Only the low 16 bits count: 70000 - 65536 = 4464. In the same way 65535 above has all 16 bits
  // set and reads as -1 when signed.
  EXPECT_EQ(Format("%u", 70000), "4464");
}

TEST(Wsprintf, KeepsDoubleByteTextAroundTheNumber) {
  const std::string format = platform::Utf8ToCp932("途中で読み込みエラーじゃ。(%dﾚｺｰﾄﾞ目)");
  EXPECT_EQ(Format(format.c_str(), 3), platform::Utf8ToCp932("途中で読み込みエラーじゃ。(3ﾚｺｰﾄﾞ目)"));
}

TEST(Wsprintf, WritesAtMost1024BytesWithoutSplittingACharacter) {
  // The 1024 bytes include the terminating null, which leaves 1023 for text.
  EXPECT_EQ(Format("%s", std::string(2000, 'a').c_str()).size(), 1023u);
  std::string kana;
  for (int i = 0; i < 600; ++i) kana += "\x83\x41";
  EXPECT_EQ(Format("x%s", kana.c_str()), "x" + kana.substr(0, 1022));
}

}  // namespace
