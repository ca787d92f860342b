// The whole-number factor at which the SDL backend shows the program's
// 96-dpi windows on a high-resolution desktop: every window S times larger,
// each of its pixels an S×S block (never smoothed), pointer positions
// divided by S. The program itself keeps working in its own pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace platform {

constexpr int MAX_SCALE = 4;

// dpi / 96 rounded to the nearest whole factor, halves up, from 144 dpi on
// (so 2 at 144 dpi, at most MAX_SCALE), else 1.
int ScaleForDpi(double dpi);
// A QUIB_SCALE value: a whole number from 1 to MAX_SCALE, nothing else.
std::optional<int> ParseScale(std::string_view text);
// Xft.dpi from the text of an X resource database, when it is a number.
std::optional<double> XftDpi(std::string_view resources);
// QUIB_SCALE when it is valid (an invalid one is reported on stderr and
// ignored), else the desktop's resolution. SDL's video must be running.
int DesktopScale();

Rect ScaledUp(const Rect& r, int scale);
int ScaledDown(int value, int scale);  // rounded towards minus infinity
// The pixels of `part` of the surface, each repeated scale×scale times, in
// rows of part.width() × scale.
std::vector<std::uint32_t> EnlargedPixels(const Surface& surface, const Rect& part, int scale);

}  // namespace platform
