#include "wallpaper/density_histogram.h"

#include <algorithm>
#include <array>

namespace {

// 64 K cells (256 KB) per stripe: offsets within a stripe fit 16 bits, and
// a stripe fits a core's second-level cache.
constexpr int STRIPE_SHIFT = 16;
constexpr std::uint32_t STRIPE_MASK = (std::uint32_t{1} << STRIPE_SHIFT) - 1;
// Points a thread keeps of each stripe before it takes the stripe's lock:
// 4 KB, 2 MB for a 4K picture's 507 stripes, of which a thread writes only
// one cache line a stripe at a time. Smaller buffers stay in the caches
// but take the locks so often that they cost more (256 points: 10 % more
// time a point at 4K).
constexpr std::uint32_t STRIPE_BUFFER = 2048;
// Points a stripe keeps before it counts them: sixteen per cache line of the
// stripe, so that fetching the stripe costs little per point.
constexpr std::size_t PENDING_POINTS = std::size_t{1} << 16;
// Counts fetched ahead of their points: the stripe comes from memory, and
// a few hundred nanoseconds of points hide its latency.
constexpr std::uint32_t PREFETCH_DISTANCE = 192;
// Cells sifted at a time for those inside the picture (4 KB, in the
// first-level cache).
constexpr std::size_t INSIDE_BATCH = 1024;
constexpr std::uint32_t SATURATED = std::numeric_limits<std::uint32_t>::max();

}  // namespace

DensityHistogram::DensityHistogram(int width, int height)
    : width_(width),
      height_(height),
      cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
      stripes_(((cells_.size() - 1) >> STRIPE_SHIFT) + 1) {}

void DensityHistogram::add(std::span<const std::uint32_t> cells, Scratch& scratch) {
  const std::size_t stripes = stripes_.size();
  if (scratch.keptEnd.empty()) {
    scratch.kept.resize(stripes * STRIPE_BUFFER);
    scratch.keptEnd.resize(stripes);
    for (std::size_t s = 0; s < stripes; ++s) scratch.keptEnd[s] = static_cast<std::uint32_t>(s * STRIPE_BUFFER);
  }
  std::uint16_t* const kept = scratch.kept.data();
  std::uint32_t* const keptEnd = scratch.keptEnd.data();
  const std::size_t cellCount = cells_.size();
  std::array<std::uint32_t, INSIDE_BATCH> inside;
  for (std::size_t from = 0; from < cells.size(); from += INSIDE_BATCH) {
    // Up to half the points fall outside the picture. Dropped first,
    // without a branch, they do not queue on one buffer's end, which each
    // point would have to store and the next reload.
    const std::size_t to = std::min(cells.size(), from + INSIDE_BATCH);
    std::size_t count = 0;
    for (std::size_t i = from; i < to; ++i) {
      inside[count] = cells[i];
      count += static_cast<std::size_t>(cells[i] < cellCount);
    }
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t cell = inside[i];
      const std::size_t s = cell >> STRIPE_SHIFT;
      const std::uint32_t end = keptEnd[s];
      kept[end] = static_cast<std::uint16_t>(cell & STRIPE_MASK);
      keptEnd[s] = end + 1;
      if ((end + 1) % STRIPE_BUFFER == 0) handOver(s, scratch);
    }
  }
}

void DensityHistogram::flush(Scratch& scratch) {
  for (std::size_t s = 0; s < scratch.keptEnd.size(); ++s) handOver(s, scratch);
}

void DensityHistogram::handOver(std::size_t stripe, Scratch& scratch) {
  const auto start = static_cast<std::uint32_t>(stripe * STRIPE_BUFFER);
  const std::uint32_t end = scratch.keptEnd[stripe];
  scratch.keptEnd[stripe] = start;
  if (end == start) return;
  const std::lock_guard lock(stripes_[stripe].lock);
  addStripe(stripe, {scratch.kept.data() + start, scratch.kept.data() + end});
}

void DensityHistogram::finish(int part, int parts) {
  for (std::size_t s = static_cast<std::size_t>(part); s < stripes_.size(); s += static_cast<std::size_t>(parts)) {
    countIn(s, stripes_[s].pending);
    stripes_[s].pending = {};
  }
}

void DensityHistogram::addStripe(std::size_t stripe, std::span<const std::uint16_t> offsets) {
  std::vector<std::uint16_t>& pending = stripes_[stripe].pending;
  if (pending.size() + offsets.size() > PENDING_POINTS) {
    countIn(stripe, pending);
    pending.clear();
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
