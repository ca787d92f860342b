#include "engine/orbit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {

bool SameNumber(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The step without a branch gives the very points of the step with one, on
// long orbits and from the starts where the sign matters: x = 0 and -0 take
// the branch x' = y - s, and NaN and infinities stay what they are.
TEST(Orbit, BranchFreeStepGivesTheSamePoints) {
  struct Case {
    double A, B, C;
    OrbitPoint start;
  };
  constexpr double INF = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {4.0, 0.25, 0.1, {0.0, 0.0}},        {4.0, 0.25, 0.1, {-0.0, 1.0}},  {-2.5, 7.0, -3.0, {1e-9, -1e-9}},
      {0.0, 1.0, 0.0, {-0.0, -0.0}},       {1e300, 1e300, -1e300, {1, 1}}, {4.0, 0.25, 0.1, {-INF, 2.0}},
      {4.0, 0.25, 0.1, {std::nan(""), 0}},
  };
  for (const Case& c : cases) {
    OrbitPoint branchy = c.start;
    OrbitPoint branchFree = c.start;
    for (int i = 0; i < 100'000; ++i) {
      branchy = StepOrbit(c.A, c.B, c.C, branchy);
      branchFree = StepOrbitBranchFree(c.A, c.B, c.C, branchFree);
      ASSERT_TRUE(SameNumber(branchy.x, branchFree.x) && SameNumber(branchy.y, branchFree.y))
          << "A=" << c.A << " start x=" << c.start.x << " step " << i;
    }
  }
}

}  // namespace
