// The histogram of a density picture: how many orbit points landed on each
// cell (the picture's pixels subdivided for supersampling). Many threads
// add to it at once: each hands in blocks of cell indices, which are sorted
// into horizontal stripes of the histogram and added stripe by stripe under
// that stripe's lock. The histogram is far larger than the caches, so a
// stripe's points are first kept as 16-bit offsets in the stripe's pending
// list and counted when it is full: then many points share each cache line
// that is fetched. The sums do not depend on the order in which threads add.
#pragma once

#include <cstdint>
#include <limits>
#include <mutex>
#include <span>
#include <vector>

class DensityHistogram {
 public:
  // A cell index that stands for a point outside the picture.
  static constexpr std::uint32_t OFF_PICTURE = std::numeric_limits<std::uint32_t>::max();

  // Cells of the block buffers, reused from block to block by one thread.
  struct Scratch {
    std::vector<std::uint16_t> sorted;
    std::vector<std::uint32_t> stripeStarts;
    std::vector<std::uint32_t> stripeNext;
    std::vector<std::uint32_t> deferred;
    std::size_t firstStripe = 0;  // where this thread starts adding
  };

  DensityHistogram(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Counts saturate at the largest 32-bit value. Valid once finish() has run.
  std::uint32_t count(int x, int y) const { return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]; }

  // Adds one point at each of the cells (indices y·width + x, or
  // OFF_PICTURE, which is skipped). Stripes that another thread holds are
  // left for later, so that threads do not queue behind each other stripe
  // after stripe.
  void add(std::span<const std::uint32_t> cells, Scratch& scratch);

  // Counts the pending points of the stripes part, part + parts, ... (so
  // that several threads can share the work), once every add is done.
  void finish(int part, int parts);

 private:
  struct Stripe {
    std::mutex lock;
    std::vector<std::uint16_t> pending;
  };

  void addStripe(std::size_t stripe, const Scratch& scratch);
  void countIn(std::size_t stripe, std::span<const std::uint16_t> offsets);

  int width_;
  int height_;
  std::vector<std::uint32_t> cells_;
  std::vector<Stripe> stripes_;
};
