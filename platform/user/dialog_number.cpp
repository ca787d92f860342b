/*
 * Converts between 16-bit dialog numbers and text, with range checks on reading.
 */
#include "platform/user/dialog_number.h"

#include <cstdio>

namespace platform {

namespace {

constexpr long SIGNED_MIN = -32768;
constexpr long SIGNED_MAX = 32767;
constexpr long UNSIGNED_MAX = 65535;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

}  // namespace

std::string FormatDialogNumber(UINT value, bool isSigned) {
  char buffer[8];
  if (isSigned) {
    // The low 16 bits are read as signed, so 65535 is written as "-1".
    std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(static_cast<std::int16_t>(value)));
  } else {
    std::snprintf(buffer, sizeof buffer, "%u", static_cast<unsigned>(value));
  }
  return buffer;
}

std::optional<UINT> ParseDialogNumber(std::string_view text, bool isSigned) {
  std::size_t at = SkipBlanks(text, 0);
  bool negative = false;
  if (isSigned && at < text.size() && (text[at] == '-' || text[at] == '+')) {
    negative = text[at] == '-';
    ++at;
  }
  // The negative range reaches one further: "-32768" is accepted, "32768" is refused when reading
  // signed.
  const long limit = isSigned ? (negative ? -SIGNED_MIN : SIGNED_MAX) : UNSIGNED_MAX;
  const std::size_t digitsStart = at;
  long value = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    value = value * 10 + (text[at] - '0');
    // Checking after each digit also keeps value from overflowing on long digit strings.
    if (value > limit) return std::nullopt;
  }
  // Refuses empty text, a lone sign, a blank after the sign as in "- 5", and any sign in unsigned
  // reading.
  if (at == digitsStart) return std::nullopt;
  if (SkipBlanks(text, at) != text.size()) return std::nullopt;
  return static_cast<UINT>(negative ? -value : value);
}

}  // namespace platform
