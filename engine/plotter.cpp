#include "engine/plotter.h"

#include <array>
#include <cmath>

#include "engine/orbit.h"
#include "params/parameter_store.h"
#include "platform/core/pixel_writer.h"

PlotState plotState;

namespace {

constexpr BYTE FULL_COMPONENT = 248;
constexpr BYTE HALF_COMPONENT = 128;
constexpr int RED_BIT = 4;
constexpr int GREEN_BIT = 1;
constexpr int BLUE_BIT = 2;
constexpr int HALF_BIT = 8;
constexpr int SKIPPED_COLOUR = 8;  // bit 3 alone: black

constexpr BYTE Component(int colourIndex, int bit) {
  if ((colourIndex & bit) == 0) return 0;
  return (colourIndex & HALF_BIT) != 0 ? HALF_COMPONENT : FULL_COMPONENT;
}

constexpr std::array<COLORREF, LAST_COLOUR + 1> MakeColourTable() {
  std::array<COLORREF, LAST_COLOUR + 1> table{};
  for (int i = 0; i <= LAST_COLOUR; ++i)
    table[static_cast<std::size_t>(i)] = RGB(Component(i, RED_BIT), Component(i, GREEN_BIT), Component(i, BLUE_BIT));
  return table;
}

constexpr std::array<COLORREF, LAST_COLOUR + 1> COLOUR_TABLE = MakeColourTable();

// Below 2^63 in magnitude the C++ conversion to a 64-bit integer is exact
// and defined; beyond it (still finite) the value is an integer whose low
// 16 bits fmod yields exactly.
constexpr double INT64_LIMIT = 9223372036854775808.0;  // 2^63
constexpr double PIXEL_MODULUS = 65536.0;

std::int16_t Low16(std::int64_t v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

std::int16_t Wrap16(int v) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(v)); }

// The integer value for the offsets; an offset that has none (a scale of 0
// or a non-finite parameter) is 0, and then no step yields a finite pixel anyway.
std::int16_t TruncateOrZero(double v) {
  std::int16_t t = 0;
  return TruncateToPixel(v, t) ? t : 0;
}

void AdvanceColour(PlotState& state) {
  ++state.colourRun;
  if (state.colourRun < COLOUR_RUN_LENGTH) return;
  state.colourRun = 0;
  ++state.colourIndex;
  if (state.colourIndex == SKIPPED_COLOUR) state.colourIndex = SKIPPED_COLOUR + 1;
  if (state.colourIndex > LAST_COLOUR) state.colourIndex = FIRST_COLOUR;
}

void AdvanceOrbit(PlotState& state, const ParameterSet& set) {
  const OrbitPoint next = StepOrbit(set.A, set.B, set.C, {state.x, state.y});
  state.x = next.x;
  state.y = next.y;
}

// A pixel to draw and its colour.
struct PlottedPixel {
  std::int16_t x;
  std::int16_t y;
  COLORREF colour;
};

// One step of the plotter on `state`: maps the current point to a pixel,
// which is drawn when it falls inside the area (true, and *pixel), and
// advances the map. Inlined into both loops, so that PlotSteps keeps the
// state in registers.
inline bool Step(PlotState& state, const ParameterSet& set, PlottedPixel& pixel) {
  std::int16_t tx = 0;
  std::int16_t ty = 0;
  bool drawn = false;
  if (TruncateToPixel(state.x * state.scaleX + 0.5, tx) && TruncateToPixel(state.y * state.scaleY + 0.5, ty)) {
    const std::int16_t px = Wrap16(tx + state.offsetX);
    const std::int16_t py = Wrap16(ty + state.offsetY);
    if (state.left <= px && px < state.right && state.top <= py && py < state.bottom) {
      AdvanceColour(state);
      pixel = {px, py, COLOUR_TABLE[static_cast<std::size_t>(state.colourIndex)]};
      drawn = true;
    }
  }
  AdvanceOrbit(state, set);
  return drawn;
}

}  // namespace

COLORREF PlotColour(int colourIndex) {
  if (colourIndex < 0 || colourIndex > LAST_COLOUR) return 0;
  return COLOUR_TABLE[static_cast<std::size_t>(colourIndex)];
}

bool TruncateToPixel(double v, std::int16_t& pixel) {
  if (std::fabs(v) < INT64_LIMIT) {  // false for NaN
    pixel = Low16(static_cast<std::int64_t>(v));
    return true;
  }
  if (!std::isfinite(v)) return false;
  pixel = Low16(static_cast<std::int64_t>(std::fmod(v, PIXEL_MODULUS)));
  return true;
}

PlotPlacement PlacePattern(const ParameterSet& set, std::int16_t width, std::int16_t height) {
  PlotPlacement p;
  p.scaleX = width / set.scale;
  p.scaleY = height / set.scale;
  p.centreX = 0.5 * set.A - std::sqrt(std::fabs(set.C));
  p.centreY = 0.5 * set.A;
  p.offsetX = Wrap16(width / 2 - TruncateOrZero(p.centreX * p.scaleX + 0.5));
  p.offsetY = Wrap16(height / 2 - TruncateOrZero(p.centreY * p.scaleY + 0.5));
  return p;
}

// A scale of 0 makes scaleX and scaleY infinite or NaN, so every scaled
// coordinate is non-finite and no point of such a pattern is drawn.
void PlotSetup(const RECT& area) {
  const ParameterSet& set = parameterStore.current;
  plotState.left = area.left;
  plotState.right = area.right;
  plotState.top = area.top;
  plotState.bottom = area.bottom;
  const PlotPlacement placement = PlacePattern(set, Wrap16(area.right - area.left), Wrap16(area.bottom - area.top));
  plotState.scaleX = placement.scaleX;
  plotState.scaleY = placement.scaleY;
  plotState.centreX = placement.centreX;
  plotState.centreY = placement.centreY;
  plotState.offsetX = placement.offsetX;
  plotState.offsetY = placement.offsetY;
  plotState.x = 0.0;
  plotState.y = 0.0;
  plotState.colourIndex = FIRST_COLOUR;
  plotState.colourRun = 0;
}

void PlotStep(HDC dc) {
  PlottedPixel pixel{};
  if (Step(plotState, parameterStore.current, pixel)) SetPixel(dc, pixel.x, pixel.y, pixel.colour);
}

void PlotSteps(HDC dc, UINT count) {
  const ParameterSet set = parameterStore.current;
  PlotState state = plotState;
  platform::PixelWriter pixels = GetPixelWriter(dc);
  PlottedPixel pixel{};
  for (UINT left = count; left > 0;) {
    const auto batch = static_cast<UINT>(pixels.begin(left));
    for (UINT i = 0; i < batch; ++i) {
      if (Step(state, set, pixel)) pixels.set(pixel.x, pixel.y, pixel.colour);
    }
    pixels.end();
    left = static_cast<UINT>(left - batch);
  }
  plotState = state;
}

void ResetPlotState() { plotState = {}; }

void ClearArea(HWND window, HDC dc) {
  RECT client;
  GetClientRect(window, &client);
  const HBRUSH black = GetStockObject(BLACK_BRUSH);
  FillRect(dc, &client, black);
  DeleteObject(black);
}
