#include "wallpaper/density.h"

#include <gtest/gtest.h>

#include <atomic>
#include <utility>

namespace {

bool SamePixels(const platform::Surface& a, const platform::Surface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

int LitPixels(const platform::Surface& picture) {
  int lit = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) lit += picture.pixel(x, y) != 0 ? 1 : 0;
  return lit;
}

// The same job gives the same picture on any number of threads, in both
// colourings, with a number of points that does not divide among the
// orbits, on a histogram of one stripe and on one of many.
TEST(Density, SamePictureWhateverTheThreads) {
  for (const auto& [width, height] : {std::pair{160, 90}, std::pair{640, 360}}) {
    for (const DensityColouring colouring : {DensityColouring::GRADIENT, DensityColouring::SAVER}) {
      std::atomic<std::int64_t> done{0};
      DensityJob job{{20.0, 4.0, 0.25, 0.1}, width, height, 1'000'003, colouring, 1, &done};
      const platform::Surface one = RenderDensity(job);
      EXPECT_EQ(done.load(), job.points);
      EXPECT_GT(LitPixels(one), width * height / 8);
      for (const int workers : {3, 8, 60}) {
        job.workers = workers;
        EXPECT_TRUE(SamePixels(RenderDensity(job), one)) << width << "x" << height << ", " << workers << " threads";
      }
    }
  }
}

// An orbit that runs away to infinity, or one that stays out of the
// picture, leaves a black picture rather than failing.
TEST(Density, OrbitsOutsideThePictureLeaveItBlack) {
  for (const ParameterSet& set : {ParameterSet{1e-300, 4.0, 0.25, 0.1}, ParameterSet{20.0, 1e308, 1e308, -1e308}}) {
    const DensityJob job{set, 64, 64, 10'000, DensityColouring::GRADIENT, 4, nullptr};
    EXPECT_EQ(LitPixels(RenderDensity(job)), 0);
  }
}

}  // namespace
