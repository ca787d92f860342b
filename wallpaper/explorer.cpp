/*
 * Draws candidate parameter sets from a seed, judges them in batches on worker threads and picks
 * the best that differ from one another. Each round of Explore judges one batch, adds those worth
 * showing to a pool, sorts it by score and chooses from it afresh. Workers share an atomic index
 * and write to separate batch slots; the calling thread then reads the slots in index order, so
 * thread timing does not affect the choice.
 */
#include "wallpaper/explorer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "params/parameter_store.h"
#include "wallpaper/workers.h"

namespace {

constexpr std::int64_t BATCH = 2048;
// Room for the lookalikes that ChooseDistinct skips: with 24 sets wanted the pool is cut to 4 x 8
// x 24 = 768 judgements, of which at most 192 are chosen.
constexpr std::size_t POOL_FACTOR = 4;
constexpr int VALUE_DIGITS = 3;

// The ranges of the magnitudes, in powers of ten, and how often a value is
// exactly 0 or negative (in 1/1000).
struct ValueRange {
  double lowExponent;
  double highExponent;
  int zeroPerMille;
  int negativePerMille;
};
constexpr ValueRange A_RANGE = {-2, 2, 120, 500};
constexpr ValueRange B_RANGE = {-2, 1, 80, 300};
constexpr ValueRange C_RANGE = {-3, 2, 60, 500};

// SplitMix64: a good 64-bit mix of a counter, so that any candidate can be
// drawn on its own without running the sequence up to it.
std::uint64_t Mix(std::uint64_t z) {
  z += 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, so the result lies in [0, 1) and cannot round up to 1.
double Unit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

double RoundToDigits(double v, int digits) {
  if (v == 0) return 0;
  // For 0.04567 and three digits the exponent is -2 and unit is 0.0001, so 456.7 rounds to 457 and
  // gives 0.0457.
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - (digits - 1));
  return std::round(v / unit) * unit;
}

double DrawValue(std::uint64_t& state, const ValueRange& range) {
  state = Mix(state);
  const int choice = static_cast<int>(state % 1000);
  state = Mix(state);
  const double magnitude = std::pow(10.0, range.lowExponent + (range.highExponent - range.lowExponent) * Unit(state));
  if (choice < range.zeroPerMille) return 0;
  // The negative share is taken of the non-zero values: for A_RANGE the limit is 120 + 500 * 880 /
  // 1000 = 560, so choices 0 to 119 give 0, 120 to 559 a negative value and the rest a positive
  // one.
  const bool negative = choice < range.zeroPerMille + range.negativePerMille * (1000 - range.zeroPerMille) / 1000;
  return RoundToDigits(negative ? -magnitude : magnitude, VALUE_DIGITS);
}

bool LooksLikeAny(const Thumbnail& t, const std::vector<Thumbnail>& others) {
  return std::any_of(others.begin(), others.end(),
                     [&t](const Thumbnail& other) { return ThumbnailDistance(t, other) < SAME_PATTERN_DISTANCE; });
}

bool Better(const Judgement& a, const Judgement& b) { return a.score > b.score; }

// Greedily, best first: every candidate that looks like no set taken before
// it (those like a built-in set never reach the pool).
std::vector<Judgement> ChooseDistinct(const std::vector<Judgement>& pool, std::size_t limit) {
  std::vector<Judgement> chosen;
  std::vector<Thumbnail> taken;
  for (const Judgement& j : pool) {
    if (chosen.size() >= limit) break;
    if (LooksLikeAny(j.thumbnail, taken)) continue;
    chosen.push_back(j);
    taken.push_back(j.thumbnail);
  }
  return chosen;
}

std::vector<Thumbnail> BuiltInThumbnails() {
  std::vector<Thumbnail> thumbnails;
  for (const ParameterSet& set : BuiltInParameterSets()) thumbnails.push_back(ThumbnailOf(set));
  return thumbnails;
}

}  // namespace

ParameterSet CandidateParameters(std::uint64_t seed, std::int64_t index) {
  std::uint64_t state = Mix(seed) ^ Mix(static_cast<std::uint64_t>(index) + 0x632BE59BD9B4E019ull);
  // The three draws share one state, so their order is part of the sequence: swapping them would
  // change the sets a seed gives.
  const double A = DrawValue(state, A_RANGE);
  const double B = DrawValue(state, B_RANGE);
  const double C = DrawValue(state, C_RANGE);
  return {0, A, B, C};
}

ExploreResult Explore(const ExploreJob& job) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(job.seconds));
  const std::vector<Thumbnail> builtIns = BuiltInThumbnails();
  const auto wanted = static_cast<std::size_t>(std::max(job.count, 0));
  ExploreResult result;
  std::vector<Judgement> pool;
  std::vector<Judgement> batch(BATCH);
  std::vector<Judgement> distinct;
  while (true) {
    // The clock is read only between batches, so a search can overrun its time by the length of
    // one batch.
    if (Clock::now() >= deadline) {
      result.outOfTime = true;
      break;
    }
    if (job.candidates > 0 && result.judged >= job.candidates) break;
    const std::int64_t first = result.judged;
    // The last batch is cut short so that judged never passes the limit: 5000 candidates run as
    // 2048, 2048 and 904.
    const std::int64_t size = job.candidates > 0 ? std::min(BATCH, job.candidates - first) : BATCH;
    std::atomic<std::int64_t> next{0};
    RunOnWorkers(job.workers, [&](int) {
      for (std::int64_t i = next++; i < size; i = next++) {
        const ParameterSet p = CandidateParameters(job.seed, first + i);
        Judgement& j = batch[static_cast<std::size_t>(i)];
        j = JudgeCandidate(p.A, p.B, p.C);
        if (j.worthShowing && LooksLikeAny(j.thumbnail, builtIns)) j.worthShowing = false;
      }
    });
    for (std::int64_t i = 0; i < size; ++i)
      if (batch[static_cast<std::size_t>(i)].worthShowing) pool.push_back(batch[static_cast<std::size_t>(i)]);
    result.judged += size;
    // Only the best candidates can be chosen: the pool keeps as many as
    // could be needed, so that choosing stays quick however long the search.
    std::stable_sort(pool.begin(), pool.end(), Better);
    if (pool.size() > POOL_FACTOR * SEARCH_BREADTH * wanted) pool.resize(POOL_FACTOR * SEARCH_BREADTH * wanted);
    // Chosen again from the whole pool, since a better candidate from this batch can displace an
    // earlier choice it resembles.
    distinct = ChooseDistinct(pool, SEARCH_BREADTH * wanted);
    if (job.judged != nullptr) *job.judged = result.judged;
    if (job.found != nullptr) *job.found = static_cast<int>(std::min(distinct.size(), wanted));
    if (distinct.size() >= SEARCH_BREADTH * wanted) break;
  }
  distinct.resize(std::min(distinct.size(), wanted));
  result.sets = std::move(distinct);
  return result;
}
