// The histogram of a density picture: how many orbit points landed on each
// cell (the picture's pixels subdivided for supersampling). Many threads
// add to it at once: each hands in blocks of cell indices, which are sorted
// into horizontal stripes of the histogram and added stripe by stripe under
// that stripe's lock, so the additions touch one cache-sized stripe at a
// time and the sums do not depend on the order in which threads add.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

class DensityHistogram {
 public:
  // Cells of the block buffers, reused from block to block by one thread.
  struct Scratch {
    std::vector<std::uint32_t> sorted;
    std::vector<std::uint32_t> stripeStarts;
    std::vector<std::uint32_t> stripeNext;
    std::vector<std::uint32_t> deferred;
    std::size_t firstStripe = 0;  // where this thread starts adding
  };

  DensityHistogram(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Counts saturate at the largest 32-bit value.
  std::uint32_t count(int x, int y) const { return cells_[static_cast<std::size_t>(y) * width_ + x]; }

  // Adds one point at each of the cells (indices y·width + x, all in range).
  // Stripes that another thread holds are left for later, so that threads
  // do not queue behind each other stripe after stripe.
  void add(std::span<const std::uint32_t> cells, Scratch& scratch);

 private:
  void addStripe(std::size_t stripe, const Scratch& scratch);

  int width_;
  int height_;
  int stripeShift_;
  std::vector<std::uint32_t> cells_;
  std::vector<std::mutex> stripeLocks_;
};
