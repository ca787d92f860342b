// The lane stepping loop, written once over a vector type: V holds
// V::WIDTH doubles and offers the few operations the step needs. Included
// by each file compiled for one instruction set.
#pragma once

#include <cstddef>

#include "wallpaper/orbit_lanes.h"

// The cell mapping with each figure in every lane of a vector.
template <class V>
struct LanePlacement {
  using D = typename V::Doubles;
  explicit LanePlacement(const CellMapping& m)
      : scaleU(V::broadcast(m.scaleU)),
        scaleV(V::broadcast(m.scaleV)),
        offsetU(V::broadcast(m.offsetU)),
        offsetV(V::broadcast(m.offsetV)),
        width(V::broadcast(m.width)),
        height(V::broadcast(m.height)),
        cellsWide(V::broadcast(m.cellsWide)) {}
  D scaleU, scaleV, offsetU, offsetV, width, height, cellsWide;
};

template <class V>
void StepLanes(const CellMapping& map, const ParameterSet& set, OrbitLanes& lanes, std::int64_t rows,
               std::uint32_t* cells) {
  using D = typename V::Doubles;
  constexpr std::size_t WIDTH = V::WIDTH;
  constexpr std::size_t VECTORS = ORBIT_LANES / WIDTH;
  static_assert(ORBIT_LANES % WIDTH == 0);
  D x[VECTORS];
  D y[VECTORS];
  for (std::size_t k = 0; k < VECTORS; ++k) {
    x[k] = V::load(&lanes.x[k * WIDTH]);
    y[k] = V::load(&lanes.y[k * WIDTH]);
  }
  const LanePlacement<V> place(map);
  const D A = V::broadcast(set.A);
  const D B = V::broadcast(set.B);
  const D C = V::broadcast(set.C);
  for (std::int64_t i = 0; i < rows; ++i, cells += ORBIT_LANES) {
    for (std::size_t k = 0; k < VECTORS; ++k) {
      V::storeCells(cells + k * WIDTH, place, x[k], y[k]);
      // x' = y - sgn(x)·sqrt|B·x - C|, y' = A - x; x = 0 takes y - s.
      const D s = V::sqrt(V::abs(V::sub(V::mul(B, x[k]), C)));
      const D next = V::sub(y[k], V::flipWhereNegative(s, x[k]));
      y[k] = V::sub(A, x[k]);
      x[k] = next;
    }
  }
  for (std::size_t k = 0; k < VECTORS; ++k) {
    V::store(&lanes.x[k * WIDTH], x[k]);
    V::store(&lanes.y[k * WIDTH], y[k]);
  }
}
