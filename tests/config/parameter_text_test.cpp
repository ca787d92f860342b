#include "config/parameter_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/core/cp932.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

std::string FieldText(double value) {
  char text[FIELD_TEXT_SIZE];
  FormatFieldText(text, value);
  return text;
}

std::string ListLine(int number, const ParameterSet& set) {
  char line[LIST_LINE_SIZE];
  FormatListLine(line, number, set);
  return line;
}

std::string CaptionUtf8(const ParameterSet& set) {
  char caption[CAPTION_TEXT_SIZE];
  FormatTestCaption(caption, set);
  return platform::Cp932ToUtf8(caption);
}

bool CloseTo(double actual, double expected, double relative) {
  return std::fabs(actual - expected) <= relative * std::fabs(expected);
}

TEST(FieldText, IsFixedPointWithSixDecimals) {
  EXPECT_EQ(FieldText(40.0), "40.000000");
  EXPECT_EQ(FieldText(-0.25), "-0.250000");
  EXPECT_EQ(FieldText(1.0 / 3.0), "0.333333");
  // The longest fixed-point text that fits the 40-byte buffer: a sign and 31 digits.
  EXPECT_EQ(FieldText(-5e30).size(), 39u);
  EXPECT_EQ(FieldText(-5e30).find('e'), std::string::npos);
}

// Values whose fixed-point text would pass 39 characters are shown in
// exponent form, which reads back.
TEST(FieldText, TooLongValuesTakeTheExponentFormAndReadBack) {
  for (const double value : {1e32, -1e32, 6.02214076e123, -1.7976931348623157e308}) {
    SCOPED_TRACE(value);
    const std::string text = FieldText(value);
    EXPECT_LE(text.size(), 39u);
    EXPECT_NE(text.find('e'), std::string::npos);
    EXPECT_TRUE(CloseTo(ReadFieldValue(text.c_str(), 0.0), value, 1e-6)) << text;
  }
}

TEST(FieldValue, ReadsTheLeadingNumberOrTakesTheFallback) {
  struct Case {
    const char* text;
    double expected;
  };
  const double fallback = 30.0;
  for (const Case& c :
       {Case{"40.000000", 40.0}, Case{"", fallback}, Case{"abc", fallback}, Case{"    ", fallback}, Case{"12abc", 12.0},
        Case{" -1.5e2 ", -150.0}, Case{"+.5", 0.5}, Case{"1e-3x", 0.001}, Case{"- 1", fallback}, Case{".", fallback},
        Case{"5.", 5.0}, Case{"1e", 1.0}, Case{"2E+", 2.0}, Case{"\t\n7", 7.0},
        // Decimal only: hexadecimal reads as its leading 0.
        Case{"0x10", 0.0}, Case{"-0X1p3", 0.0}, Case{"x10", fallback},
        // Not finite: from a damaged file's "nan", or a number beyond the doubles.
        Case{"nan", fallback}, Case{"-inf", fallback}, Case{"INFINITY", fallback}, Case{"1e999", fallback}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadFieldValue(c.text, fallback), c.expected);
  }
}

TEST(TestCaption, ShowsTheSetRightAlignedInTenCharacters) {
  EXPECT_EQ(CaptionUtf8({40.0, 1.0, 1.0, 1.0}), "(縮小率: 40.000000, A:  1.000000, B:  1.000000, C:  1.000000)");
  EXPECT_EQ(CaptionUtf8({30.0, 10.0, 0.0, 0.0}), "(縮小率: 30.000000, A: 10.000000, B:  0.000000, C:  0.000000)");
  // Magnitudes below 10^5 always fit as they are.
  EXPECT_EQ(CaptionUtf8({-99999.999999, -99999.999999, -99999.999999, -99999.999999}),
            "(縮小率:-99999.999999, A:-99999.999999, B:-99999.999999, C:-99999.999999)");
}

