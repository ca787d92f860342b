/*
 * Picks the function that steps the orbit lanes: on x86-64 the AVX2 one if BEST is asked for and
 * the processor has it, otherwise the SSE2 one. Elsewhere the request is ignored and a scalar loop
 * fills the cells in the same layout.
 */
#include "wallpaper/orbit_lanes.h"

#if defined(__x86_64__)

#include "wallpaper/orbit_lanes_steppers.h"

LaneStepper ChooseLaneStepper(LaneInstructions instructions) {
  if (instructions == LaneInstructions::BEST && __builtin_cpu_supports("avx2")) return StepLanesAvx2;
  return StepLanesSse2;
}

#else

#include <cmath>

#include "engine/orbit.h"

// Elsewhere the lanes are stepped one double at a time.
namespace {

void StepLanesPlain(const CellMapping& map, const ParameterSet& set, OrbitLanes& lanes, std::int64_t rows,
                    std::uint32_t* cells) {
  for (std::int64_t i = 0; i < rows; ++i, cells += ORBIT_LANES) {
    for (std::size_t k = 0; k < ORBIT_LANES; ++k) {
      const double u = lanes.x[k] * map.scaleU + map.offsetU;
      const double v = lanes.y[k] * map.scaleV + map.offsetV;
      // Tested before the casts below, because converting a NaN or out-of-range double to an
      // integer is undefined; NaN fails these comparisons.
      const bool inside = (u >= 0) & (u < map.width) & (v >= 0) & (v < map.height);
      cells[k] =
          inside ? static_cast<std::uint32_t>(v) * map.cellsWide + static_cast<std::uint32_t>(u) : CELL_OFF_PICTURE;
      const OrbitPoint next = StepOrbitBranchFree(set.A, set.B, set.C, {lanes.x[k], lanes.y[k]});
      lanes.x[k] = next.x;
      lanes.y[k] = next.y;
    }
  }
}

}  // namespace

LaneStepper ChooseLaneStepper(LaneInstructions) { return StepLanesPlain; }

#endif
