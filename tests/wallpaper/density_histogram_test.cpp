#include "wallpaper/density_histogram.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <thread>
#include <vector>

namespace {

// Points added by several threads, in blocks of any size, across stripes
// (the last one partial), with points outside the picture among them and
// one stripe hit far more often than its pending list holds: the counts
// are those of adding the points one by one.
TEST(DensityHistogram, CountsEveryPointOnceWhateverTheBlocks) {
  constexpr int WIDTH = 1000;
  constexpr int HEIGHT = 300;  // 300000 cells: four stripes of 65536 and a partial one
  constexpr std::size_t THREADS = 4;
  std::vector<std::vector<std::uint32_t>> points(THREADS);
  std::vector<std::uint32_t> expected(WIDTH * HEIGHT, 0);
  std::mt19937 random(12);
  for (std::size_t t = 0; t < THREADS; ++t) {
    for (int i = 0; i < 200'000; ++i) {
      const auto r = static_cast<std::uint32_t>(random());
      std::uint32_t cell = r % 7 == 0   ? DensityHistogram::OFF_PICTURE
                           : r % 3 != 0 ? 70'000 + r % 500  // one busy stripe
                                        : (r >> 3) % (WIDTH * HEIGHT);
      if (i % 50'000 == 0) cell = WIDTH * HEIGHT - 1;
      points[t].push_back(cell);
      if (cell != DensityHistogram::OFF_PICTURE) ++expected[cell];
    }
  }
  DensityHistogram histogram(WIDTH, HEIGHT);
  {
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < THREADS; ++t) {
      threads.emplace_back([&, t] {
        DensityHistogram::Scratch scratch;
        const std::span<const std::uint32_t> all = points[t];
        // Blocks small, large and larger than a stripe's pending list.
        const std::size_t sizes[] = {1, 1000, 150'000, 0, 49'000};
        std::size_t at = 0;
        for (const std::size_t size : sizes) {
          const std::size_t n = size == 0 ? 0 : std::min(size, all.size() - at);
          histogram.add(all.subspan(at, n), scratch);
          at += n;
        }
        ASSERT_EQ(at, all.size());
        histogram.flush(scratch);
      });
    }
  }
  for (int part = 0; part < 3; ++part) histogram.finish(part, 3);
  int wrong = 0;
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x)
      wrong += histogram.count(x, y) != expected[static_cast<std::size_t>(y * WIDTH + x)] ? 1 : 0;
  EXPECT_EQ(wrong, 0);
}

}  // namespace
