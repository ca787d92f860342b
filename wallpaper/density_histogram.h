// The histogram of a density picture: how many orbit points landed on each
// cell (the picture's pixels subdivided for supersampling). Many threads
// add to it at once. The histogram is far larger than the caches, so each
// point is first kept as a 16-bit offset within its horizontal stripe of
// the histogram: in a small buffer of the thread's own, then, a buffer at
// a time under the stripe's lock, in the stripe's pending list, whose
// points are counted when it is full: then many points share each cache
// line that is fetched. The sums do not depend on the order in which
// threads add.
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

  // One thread's buffers: a few points of each stripe, not yet handed over.
  struct Scratch {
    std::vector<std::uint16_t> kept;     // STRIPE_BUFFER points a stripe, stripe after stripe
    std::vector<std::uint32_t> keptEnd;  // where each stripe's kept points end in `kept`
  };

  DensityHistogram(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Counts saturate at the largest 32-bit value. Valid once finish() has run.
  std::uint32_t count(int x, int y) const {
    return cells_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
  }

  // Adds one point at each of the cells (indices y·width + x; OFF_PICTURE
  // or any other index beyond the histogram is skipped). Some may stay in
  // the scratch buffers until flush().
  void add(std::span<const std::uint32_t> cells, Scratch& scratch);
  // Hands over the points the scratch buffers still keep.
  void flush(Scratch& scratch);

  // Counts the pending points of the stripes part, part + parts, ... (so
  // that several threads can share the work), once every add is flushed.
  void finish(int part, int parts);

 private:
  struct alignas(64) Stripe {  // a cache line of its own for its lock
    std::mutex lock;
    std::vector<std::uint16_t> pending;
  };

  void handOver(std::size_t stripe, Scratch& scratch);
  void addStripe(std::size_t stripe, std::span<const std::uint16_t> offsets);
  void countIn(std::size_t stripe, std::span<const std::uint16_t> offsets);

  int width_;
  int height_;
  std::vector<std::uint32_t> cells_;
  std::vector<Stripe> stripes_;
};