// Within 79 bytes of CP932 whatever the values; values that do not fit take
// the exponent form, the others keep theirs.
TEST(TestCaption, NeverPassesSeventyNineBytes) {
  for (const ParameterSet& set : {ParameterSet{1e6, 1e6, 1e6, 1e6}, ParameterSet{-1e300, 2.5, -1e-300, 7.0},
                                  ParameterSet{NaN, INF, -INF, 1e308}}) {
    char caption[CAPTION_TEXT_SIZE];
    std::memset(caption, 'x', sizeof caption);
    FormatTestCaption(caption, set);
    EXPECT_LT(std::strlen(caption), sizeof caption);
  }
  EXPECT_EQ(CaptionUtf8({-1e300, 2.5, 0.0, 7.0}), "(縮小率:-1.000000e+300, A:  2.500000, B:  0.000000, C:  7.000000)");
}

TEST(ListLine, NumbersTheSetAndWidensNothingThatFits) {
  EXPECT_EQ(ListLine(1, {20.0, 4.0, 0.25, 0.1}), "  1:  20.000000,   4.000000,   0.250000,   0.100000");
  EXPECT_EQ(ListLine(33, {300.0, 200.0, 0.1, 0.0}), " 33: 300.000000, 200.000000,   0.100000,   0.000000");
  // A value that needs more than 11 characters widens its field.
  EXPECT_EQ(ListLine(254, {-12345678.5, 0.0, 0.0, 0.0}), "254:-12345678.500000,   0.000000,   0.000000,   0.000000");
}

TEST(ListLine, ReadsBackRoundedToSixDecimals) {
  const ParameterSet read = ReadListLine(ListLine(7, {1.0 / 3.0, 2.0 / 3.0, 0.1, 0.0000004}).c_str());
  EXPECT_EQ(read.scale, 0.333333);
  EXPECT_EQ(read.A, 0.666667);
  EXPECT_EQ(read.B, 0.1);
  EXPECT_EQ(read.C, 0.0);
}

// Sets whose fixed-point line would pass 79 characters: the long values in
// exponent form, the line within its buffer, and every value read back.
TEST(ListLine, LongLinesFitAndReadBack) {
  const ParameterSet set = {-1.7976931348623157e308, 123.456789, -4.9e-324, 1e8};
  const std::string line = ListLine(32767, set);
  EXPECT_LE(line.size(), 79u);
  EXPECT_EQ(line, "32767:-1.797693e+308, 123.456789,  -0.000000,1.000000e+08");
  const ParameterSet read = ReadListLine(line.c_str());
  EXPECT_TRUE(CloseTo(read.scale, set.scale, 1e-6));
  EXPECT_EQ(read.A, 123.456789);
  EXPECT_EQ(read.B, 0.0);
  EXPECT_EQ(read.C, 1e8);
}

// What a line gives for values it does not hold or that are not finite:
// the edit fields' fallbacks, never an unset value.
TEST(ListLine, UnreadableValuesTakeTheFallbacks) {
  struct Case {
    const char* line;
    ParameterSet expected;
  };
  for (const Case& c :
       {Case{"", {30.0, 10.0, 0.0, 0.0}}, Case{"garbage", {30.0, 10.0, 0.0, 0.0}},
        Case{"  2:   5.000000,   6.000000", {5.0, 6.0, 0.0, 0.0}},
        Case{"  3:   5.000000,        nan,       -inf,   7.000000", {5.0, 10.0, 0.0, 7.0}},
        Case{"0x4: 0x10, 1, 2, 3", {30.0, 10.0, 0.0, 0.0}}, Case{"4: 0x10, 1, 2, 3", {0.0, 10.0, 0.0, 0.0}}}) {
    SCOPED_TRACE(c.line);
    const ParameterSet read = ReadListLine(c.line);
    EXPECT_EQ(read.scale, c.expected.scale);
    EXPECT_EQ(read.A, c.expected.A);
    EXPECT_EQ(read.B, c.expected.B);
    EXPECT_EQ(read.C, c.expected.C);
  }
  // A set with NaN in it, as a damaged parameter file may hold, lists and reads back defined.
  const ParameterSet read = ReadListLine(ListLine(1, {NaN, 1.0, INF, 2.0}).c_str());
  EXPECT_EQ(read.scale, 30.0);
  EXPECT_EQ(read.A, 1.0);
  EXPECT_EQ(read.B, 0.0);
  EXPECT_EQ(read.C, 2.0);
}

}  // namespace
