// The dialogs' number reading over any text. An edit field reads exactly
// what the C library's " %lf " reads once hexadecimal is taken out (an 'x'
// ends the number, so "0x10" is 0), and a value that is not finite gives
// the fallback; a list line's four values are all finite; GetDlgItemInt's
// reading gives only values in range that print and read back the same.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "config/parameter_text.h"
#include "platform/user/dialog_number.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr double FALLBACK = 30.0;

// What the C library reads, without its hexadecimal numbers.
double DecimalReference(std::string text) {
  for (char& c : text) {
    if (c == 'x' || c == 'X') c = '#';
  }
  double value = FALLBACK;
  if (std::sscanf(text.c_str(), " %lf ", &value) != 1 || !std::isfinite(value)) return FALLBACK;
  return value;
}

bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void CheckDialogInt(const std::string& text, bool isSigned) {
  const std::optional<UINT> value = platform::ParseDialogNumber(text, isSigned);
  if (!value) return;
  const std::string printed = platform::FormatDialogNumber(*value, isSigned);
  FUZZ_CHECK(platform::ParseDialogNumber(printed, isSigned) == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const std::string text = raw.substr(0, raw.find('\0'));
  FUZZ_CHECK(Same(ReadFieldValue(text.c_str(), FALLBACK), DecimalReference(text)));
  const ParameterSet set = ReadListLine(text.c_str());
  FUZZ_CHECK(std::isfinite(set.scale) && std::isfinite(set.A) && std::isfinite(set.B) && std::isfinite(set.C));
  CheckDialogInt(raw, true);
  CheckDialogInt(raw, false);
  return 0;
}
