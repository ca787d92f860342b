// Density pictures: many orbit points of one parameter set, counted per
// pixel and tone-mapped, so that the pattern's structure shows in shades
// rather than in the saver's last-drawn colours.
//
// The points come from ORBIT_COUNT independent orbits, each started at its
// own point near the origin and run past a transient before it counts.
// Threads take whole orbits and add them into one histogram; the orbits
// and their lengths depend only on the number of points, and counts add up
// the same in any order, so the picture is the same whatever the number of
// threads.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "params/parameter_store.h"
#include "platform/core/surface.h"
#include "wallpaper/orbit_lanes.h"

// How a density picture is coloured.
enum class DensityColouring {
  GRADIENT,  // brightness along a smooth gradient from dark to light
  SAVER,     // the saver's fourteen colours along each orbit, changing every 2200 points
};

constexpr int ORBIT_COUNT = 240;
constexpr int TRANSIENT_STEPS = 1000;
// Each pixel is counted as SUPERSAMPLING x SUPERSAMPLING cells, tone-mapped
// one by one and averaged, so that edges come out smooth.
constexpr int SUPERSAMPLING = 2;

struct DensityJob {
  ParameterSet set;
  int width;
  int height;
  std::int64_t points;
  DensityColouring colouring = DensityColouring::GRADIENT;
  int workers = 1;
  // Counts the points done; read by a progress display while the job runs.
  std::atomic<std::int64_t>* pointsDone = nullptr;
  // The vectors the orbits are stepped in; the picture is the same with any.
  LaneInstructions instructions = LaneInstructions::BEST;
};

// The picture of the job's points, placed and scaled as the saver places
// the set on a screen of that size.
platform::Surface RenderDensity(const DensityJob& job);
