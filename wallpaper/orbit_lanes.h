// Many orbits of one parameter set stepped side by side in vector
// registers, each step noting the histogram cell of the point it leaves.
// The steps are the map's own operations, in its order, with no fused
// multiply-add, so every lane gives the same points as one orbit stepped
// alone, whatever the instruction set.
#pragma once

#include <array>
#include <cstdint>

#include "params/parameter_store.h"

// Orbits stepped at once by one thread: enough independent square roots to
// keep the vector unit busy through each one's latency.
constexpr int ORBIT_LANES = 16;

// Histogram cell coordinates of a model point: u = x·scaleU + offsetU. A
// point is in the picture when 0 ≤ u < width and 0 ≤ v < height; its cell
// is then trunc(v)·cellsWide + trunc(u).
struct CellMapping {
  double scaleU, scaleV;
  double offsetU, offsetV;
  double width, height;
  std::uint32_t cellsWide;
};

// The cell of a point outside the picture.
constexpr std::uint32_t CELL_OFF_PICTURE = 0xFFFFFFFFu;

struct OrbitLanes {
  std::array<double, ORBIT_LANES> x;
  std::array<double, ORBIT_LANES> y;
};

// Steps every lane `rows` times; row i's cells go to
// cells[i·ORBIT_LANES + lane], each the cell of the lane's point before
// that step.
using LaneStepper = void (*)(const CellMapping& map, const ParameterSet& set, OrbitLanes& lanes, std::int64_t rows,
                             std::uint32_t* cells);

enum class LaneInstructions {
  BEST,  // the widest vectors the processor has
  SSE2,  // two doubles a vector, which every x86-64 processor has
};

// The stepper for the instructions asked for (BEST looks at the processor).
LaneStepper ChooseLaneStepper(LaneInstructions instructions);
