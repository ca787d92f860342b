// How the configuration dialogs write parameter values as text and read them
// back: the edit fields ("%lf"), the test drawing's caption ("%10lf") and
// the lines of the parameter list ("%11lf"), each in a fixed buffer.
//
// A text never overflows its buffer: when the fixed-point form does not fit,
// the values whose fixed-point text is longer than their exponent form
// ("%.6e", six digits after the point as well) are written in that form,
// which reads back. Numbers are read in decimal only, as scanf's %lf reads
// them but without its hexadecimal: "0x10" reads as 0. Reading gives a
// value's fallback (the edit fields' 30.0, 10.0, 0.0, 0.0) when no number
// can be read or the number read is not finite ("inf", "nan", or too large).
#pragma once

#include "params/parameter_store.h"

constexpr int FIELD_TEXT_SIZE = 40;    // a field's text as written
constexpr int FIELD_READ_SIZE = 256;   // a field's text as read
constexpr int CAPTION_TEXT_SIZE = 80;  // the test drawing's caption, CP932
constexpr int LIST_LINE_SIZE = 80;     // a line of the parameter list

// What a field, or a value of a list line, gives when it holds no number.
constexpr ParameterSet FIELD_FALLBACKS = {30.0, 10.0, 0.0, 0.0};

// "%lf": fixed-point, six digits after the point, no padding.
void FormatFieldText(char (&text)[FIELD_TEXT_SIZE], double value);
// The number at the start of text (" %lf ": leading blanks skipped, what
// follows the number ignored); fallback when text is empty or holds none.
double ReadFieldValue(const char* text, double fallback);

// "(縮小率:%10lf, A:%10lf, B:%10lf, C:%10lf)" in CP932.
void FormatTestCaption(char (&caption)[CAPTION_TEXT_SIZE], const ParameterSet& set);

// "%3d:%11lf,%11lf,%11lf,%11lf": the line's number, then the four values.
void FormatListLine(char (&line)[LIST_LINE_SIZE], int number, const ParameterSet& set);
// Reads a line with " %d : %lf , %lf , %lf , %lf "; values the line does not
// give take the fallbacks. The number is not used.
ParameterSet ReadListLine(const char* line);
