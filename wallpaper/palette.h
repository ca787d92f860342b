// The colours of the pictures: the saver's cycle of fourteen colours along
// the orbit, and a smooth gradient from dark to light for density.
#pragma once

#include <cstdint>

struct Rgb {
  float r;
  float g;
  float b;
};

// The number of colours in the saver's cycle (1 ... 15 without 8).
constexpr int SAVER_CYCLE_COLOURS = 14;

// The k-th colour of the saver's cycle (k taken modulo 14), components 0 ... 1.
Rgb SaverCycleColour(int k);

// The gradient at t in [0, 1]: black, deep blue, violet, orange, pale yellow.
Rgb GradientColour(float t);

// 0x00RRGGBB from components in [0, 1] (clamped).
std::uint32_t PackRgb(Rgb c);
