#include "wallpaper/density.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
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

// The same job gives the same picture on any number of threads and in any
// vectors (the processor's widest and SSE2), in both colourings, with a
// number of points that does not divide among the orbits, on a histogram
// of one stripe and on one of many.
TEST(Density, SamePictureWhateverTheThreads) {
  for (const auto& [width, height] : {std::pair{160, 90}, std::pair{640, 360}}) {
    for (const DensityColouring colouring : {DensityColouring::GRADIENT, DensityColouring::SAVER}) {
      std::atomic<std::int64_t> done{0};
      DensityJob job{{20.0, 4.0, 0.25, 0.1}, width, height, 500'003, colouring, 1, &done};
      const platform::Surface one = RenderDensity(job);
      EXPECT_EQ(done.load(), job.points);
      EXPECT_GT(LitPixels(one), width * height / 20);  // a pattern to compare, not a few dots
      for (const int workers : {3, 8, 60}) {
        job.workers = workers;
        EXPECT_TRUE(SamePixels(RenderDensity(job), one)) << width << "x" << height << ", " << workers << " threads";
      }
      job.instructions = LaneInstructions::SSE2;
      EXPECT_TRUE(SamePixels(RenderDensity(job), one)) << width << "x" << height << " in SSE2";
    }
  }
}

// FNV-1a over the pixels, row by row.
std::uint64_t PictureHash(const platform::Surface& picture) {
  std::uint64_t hash = 14695981039346656037u;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      std::uint32_t p = picture.pixel(x, y);
      for (int i = 0; i < 4; ++i, p >>= 8) hash = (hash ^ (p & 0xff)) * 1099511628211u;
    }
  }
  return hash;
}

// The pictures of two sets (one whose orbit crosses x = 0 often, one on
// an odd size) in both colourings, as the scalar stepping drew them: a
// faster stepping must leave every pixel as it was.
TEST(Density, PicturesStayAsTheyWere) {
  struct Case {
    ParameterSet set;
    int width, height;
    DensityColouring colouring;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {{20.0, 4.0, 0.25, 0.1}, 320, 180, DensityColouring::GRADIENT, 0x71ba5c588f11306eu},
      {{20.0, 4.0, 0.25, 0.1}, 320, 180, DensityColouring::SAVER, 0x2f56baa9e16ce520u},
      {{50.0, -3.5, 1.5, -2.25}, 257, 143, DensityColouring::GRADIENT, 0xae82ec7b7cd9db45u},
      {{50.0, -3.5, 1.5, -2.25}, 257, 143, DensityColouring::SAVER, 0xe45cee19313c51ccu},
  };
  for (const Case& c : cases) {
    for (const LaneInstructions instructions : {LaneInstructions::BEST, LaneInstructions::SSE2}) {
      DensityJob job{c.set, c.width, c.height, 3'000'017, c.colouring, 4, nullptr};
      job.instructions = instructions;
      const platform::Surface picture = RenderDensity(job);
      EXPECT_GT(LitPixels(picture), c.width * c.height / 20);
      EXPECT_EQ(PictureHash(picture), c.hash) << c.width << "x" << c.height;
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
