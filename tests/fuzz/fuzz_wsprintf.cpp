// wsprintf over formats built from the input: literal text and conversions
// with any flags, width and size, the arguments taken from the input too.
// The result is the output's length, at most 1023 bytes, never a split
// double-byte character, and the output is what the C library prints for
// the same conversions on the 16-bit (or, with 'l', 32-bit) values.
//
// Conversions that take an argument alternate between integers (even
// places) and texts (odd places), so that every argument has the type its
// conversion reads.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/cp932.h"
#include "platform/win16.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr int ARGUMENTS = 8;
constexpr std::size_t MAX_RESULT = 1023;
constexpr char INTEGER_TYPES[] = {'d', 'i', 'u', 'x', 'X', 'c'};
constexpr char FREE_TYPES[] = {'%', 'q', '\0'};  // take no argument; 'q' is copied as it stands

struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool empty() const { return at >= size; }
  std::uint8_t byte() { return at < size ? data[at++] : 0; }
};

std::string Padded(const std::string& body, bool leftAlign, int width) {
  if (static_cast<int>(body.size()) >= width) return body;
  const std::string fill(static_cast<std::size_t>(width) - body.size(), ' ');
  return leftAlign ? body + fill : fill + body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input{data, size};
  int integers[ARGUMENTS / 2] = {};
  std::string texts[ARGUMENTS / 2];
  for (int& value : integers)
    value = static_cast<int>(input.byte() | (input.byte() << 8) | (input.byte() << 16) | (input.byte() << 24));
  for (std::string& text : texts) {
    for (std::uint8_t c = input.byte(); c != 0 && !input.empty(); c = input.byte()) text += static_cast<char>(c);
  }

  std::string format;
  std::string expected;
  int used = 0;
  while (!input.empty() && format.size() < 2000) {
    const std::uint8_t control = input.byte();
    if (control < 0xC0) {  // a literal character
      const char c = static_cast<char>(input.byte());
      if (c == '\0' || c == '%') continue;
      format += c;
      expected += c;
      continue;
    }
    const bool leftAlign = control & 1;
    const bool zeroPad = control & 2;
    const bool longSize = control & 4;
    const int width = input.byte() % 40;
    const std::string directive =
        std::string("%") + (leftAlign ? "-" : "") + (zeroPad ? "0" : "") + (width ? std::to_string(width) : "");
    const bool free = (control & 8) || used == ARGUMENTS;
    if (free) {
      const char type = FREE_TYPES[input.byte() % sizeof FREE_TYPES];
      format += directive + (longSize ? "l" : "");
      if (type == '\0') break;  // a format may end inside a conversion
      format += type;
      expected += type;
      continue;
    }
    if (used % 2 == 1) {
      const std::string& text = texts[used / 2];
      format += directive + (longSize ? "l" : "") + "s";
      expected += Padded(text, leftAlign, width);
    } else {
      const char type = INTEGER_TYPES[input.byte() % sizeof INTEGER_TYPES];
      const int value = integers[used / 2];
      format += directive + (longSize ? "l" : "") + type;
      char printed[64];
      if (type == 'c') {
        expected += Padded(std::string(1, static_cast<char>(value)), leftAlign, width);
      } else if (type == 'd' || type == 'i') {
        std::snprintf(printed, sizeof printed, (directive + "d").c_str(),
                      longSize ? value : static_cast<std::int16_t>(value));
        expected += printed;
      } else {
        const unsigned unsignedValue = longSize ? static_cast<unsigned>(value) : static_cast<std::uint16_t>(value);
        std::snprintf(printed, sizeof printed, (directive + type).c_str(), unsignedValue);
        expected += printed;
      }
    }
    ++used;
  }

  char buffer[MAX_RESULT + 1 + 16];
  std::memset(buffer, '\x7F', sizeof buffer);
  const int length = wsprintf(buffer, format.c_str(), integers[0], texts[0].c_str(), integers[1], texts[1].c_str(),
                              integers[2], texts[2].c_str(), integers[3], texts[3].c_str());
  FUZZ_CHECK(length >= 0 && static_cast<std::size_t>(length) <= MAX_RESULT);
  FUZZ_CHECK(buffer[length] == '\0' && buffer[MAX_RESULT + 1] == '\x7F');
  const std::size_t cut = platform::Cp932PrefixLength(expected, MAX_RESULT);
  FUZZ_CHECK(std::string(buffer, static_cast<std::size_t>(length)) == expected.substr(0, cut));
  return 0;
}
