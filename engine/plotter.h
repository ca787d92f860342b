// The attractor plotter: draws one pattern, the orbit of the map
//   x' = y - sgn(x)·sqrt|B·x - C|,   y' = A - x
// started at (0, 0), one point per PlotStep, scaled so that the store's
// current parameter set fills a drawing area, in a cycle of fourteen colours
// that advances every 2200 points drawn inside the area.
#pragma once

#include <cstdint>

#include "params/parameter_store.h"
#include "platform/win16.h"

struct PlotState {
  std::int16_t left, right, top, bottom;  // drawing area; right and bottom exclusive
  double scaleX, scaleY;                  // pixels per model unit
  double centreX, centreY;                // model point placed at the middle of the area
  std::int16_t offsetX, offsetY;          // pixel offsets added to the scaled coordinates
  double x, y;                            // the orbit's current point
  std::int16_t colourIndex;               // 1 ... 15, never 8
  std::int16_t colourRun;                 // points drawn since the last colour change
};

// The one plot state of the program (the saver and the test drawing never run together).
extern PlotState plotState;

// Points drawn in one colour before the next one takes over.
constexpr int COLOUR_RUN_LENGTH = 2200;
constexpr int FIRST_COLOUR = 1;
constexpr int LAST_COLOUR = 15;

// The colour of a colour number 1 ... 15 (8 would be black; 0 and 8 give black).
COLORREF PlotColour(int colourIndex);

// Converts a scaled coordinate to a pixel coordinate: truncation toward zero,
// keeping the low 16 bits of the integer (two's complement), for finite
// values of any size. A non-finite value (an orbit that overflowed, or a
// scale of 0) has no integer and gives no pixel: false.
bool TruncateToPixel(double v, std::int16_t& pixel);

// Where a set lands on an area of width x height pixels: pixels per model
// unit, the model point at the middle, and the offsets that put it there.
struct PlotPlacement {
  double scaleX, scaleY;
  double centreX, centreY;
  std::int16_t offsetX, offsetY;
};
PlotPlacement PlacePattern(const ParameterSet& set, std::int16_t width, std::int16_t height);

// Prepares a new pattern with the store's current set on the area (left,
// top, right, bottom in the coordinates of the device context PlotStep gets).
void PlotSetup(const RECT& area);

// Draws at most one pixel into dc and advances the orbit by one iteration.
// Takes no device context and allocates nothing: the caller holds dc.
void PlotStep(HDC dc);

// Draws exactly what `count` calls of PlotStep would, in the same order:
// the drawing loop of a timer tick. The orbit runs on a copy of the state
// that the compiler keeps in registers, and the pixels are set in the same
// loop without a call (GetPixelWriter), so that their stores and records
// fill the gaps of the square root's chain instead of following it.
void PlotSteps(HDC dc, UINT count);

// Fills the window's whole client rectangle through dc with the black stock brush.
void ClearArea(HWND window, HDC dc);

// plotState back to its value at program start (all zero).
void ResetPlotState();
