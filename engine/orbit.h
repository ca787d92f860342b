// One iteration of the map the saver draws,
//   x' = y - sgn(x)·sqrt|B·x - C|,   y' = A - x,
// for the plotter and for the tools that render or search orbits without a
// window. A point with x exactly 0 takes the branch x' = y - s.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

struct OrbitPoint {
  double x;
  double y;
};

inline OrbitPoint StepOrbit(double A, double B, double C, OrbitPoint p) {
  const double s = std::sqrt(std::fabs(B * p.x - C));
  return {p.x < 0 ? p.y + s : p.y - s, A - p.x};
}

// The same step without a branch on the sign of x: the sign of the square
// root is flipped instead (y - (-s) is exactly y + s). A single orbit runs
// faster with the branch, which the processor predicts past; orbits stepped
// side by side run faster without it, as a wrong guess stalls them all.
inline OrbitPoint StepOrbitBranchFree(double A, double B, double C, OrbitPoint p) {
  const double s = std::sqrt(std::fabs(B * p.x - C));
  const std::uint64_t sign = static_cast<std::uint64_t>(p.x < 0) << 63;
  return {p.y - std::bit_cast<double>(std::bit_cast<std::uint64_t>(s) ^ sign), A - p.x};
}
