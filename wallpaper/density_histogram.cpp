#include "wallpaper/density_histogram.h"

#include <limits>

namespace {

// 64 K cells (256 KB) per stripe: many stripes, so that threads seldom want
// the same one at once, each small enough to stay in a core's cache.
constexpr int STRIPE_SHIFT = 16;
constexpr std::uint32_t PREFETCH_DISTANCE = 16;
constexpr std::uint32_t SATURATED = std::numeric_limits<std::uint32_t>::max();

}  // namespace

DensityHistogram::DensityHistogram(int width, int height)
    : width_(width),
      height_(height),
      stripeShift_(STRIPE_SHIFT),
      cells_(static_cast<std::size_t>(width) * height, 0),
      stripeLocks_((cells_.size() >> STRIPE_SHIFT) + 1) {}

void DensityHistogram::add(std::span<const std::uint32_t> cells, Scratch& scratch) {
  const std::size_t stripes = stripeLocks_.size();
  scratch.stripeStarts.assign(stripes + 1, 0);
  for (const std::uint32_t cell : cells) ++scratch.stripeStarts[(cell >> stripeShift_) + 1];
  for (std::size_t s = 1; s <= stripes; ++s) scratch.stripeStarts[s] += scratch.stripeStarts[s - 1];
  scratch.sorted.resize(cells.size());
  scratch.stripeNext.assign(scratch.stripeStarts.begin(), scratch.stripeStarts.end() - 1);
  for (const std::uint32_t cell : cells) scratch.sorted[scratch.stripeNext[cell >> stripeShift_]++] = cell;
  // Each thread starts at its own stripe and skips the stripes others hold,
  // coming back to them; it waits for a stripe only when every stripe it
  // still needs is held.
  scratch.deferred.clear();
  for (std::size_t i = 0; i < stripes; ++i) {
    const std::size_t s = (scratch.firstStripe + i) % stripes;
    if (scratch.stripeStarts[s] != scratch.stripeStarts[s + 1]) scratch.deferred.push_back(static_cast<std::uint32_t>(s));
  }
  while (!scratch.deferred.empty()) {
    std::size_t kept = 0;
    for (const std::uint32_t s : scratch.deferred) {
      std::unique_lock lock(stripeLocks_[s], std::try_to_lock);
      if (lock.owns_lock()) {
        addStripe(s, scratch);
      } else {
        scratch.deferred[kept++] = s;
      }
    }
    if (kept == scratch.deferred.size()) {
      const std::lock_guard lock(stripeLocks_[scratch.deferred.front()]);
      addStripe(scratch.deferred.front(), scratch);
      scratch.deferred.erase(scratch.deferred.begin());
      continue;
    }
    scratch.deferred.resize(kept);
  }
}

void DensityHistogram::addStripe(std::size_t stripe, const Scratch& scratch) {
  const std::uint32_t end = scratch.stripeStarts[stripe + 1];
  for (std::uint32_t i = scratch.stripeStarts[stripe]; i < end; ++i) {
    // The cells of a stripe come in no order: fetching a few ahead lets the
    // cache misses overlap.
    if (i + PREFETCH_DISTANCE < end) __builtin_prefetch(&cells_[scratch.sorted[i + PREFETCH_DISTANCE]], 1);
    std::uint32_t& count = cells_[scratch.sorted[i]];
    if (count != SATURATED) ++count;
  }
}
