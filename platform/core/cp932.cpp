#include "platform/core/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

constexpr std::string_view CP932_REPLACEMENT = "?";
constexpr std::string_view UTF8_REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::size_t CHUNK_BYTES = 256;

constexpr bool IsCp932TrailByte(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Bytes to skip over an unconvertible UTF-8 sequence: its lead byte and the
// continuation bytes that follow, never more than the lead byte announces.
std::size_t Utf8SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t expected = 1;
  if (lead >= 0xC2 && lead <= 0xDF) expected = 2;
  if (lead >= 0xE0 && lead <= 0xEF) expected = 3;
  if (lead >= 0xF0 && lead <= 0xF4) expected = 4;
  std::size_t length = 1;
  while (length < expected && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) {
    ++length;
  }
  return length;
}

// Bytes to skip over an unconvertible CP932 character: a lead byte takes its
// trail byte along only when that byte can be one (so a line feed survives).
std::size_t Cp932CharacterLength(std::string_view text) {
  const bool pair = text.size() >= 2 && IsCp932LeadByte(static_cast<unsigned char>(text[0])) &&
                    IsCp932TrailByte(static_cast<unsigned char>(text[1]));
  return pair ? 2 : 1;
}

// One iconv direction, opened once per thread and reset before each use.
class Converter {
 public:
  using SkipLength = std::size_t (*)(std::string_view);

  Converter(const char* to, const char* from, std::string_view replacement, SkipLength skip)
      : descriptor_(iconv_open(to, from)), replacement_(replacement), skip_(skip) {}
  ~Converter() {
    if (valid()) iconv_close(descriptor_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string convert(std::string_view input) const {
    if (!valid()) return asciiOnly(input);
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    std::string output;
    char* in = const_cast<char*>(input.data());  // iconv's signature; the input is not written
    std::size_t inLeft = input.size();
    while (inLeft > 0) {
      char chunk[CHUNK_BYTES];
      char* out = chunk;
      std::size_t outLeft = sizeof chunk;
      const std::size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
      output.append(chunk, static_cast<std::size_t>(out - chunk));
      if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
      output += replacement_;
      const std::size_t skipped = std::min(skip_({in, inLeft}), inLeft);
      in += skipped;
      inLeft -= skipped;
    }
    return output;
  }

 private:
  bool valid() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  // Without the converter, ASCII still passes and everything else is replaced.
  std::string asciiOnly(std::string_view input) const {
    std::string output;
    for (const char c : input) {
      if (static_cast<unsigned char>(c) < 0x80) {
        output += c;
      } else {
        output += replacement_;
      }
    }
    return output;
  }

  iconv_t descriptor_;
  std::string_view replacement_;
  SkipLength skip_;
};

constexpr char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  thread_local const Converter converter("CP932", "UTF-8", CP932_REPLACEMENT, Utf8SequenceLength);
  return converter.convert(utf8);
}

std::string Cp932ToUtf8(std::string_view cp932) {
  thread_local const Converter converter("UTF-8", "CP932", UTF8_REPLACEMENT, Cp932CharacterLength);
  return converter.convert(cp932);
}

std::size_t Cp932PrefixLength(std::string_view text, std::size_t maxBytes) {
  std::size_t length = 0;
  while (length < text.size()) {
    const bool pair = IsCp932LeadByte(static_cast<unsigned char>(text[length])) && length + 1 < text.size();
    const std::size_t next = length + (pair ? 2 : 1);
    if (next > maxBytes) break;
    length = next;
  }
  return length;
}

void Cp932UpperInPlace(std::span<char> text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsCp932LeadByte(static_cast<unsigned char>(text[i]))) {
      ++i;  // the trail byte stays as it is
      continue;
    }
    text[i] = ToUpperAscii(text[i]);
  }
}

std::string Cp932Upper(std::string_view text) {
  std::string upper(text);
  Cp932UpperInPlace(upper);
  return upper;
}

int Cp932CompareNoCase(std::string_view a, std::string_view b) {
  // std::string compares like memcmp: bytes as unsigned values.
  const int order = Cp932Upper(a).compare(Cp932Upper(b));
  return (order > 0) - (order < 0);
}

}  // namespace platform
