#include "config/parameter_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/cp932.h"

namespace {

constexpr int FIELD_WIDTH = 0;
constexpr int CAPTION_WIDTH = 10;
constexpr int LIST_WIDTH = 11;

// The longest exponent text of a double, "-1.797693e+308", and its zero.
constexpr int VALUE_TEXT_SIZE = 16;

struct ValueText {
  char text[VALUE_TEXT_SIZE];
};

// One value right-aligned in width characters: fixed-point with six digits
// after the point, or the exponent form when that is the shorter text.
ValueText CompactValue(double value, int width) {
  ValueText compact;
  const int fixedLength = std::snprintf(nullptr, 0, "%*lf", width, value);
  const int exponentLength = std::snprintf(compact.text, sizeof compact.text, "%*.6e", width, value);
  if (fixedLength <= exponentLength) std::snprintf(compact.text, sizeof compact.text, "%*lf", width, value);
  return compact;
}

double FiniteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a text as the scanf family does with the directives used here
// (blanks, literal characters, %d, %lf), with numbers in decimal only, as
// the program has always read them: "0x10" reads as 0.
class DecimalScanner {
 public:
  explicit DecimalScanner(const char* text) : at_(text) {}

  void skipBlanks() {
    while (std::isspace(static_cast<unsigned char>(*at_))) ++at_;
  }

  bool literal(char c) {
    skipBlanks();
    if (*at_ != c) return false;
    ++at_;
    return true;
  }

  // An optional sign and decimal digits; the value is not kept.
  bool integer() {
    skipBlanks();
    const char* digits = at_ + (*at_ == '-' || *at_ == '+' ? 1 : 0);
    if (!IsDigit(*digits)) return false;
    while (IsDigit(*digits)) ++digits;
    at_ = digits;
    return true;
  }

  // The longest decimal number here: a sign, digits with a point, and an
  // exponent when one with digits follows. The C library's spellings of the
  // values that are not finite ("inf", "nan") read as such.
  bool number(double& value) {
    skipBlanks();
    const char* start = at_;
    const char* end = start + (*start == '-' || *start == '+' ? 1 : 0);
    if (std::tolower(static_cast<unsigned char>(*end)) == 'i' ||
        std::tolower(static_cast<unsigned char>(*end)) == 'n') {
      char* stop = nullptr;
      value = std::strtod(start, &stop);  // no hexadecimal number starts with these letters
      at_ = stop;
      return stop != start;
    }
    int digits = 0;
    for (; IsDigit(*end); ++end) ++digits;
    if (*end == '.') {
      for (++end; IsDigit(*end); ++end) ++digits;
    }
    if (digits == 0) return false;
    if (*end == 'e' || *end == 'E') {
      const char* exponent = end + 1 + (end[1] == '-' || end[1] == '+' ? 1 : 0);
      if (IsDigit(*exponent)) {
        while (IsDigit(*exponent)) ++exponent;
        end = exponent;
      }
    }
    value = std::strtod(std::string(start, end).c_str(), nullptr);
    at_ = end;
    return true;
  }

 private:
  const char* at_;
};

// The caption's formats in CP932: as shown, and with the values as texts.
struct CaptionFormats {
  std::string fixed = platform::Utf8ToCp932("(縮小率:%10lf, A:%10lf, B:%10lf, C:%10lf)");
  std::string compact = platform::Utf8ToCp932("(縮小率:%s, A:%s, B:%s, C:%s)");
};

const CaptionFormats& Caption() {
  static const CaptionFormats formats;
  return formats;
}

}  // namespace

void FormatFieldText(char (&text)[FIELD_TEXT_SIZE], double value) {
  const int length = std::snprintf(text, sizeof text, "%lf", value);
  if (length < static_cast<int>(sizeof text)) return;
  std::snprintf(text, sizeof text, "%s", CompactValue(value, FIELD_WIDTH).text);
}

double ReadFieldValue(const char* text, double fallback) {
  double value = fallback;
  if (!DecimalScanner(text).number(value)) return fallback;
  return FiniteOr(value, fallback);
}

void FormatTestCaption(char (&caption)[CAPTION_TEXT_SIZE], const ParameterSet& set) {
  const int length = std::snprintf(caption, sizeof caption, Caption().fixed.c_str(), set.scale, set.A, set.B, set.C);
  if (length < static_cast<int>(sizeof caption)) return;
  std::snprintf(caption, sizeof caption, Caption().compact.c_str(), CompactValue(set.scale, CAPTION_WIDTH).text,
                CompactValue(set.A, CAPTION_WIDTH).text, CompactValue(set.B, CAPTION_WIDTH).text,
                CompactValue(set.C, CAPTION_WIDTH).text);
}

void FormatListLine(char (&line)[LIST_LINE_SIZE], int number, const ParameterSet& set) {
  const int length =
      std::snprintf(line, sizeof line, "%3d:%11lf,%11lf,%11lf,%11lf", number, set.scale, set.A, set.B, set.C);
  if (length < static_cast<int>(sizeof line)) return;
  std::snprintf(line, sizeof line, "%3d:%s,%s,%s,%s", number, CompactValue(set.scale, LIST_WIDTH).text,
                CompactValue(set.A, LIST_WIDTH).text, CompactValue(set.B, LIST_WIDTH).text,
                CompactValue(set.C, LIST_WIDTH).text);
}

ParameterSet ReadListLine(const char* line) {
  ParameterSet set = FIELD_FALLBACKS;
  DecimalScanner scan(line);
  scan.integer() && scan.literal(':') && scan.number(set.scale) && scan.literal(',') && scan.number(set.A) &&
      scan.literal(',') && scan.number(set.B) && scan.literal(',') && scan.number(set.C);
  return {FiniteOr(set.scale, FIELD_FALLBACKS.scale), FiniteOr(set.A, FIELD_FALLBACKS.A),
          FiniteOr(set.B, FIELD_FALLBACKS.B), FiniteOr(set.C, FIELD_FALLBACKS.C)};
}
