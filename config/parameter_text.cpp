#include "config/parameter_text.h"

#include <cmath>
#include <cstdio>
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
  if (text[0] == '\0') return fallback;
  double value = fallback;
  if (std::sscanf(text, " %lf ", &value) != 1) return fallback;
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
  int number = 0;
  ParameterSet set = FIELD_FALLBACKS;
  std::sscanf(line, " %d : %lf , %lf , %lf , %lf ", &number, &set.scale, &set.A, &set.B, &set.C);
  return {FiniteOr(set.scale, FIELD_FALLBACKS.scale), FiniteOr(set.A, FIELD_FALLBACKS.A),
          FiniteOr(set.B, FIELD_FALLBACKS.B), FiniteOr(set.C, FIELD_FALLBACKS.C)};
}
