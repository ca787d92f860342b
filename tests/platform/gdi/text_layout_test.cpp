#include "platform/gdi/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/gdi/font.h"

namespace platform {
namespace {

// Widths in half-width cells of the dialog font (8 pixels; double-byte
// characters take two).
TEST(WrapText, BreaksJapaneseAnywhereAndAsciiAtBlanks) {
  const struct {
    const char* utf8;
    int cells;
    std::vector<std::string> lines;
  } cases[] = {
      {"あいうえお", 6, {"あいう", "えお"}},
      {"あいうえお", 5, {"あい", "うえ", "お"}},
      {"hello world foo", 11, {"hello world", "foo"}},
      {"hello world foo", 10, {"hello", "world foo"}},
      {"ab   cd", 3, {"ab", "cd"}},
      {"Windows画面に戻る", 8, {"Windows", "画面に戻", "る"}},
      {"パスワード:", 4, {"パス", "ワー", "ド:"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"see abcdefghij", 4, {"see", "abcd", "efgh", "ij"}},
      {"あい", 1, {"あ", "い"}},  // a character wider than the line still gets one
      {"  ab", 10, {"  ab"}},
      {"", 10, {""}},
      {"ab\ncd", 10, {"ab", "cd"}},
      {"ab\r\ncd\n\nef", 10, {"ab", "cd", "", "ef"}},
      {"パスワードが正しくありません。\nパスワードをもう一度入力してください。",
       31,
       {"パスワードが正しくありません。", "パスワードをもう一度入力してく", "ださい。"}},
  };
  Font& font = DialogFont();
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    for (const std::string& line : WrapText(font, Utf8ToCp932(c.utf8), c.cells * font.averageWidth())) {
      lines.push_back(Cp932ToUtf8(line));
    }
    EXPECT_EQ(lines, c.lines) << c.utf8 << " in " << c.cells << " cells";
  }
}

TEST(WrapText, NeverSplitsADoubleByteCharacterWhoseTrailLooksLikeAscii) {
  // "ソ" is 0x83 0x5C: its trail byte is a backslash; "ー" is 0x81 0x5B.
  Font& font = DialogFont();
  const std::string text = Utf8ToCp932("ソーソー");
  for (const std::string& line : WrapText(font, text, 3 * font.averageWidth())) {
    EXPECT_EQ(line.size() % 2, 0u);
  }
}

TEST(Cp932Characters, TellDoubleByteAndHalfWidthKatakanaFromOthers) {
  EXPECT_EQ(Cp932CharacterBytes("\x82\xA0x"), 2u);
  EXPECT_EQ(Cp932CharacterBytes("\x82"), 1u);
  EXPECT_EQ(Cp932CharacterBytes("\x82\n"), 1u);  // no trail byte: the line feed stays
  EXPECT_EQ(Cp932CharacterBytes(""), 0u);
  EXPECT_TRUE(IsCp932JapaneseCharacter("\xCA"));  // half-width ha
  EXPECT_TRUE(IsCp932JapaneseCharacter("\x82\xA0"));
  EXPECT_FALSE(IsCp932JapaneseCharacter("a"));
}

}  // namespace
}  // namespace platform
