// The wallpaper tools' cost: density points against the bare recurrence on
// every core (one orbit a core, and the machine's limit: sixteen orbits a
// core in AVX2 vectors), and the explorer's candidates per second.
#include <benchmark/benchmark.h>
#include <immintrin.h>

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

// DENSITY_POINTS bare steps, shared out over the cores, one orbit per core
// (each step waits on the one before). The CPU times (of all threads) compare with those of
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

// The map's practical limit on this machine: DENSITY_POINTS steps shared
// out over the cores, sixteen orbits a core in four AVX2 vectors, so that
// the square roots follow each other at the unit's throughput; nothing but
// the steps. Compiled for AVX2 here alone, and skipped where it is missing.
constexpr int LIMIT_VECTORS = 4;

__attribute__((target("avx2"))) double Avx2Steps(std::int64_t rows, double start) {
  const __m256d A = _mm256_set1_pd(FIRST_SET.A);
  const __m256d B = _mm256_set1_pd(FIRST_SET.B);
  const __m256d C = _mm256_set1_pd(FIRST_SET.C);
  const __m256d sign = _mm256_set1_pd(-0.0);
  __m256d x[LIMIT_VECTORS];
  __m256d y[LIMIT_VECTORS];
  for (int k = 0; k < LIMIT_VECTORS; ++k) {
    x[k] = _mm256_set_pd(start, start + 1e-9, start + 2e-9, start + 3e-9 * (k + 1));
    y[k] = _mm256_setzero_pd();
  }
  for (std::int64_t i = 0; i < rows; ++i) {
    for (int k = 0; k < LIMIT_VECTORS; ++k) {
      const __m256d s = _mm256_sqrt_pd(_mm256_andnot_pd(sign, _mm256_sub_pd(_mm256_mul_pd(B, x[k]), C)));
      const __m256d negative = _mm256_and_pd(_mm256_cmp_pd(x[k], _mm256_setzero_pd(), _CMP_LT_OQ), sign);
      const __m256d next = _mm256_sub_pd(y[k], _mm256_xor_pd(s, negative));
      y[k] = _mm256_sub_pd(A, x[k]);
      x[k] = next;
    }
  }
  __m256d sum = x[0];
  for (int k = 1; k < LIMIT_VECTORS; ++k) sum = _mm256_add_pd(sum, x[k]);
  return _mm256_cvtsd_f64(sum);
}

void BM_Avx2StepsOnAllCores(benchmark::State& state) {
  if (!__builtin_cpu_supports("avx2")) {
    state.SkipWithError("no AVX2 on this processor");
    return;
  }
  const int workers = Workers();
  const std::int64_t rows = DENSITY_POINTS / workers / (LIMIT_VECTORS * 4);
  for (auto _ : state) {
    std::vector<double> ends(static_cast<std::size_t>(workers));
    RunOnWorkers(workers, [&](int worker) { ends[static_cast<std::size_t>(worker)] = Avx2Steps(rows, 1e-9 * worker); });
    benchmark::DoNotOptimize(ends.data());
  }
  state.SetItemsProcessed(state.iterations() * rows * workers * LIMIT_VECTORS * 4);
  state.counters["cores"] = workers;
}
BENCHMARK(BM_Avx2StepsOnAllCores)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A whole density picture: orbits, histogram, tone mapping and colours (no
// PNG), at 16x16 (the histogram in the cache), 1920x1080 and 3840x2160, of
// 10^8 and 4·10^8 points. The
// difference between the two counts is the cost of the points themselves;
// the rest (histogram, tone mapping) is fixed for the size, so 10^9 points
// take the fixed time plus ten times the cost of 10^8 points.
void BM_DensityPicture(benchmark::State& state) {
  const std::int64_t points = state.range(2);
  const DensityJob job{FIRST_SET, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       points,    DensityColouring::GRADIENT,       Workers(),
                       nullptr};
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
