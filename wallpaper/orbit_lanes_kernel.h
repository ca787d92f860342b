// The lane stepping loop, written once over a vector type: V holds
// V::WIDTH doubles and offers the few operations the step needs. Included
// by each file compiled for one instruction set.
#pragma once

#include "wallpaper/orbit_lanes.h"

template <class V>
void StepLanes(const CellMapping& map, const ParameterSet& set, OrbitLanes& lanes, std::int64_t rows,
               std::uint32_t* cells) {
  using D = typename V::Doubles;
  constexpr int VECTORS = ORBIT_LANES / V::WIDTH;
  static_assert(ORBIT_LANES % V::WIDTH == 0);
  D x[VECTORS];
  D y[VECTORS];
  for (int k = 0; k < VECTORS; ++k) {
    x[k] = V::load(&lanes.x[static_cast<std::size_t>(k * V::WIDTH)]);
    y[k] = V::load(&lanes.y[static_cast<std::size_t>(k * V::WIDTH)]);
  }
  const typename V::Placement place(map);
  const D A = V::broadcast(set.A);
  const D B = V::broadcast(set.B);
  const D C = V::broadcast(set.C);
  for (std::int64_t i = 0; i < rows; ++i, cells += ORBIT_LANES) {
    for (int k = 0; k < VECTORS; ++k) {
      V::storeCells(cells + k * V::WIDTH, place, x[k], y[k]);
      // x' = y - sgn(x)·sqrt|B·x - C|, y' = A - x; x = 0 takes y - s.
      const D s = V::sqrt(V::abs(V::sub(V::mul(B, x[k]), C)));
      const D next = V::sub(y[k], V::flipWhereNegative(s, x[k]));
      y[k] = V::sub(A, x[k]);
      x[k] = next;
    }
  }
  for (int k = 0; k < VECTORS; ++k) {
    V::store(&lanes.x[static_cast<std::size_t>(k * V::WIDTH)], x[k]);
    V::store(&lanes.y[static_cast<std::size_t>(k * V::WIDTH)], y[k]);
  }
}
