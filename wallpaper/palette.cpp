/*
 * Turns a position in the saver's colour cycle or along a density gradient into float components,
 * and packs such components into a 32-bit pixel.
 */
#include "wallpaper/palette.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/plotter.h"

namespace {

constexpr float COMPONENT_MAX = 255.0f;

struct GradientStop {
  float t;
  Rgb colour;
};

// The stops must rise strictly from 0 to 1: GradientColour takes the first one not below t and
// divides by its distance from the stop before.
constexpr std::array<GradientStop, 5> GRADIENT = {{
    {0.00f, {0.00f, 0.00f, 0.00f}},
    {0.25f, {0.10f, 0.05f, 0.45f}},
    {0.50f, {0.55f, 0.10f, 0.60f}},
    {0.75f, {0.98f, 0.50f, 0.15f}},
    {1.00f, {1.00f, 0.97f, 0.75f}},
}};

float Lerp(float a, float b, float f) { return a + (b - a) * f; }

// Rounded half away from zero, as lround does, without calling it (a
// picture has millions of components): x - trunc(x) is exact.
std::uint32_t Byte(float v) {
  const float x = std::clamp(v, 0.0f, 1.0f) * COMPONENT_MAX;
  if (!(x >= 0.0f)) return 0;  // NaN
  const auto whole = static_cast<std::uint32_t>(x);
  return whole + (x - static_cast<float>(whole) >= 0.5f ? 1u : 0u);
}

}  // namespace

Rgb SaverCycleColour(int k) {
  // The second modulo brings a negative k into range: -1 becomes 13, the last colour.
  const int step = ((k % SAVER_CYCLE_COLOURS) + SAVER_CYCLE_COLOURS) % SAVER_CYCLE_COLOURS;
  // Colour numbers run 1 ... 7, 9 ... 15: number 8 is skipped.
  const int number = FIRST_COLOUR + step + (step >= 7 ? 1 : 0);
  const COLORREF c = PlotColour(number);
  return {GetRValue(c) / COMPONENT_MAX, GetGValue(c) / COMPONENT_MAX, GetBValue(c) / COMPONENT_MAX};
}

Rgb GradientColour(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  for (std::size_t i = 1; i < GRADIENT.size(); ++i) {
    if (t > GRADIENT[i].t) continue;
    const GradientStop& a = GRADIENT[i - 1];
    const GradientStop& b = GRADIENT[i];
    // For t = 0.375, between the stops 0.25 and 0.50, f is 0.5 and red is 0.325, halfway from 0.10
    // to 0.55.
    const float f = (t - a.t) / (b.t - a.t);
    return {Lerp(a.colour.r, b.colour.r, f), Lerp(a.colour.g, b.colour.g, f), Lerp(a.colour.b, b.colour.b, f)};
  }
  return GRADIENT.back().colour;
}

std::uint32_t PackRgb(Rgb c) { return (Byte(c.r) << 16) | (Byte(c.g) << 8) | Byte(c.b); }
