#include "wallpaper/density_histogram.h"

#include <algorithm>

namespace {

// 64 K cells (256 KB) per stripe: offsets within a stripe fit 16 bits, and
// a stripe fits a core's second-level cache.
constexpr int STRIPE_SHIFT = 16;
constexpr std::uint32_t STRIPE_MASK = (std::uint32_t{1} << STRIPE_SHIFT) - 1;
// Points a stripe keeps before it counts them: sixteen per cache line of the
// stripe, so that fetching the stripe costs little per point.
constexpr std::size_t PENDING_POINTS = std::size_t{1} << 16;
constexpr std::uint32_t PREFETCH_DISTANCE = 16;
constexpr std::uint32_t SATURATED = std::numeric_limits<std::uint32_t>::max();

}  // namespace

DensityHistogram::DensityHistogram(int width, int height)
    : width_(width),
      height_(height),
      cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
      stripes_(((cells_.size() - 1) >> STRIPE_SHIFT) + 1) {}

void DensityHistogram::add(std::span<const std::uint32_t> cells, Scratch& scratch) {
  // Points outside the picture sort into one more stripe, which is never added.
  const std::size_t stripes = stripes_.size();
  const auto stripeOf = [stripes](std::uint32_t cell) { return std::min<std::size_t>(cell >> STRIPE_SHIFT, stripes); };
  scratch.stripeStarts.assign(stripes + 2, 0);
  for (const std::uint32_t cell : cells) ++scratch.stripeStarts[stripeOf(cell) + 1];
  for (std::size_t s = 1; s <= stripes + 1; ++s) scratch.stripeStarts[s] += scratch.stripeStarts[s - 1];
  scratch.sorted.resize(cells.size());
  scratch.stripeNext.assign(scratch.stripeStarts.begin(), scratch.stripeStarts.end() - 1);
  for (const std::uint32_t cell : cells)
    scratch.sorted[scratch.stripeNext[stripeOf(cell)]++] = static_cast<std::uint16_t>(cell & STRIPE_MASK);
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
      std::unique_lock lock(stripes_[s].lock, std::try_to_lock);
      if (lock.owns_lock()) {
        addStripe(s, scratch);
      } else {
        scratch.deferred[kept++] = s;
      }
    }
    if (kept == scratch.deferred.size()) {
      const std::lock_guard lock(stripes_[scratch.deferred.front()].lock);
      addStripe(scratch.deferred.front(), scratch);
      scratch.deferred.erase(scratch.deferred.begin());
      continue;
    }
    scratch.deferred.resize(kept);
  }
}

void DensityHistogram::finish(int part, int parts) {
  for (std::size_t s = static_cast<std::size_t>(part); s < stripes_.size(); s += static_cast<std::size_t>(parts)) {
    countIn(s, stripes_[s].pending);
    stripes_[s].pending = {};
  }
}

void DensityHistogram::addStripe(std::size_t stripe, const Scratch& scratch) {
  const std::span<const std::uint16_t> offsets{scratch.sorted.data() + scratch.stripeStarts[stripe],
                                               scratch.sorted.data() + scratch.stripeStarts[stripe + 1]};
  std::vector<std::uint16_t>& pending = stripes_[stripe].pending;
  if (pending.size() + offsets.size() > PENDING_POINTS) {
    countIn(stripe, pending);
    pending.clear();
  }
  if (offsets.size() > PENDING_POINTS) {
    countIn(stripe, offsets);
    return;
  }
  if (pending.capacity() == 0) pending.reserve(PENDING_POINTS);
  pending.insert(pending.end(), offsets.begin(), offsets.end());
}

void DensityHistogram::countIn(std::size_t stripe, std::span<const std::uint16_t> offsets) {
  std::uint32_t* counts = cells_.data() + (stripe << STRIPE_SHIFT);
  const auto end = static_cast<std::uint32_t>(offsets.size());
  for (std::uint32_t i = 0; i < end; ++i) {
    // The cells of a stripe come in no order: fetching a few ahead lets the
    // cache misses overlap.
    if (i + PREFETCH_DISTANCE < end) __builtin_prefetch(&counts[offsets[i + PREFETCH_DISTANCE]], 1);
    std::uint32_t& count = counts[offsets[i]];
    if (count != SATURATED) ++count;
  }
}
