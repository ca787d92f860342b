#include "platform/gdi/text_layout.h"

#include "platform/core/cp932.h"
#include "platform/gdi/font.h"

namespace platform {

namespace {

constexpr bool IsCp932TrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
constexpr bool IsHalfWidthKatakana(unsigned char b) { return b >= 0xA1 && b <= 0xDF; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

enum class UnitKind { Blank, Word, Japanese };

// The longest piece at the start of text that a line never breaks inside:
// a run of blanks, a word of other characters, or one Japanese character.
struct Unit {
  UnitKind kind;
  std::string_view text;
};

UnitKind KindOf(std::string_view character) {
  if (IsCp932JapaneseCharacter(character)) return UnitKind::Japanese;
  return IsBlank(character[0]) ? UnitKind::Blank : UnitKind::Word;
}

Unit NextUnit(std::string_view text) {
  std::size_t bytes = Cp932CharacterBytes(text);
  const UnitKind kind = KindOf(text.substr(0, bytes));
  if (kind != UnitKind::Japanese) {
    while (bytes < text.size()) {
      const std::size_t next = Cp932CharacterBytes(text.substr(bytes));
      if (KindOf(text.substr(bytes, next)) != kind) break;
      bytes += next;
    }
  }
  return {kind, text.substr(0, bytes)};
}

// Fills lines greedily, one paragraph (text without line feeds) at a time.
class LineBreaker {
 public:
  LineBreaker(Font& font, int width, std::vector<std::string>& lines) : font_(font), width_(width), lines_(lines) {}

  void paragraph(std::string_view text) {
    wrapped_ = false;
    for (std::size_t i = 0; i < text.size();) {
      const Unit unit = NextUnit(text.substr(i));
      add(unit);
      i += unit.text.size();
    }
    endLine();
  }

 private:
  void add(const Unit& unit) {
    const int width = font_.measure(unit.text);
    if (unit.kind == UnitKind::Blank) {
      addBlank(unit.text, width);
    } else if (contentBytes_ == 0 || lineWidth_ + width <= width_) {
      if (width > width_ && unit.kind == UnitKind::Word) return addLongWord(unit.text);
      append(unit.text, width);
    } else {
      endLine();
      add(unit);
    }
  }

  // Blanks stay inside a line; at a break they are dropped, and a line that
  // a break started does not begin with them.
  void addBlank(std::string_view blanks, int width) {
    if (contentBytes_ == 0 && wrapped_) return;
    if (lineWidth_ + width > width_ && contentBytes_ != 0) return endLine();
    line_ += blanks;
    lineWidth_ += width;
  }

  void append(std::string_view text, int width) {
    line_ += text;
    lineWidth_ += width;
    contentBytes_ = line_.size();
  }

  // A word wider than a line: as many characters on each line as fit, at
  // least one.
  void addLongWord(std::string_view word) {
    if (contentBytes_ != 0) endLine();
    while (!word.empty()) {
      const std::size_t bytes = Cp932CharacterBytes(word);
      const int width = font_.measure(word.substr(0, bytes));
      if (contentBytes_ != 0 && lineWidth_ + width > width_) endLine();
      append(word.substr(0, bytes), width);
      word.remove_prefix(bytes);
    }
  }

  void endLine() {
    lines_.push_back(line_.substr(0, contentBytes_ != 0 ? contentBytes_ : line_.size()));
    line_.clear();
    lineWidth_ = 0;
    contentBytes_ = 0;
    wrapped_ = true;
  }

  Font& font_;
  const int width_;
  std::vector<std::string>& lines_;
  std::string line_;
  int lineWidth_ = 0;
  std::size_t contentBytes_ = 0;  // the line without its trailing blanks
  bool wrapped_ = false;
};

}  // namespace

std::size_t Cp932CharacterBytes(std::string_view text) {
  if (text.empty()) return 0;
  const bool pair = text.size() >= 2 && IsCp932LeadByte(static_cast<unsigned char>(text[0])) &&
                    IsCp932TrailByte(static_cast<unsigned char>(text[1]));
  return pair ? 2 : 1;
}

bool IsCp932JapaneseCharacter(std::string_view character) {
  return character.size() == 2 ||
         (character.size() == 1 && IsHalfWidthKatakana(static_cast<unsigned char>(character[0])));
}

std::vector<std::string> WrapText(Font& font, std::string_view cp932, int width) {
  std::vector<std::string> lines;
  LineBreaker breaker(font, width, lines);
  for (;;) {
    const std::size_t feed = cp932.find('\n');
    std::string_view paragraph = cp932.substr(0, feed);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    breaker.paragraph(paragraph);
    if (feed == std::string_view::npos) break;
    cp932.remove_prefix(feed + 1);
  }
  return lines;
}

}  // namespace platform
