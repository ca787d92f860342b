// The CP932 and double-byte helpers over any bytes: cutting never splits a
// character, upper-casing touches only ASCII letters outside double-byte
// characters and is idempotent, comparisons without letter case agree with
// it and are antisymmetric, AnsiNext and AnsiPrev walk the same characters,
// and conversion to UTF-8 gives valid UTF-8.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/win16.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

// The offsets where characters start, and the end, walking from the start;
// a lead byte at the very end is a character of its own.
std::vector<std::size_t> Boundaries(std::string_view text) {
  std::vector<std::size_t> boundaries{0};
  for (std::size_t i = 0; i < text.size();) {
    i += platform::IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? std::size_t{2}
                                                                                               : std::size_t{1};
    boundaries.push_back(i);
  }
  return boundaries;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t j = 1; j < length; ++j) {
      if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

void CheckUpper(std::string_view text) {
  const std::string upper = platform::Cp932Upper(text);
  FUZZ_CHECK(upper.size() == text.size());
  const std::vector<std::size_t> boundaries = Boundaries(text);
  for (std::size_t b = 0; b + 1 < boundaries.size(); ++b) {
    const std::size_t at = boundaries[b];
    const bool single = boundaries[b + 1] - at == 1;
    const char c = text[at];
    const char expected = single && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    FUZZ_CHECK(upper[at] == expected);
    if (!single) FUZZ_CHECK(upper[at + 1] == text[at + 1]);
  }
  FUZZ_CHECK(platform::Cp932Upper(upper) == upper);
  FUZZ_CHECK(platform::Cp932CompareNoCase(text, upper) == 0);
}

void CheckCompare(std::string_view a, std::string_view b) {
  const int ab = platform::Cp932CompareNoCase(a, b);
  FUZZ_CHECK(Sign(ab) == -Sign(platform::Cp932CompareNoCase(b, a)));
  FUZZ_CHECK(platform::Cp932CompareNoCase(a, a) == 0);
  const std::string ca(a.substr(0, a.find('\0')));
  const std::string cb(b.substr(0, b.find('\0')));
  FUZZ_CHECK(Sign(lstrcmpi(ca.c_str(), cb.c_str())) == Sign(platform::Cp932CompareNoCase(ca, cb)));
  std::string upper = ca;
  AnsiUpper(upper.data());
  FUZZ_CHECK(upper == platform::Cp932Upper(ca));
  FUZZ_CHECK(lstrlen(ca.c_str()) == static_cast<int>(ca.size()));
}

void CheckPrefix(std::string_view text, std::size_t maxBytes) {
  const std::size_t length = platform::Cp932PrefixLength(text, maxBytes);
  const std::size_t limit = std::min(maxBytes, text.size());
  FUZZ_CHECK(length <= limit && length + 1 >= limit);
  const std::vector<std::size_t> boundaries = Boundaries(text);
  FUZZ_CHECK(std::find(boundaries.begin(), boundaries.end(), length) != boundaries.end());
}

// AnsiNext steps over whole characters up to the terminating zero, and
// AnsiPrev steps back to where each step started.
void CheckWalk(const std::string& text) {
  const char* start = text.c_str();
  const char* end = start + std::strlen(start);
  for (const char* p = start; p < end;) {
    const char* next = AnsiNext(p);
    FUZZ_CHECK(next > p && next <= end && next - p <= 2);
    FUZZ_CHECK(AnsiPrev(start, next) == p);
    p = next;
  }
  FUZZ_CHECK(AnsiNext(end) == end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t half = size / 2;
  const std::string_view a = all.substr(0, half);
  const std::string_view b = all.substr(half);
  CheckUpper(all);
  CheckCompare(a, b);
  CheckPrefix(all, size > 0 ? data[0] : 0);
  CheckPrefix(all, size);
  CheckWalk(std::string(all.substr(0, all.find('\0'))));
  FUZZ_CHECK(IsValidUtf8(platform::Cp932ToUtf8(all)));
  platform::Utf8ToCp932(all);
  return 0;
}
