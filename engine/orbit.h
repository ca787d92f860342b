// One iteration of the map the saver draws,
//   x' = y - sgn(x)·sqrt|B·x - C|,   y' = A - x,
// for the plotter and for the tools that render or search orbits without a
// window. A point with x exactly 0 takes the branch x' = y - s.
#pragma once

#include <cmath>

struct OrbitPoint {
  double x;
  double y;
};

inline OrbitPoint StepOrbit(double A, double B, double C, OrbitPoint p) {
  const double s = std::sqrt(std::fabs(B * p.x - C));
  return {p.x < 0 ? p.y + s : p.y - s, A - p.x};
}
