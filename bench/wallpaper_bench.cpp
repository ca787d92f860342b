// The wallpaper tools' cost: density points against the bare recurrence on
// every core (the limit: each orbit is sequential), and the explorer's
// candidates per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "engine/orbit.h"
#include "params/parameter_store.h"
#include "wallpaper/candidate.h"
#include "wallpaper/density.h"
#include "wallpaper/explorer.h"
#include "wallpaper/workers.h"

namespace {

constexpr ParameterSet FIRST_SET = {20.0, 4.0, 0.25, 0.1};
// 10^8 points per run; the figures scale linearly in the points (the
// histogram's size is fixed by the picture's size).
constexpr std::int64_t DENSITY_POINTS = 100'000'000;

int Workers() { return DefaultWorkerCount(); }

// The lower bound: DENSITY_POINTS bare steps, shared out over the cores,
// one orbit per core. The CPU times (of all threads) compare with those of
// the density pictures, whatever else runs on the machine.
void BM_BareStepsOnAllCores(benchmark::State& state) {
  const int workers = Workers();
  const std::int64_t steps = DENSITY_POINTS / workers;
  for (auto _ : state) {
    std::vector<double> ends(static_cast<std::size_t>(workers));
    RunOnWorkers(workers, [&](int worker) {
      OrbitPoint p{1e-9 * worker, 0};
      for (std::int64_t i = 0; i < steps; ++i) p = StepOrbit(FIRST_SET.A, FIRST_SET.B, FIRST_SET.C, p);
      ends[static_cast<std::size_t>(worker)] = p.x;
    });
    benchmark::DoNotOptimize(ends.data());
  }
  state.SetItemsProcessed(state.iterations() * DENSITY_POINTS);
  state.counters["cores"] = workers;
}
BENCHMARK(BM_BareStepsOnAllCores)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A whole density picture: orbits, histogram, tone mapping and colours (no
// PNG), at 16x16 (the histogram in the cache), 1920x1080 and 3840x2160, of
// 10^8 and 4·10^8 points. The
// difference between the two counts is the cost of the points themselves;
// the rest (histogram, tone mapping) is fixed for the size, so 10^9 points
// take the fixed time plus ten times the cost of 10^8 points.
void BM_DensityPicture(benchmark::State& state) {
  const std::int64_t points = state.range(2);
  const DensityJob job{FIRST_SET, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), points,
                       DensityColouring::GRADIENT, Workers(), nullptr};
  for (auto _ : state) benchmark::DoNotOptimize(RenderDensity(job).data());
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_DensityPicture)
    ->Args({16, 16, DENSITY_POINTS})
    ->Args({1920, 1080, DENSITY_POINTS})
    ->Args({1920, 1080, 4 * DENSITY_POINTS})
    ->Args({3840, 2160, DENSITY_POINTS})
    ->Args({3840, 2160, 4 * DENSITY_POINTS})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One candidate judged on one core (its orbit, fit, rasters and thumbnail).
void BM_JudgeCandidate(benchmark::State& state) {
  std::int64_t index = 0;
  for (auto _ : state) {
    const ParameterSet p = CandidateParameters(1, index++);
    benchmark::DoNotOptimize(JudgeCandidate(p.A, p.B, p.C).score);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JudgeCandidate)->Unit(benchmark::kMicrosecond);

// A search of 8192 candidates on every core, choices included: candidates per second.
void BM_ExploreCandidates(benchmark::State& state) {
  constexpr std::int64_t CANDIDATES = 8192;
  for (auto _ : state) {
    ExploreJob job;
    job.count = 1000;  // more than it can find: every candidate is judged
    job.seconds = 3600;
    job.candidates = CANDIDATES;
    job.workers = Workers();
    benchmark::DoNotOptimize(Explore(job).sets.size());
  }
  state.SetItemsProcessed(state.iterations() * CANDIDATES);
}
BENCHMARK(BM_ExploreCandidates)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
