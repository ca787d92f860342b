// The lane stepper on AVX2: four doubles a vector. This file alone is
// compiled for AVX2; it runs only where the processor has it.
#include <immintrin.h>

#include "wallpaper/orbit_lanes_kernel.h"
#include "wallpaper/orbit_lanes_steppers.h"

namespace {

struct Avx2 {
  static constexpr int WIDTH = 4;
  using Doubles = __m256d;

  // Unaligned loads and stores, because the arrays in OrbitLanes are only sure to be aligned for a
  // double.
  static __m256d load(const double* p) { return _mm256_loadu_pd(p); }
  static void store(double* p, __m256d v) { _mm256_storeu_pd(p, v); }
  static __m256d broadcast(double d) { return _mm256_set1_pd(d); }
  static __m256d mul(__m256d a, __m256d b) { return _mm256_mul_pd(a, b); }
  static __m256d add(__m256d a, __m256d b) { return _mm256_add_pd(a, b); }
  static __m256d sub(__m256d a, __m256d b) { return _mm256_sub_pd(a, b); }
  static __m256d sqrt(__m256d a) { return _mm256_sqrt_pd(a); }
  // -0.0 has only the sign bit set, so and-not clears the sign and leaves the rest.
  static __m256d abs(__m256d a) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a); }
  // Flips the sign of s only where x < 0; zero of either sign and NaN leave it alone. With s = 3
  // and x = -2 it gives -3, so the kernel's y - s becomes y + 3.
  static __m256d flipWhereNegative(__m256d s, __m256d x) {
    return _mm256_xor_pd(s, _mm256_and_pd(_mm256_cmp_pd(x, _mm256_setzero_pd(), _CMP_LT_OQ), _mm256_set1_pd(-0.0)));
  }

  static void storeCells(std::uint32_t* out, const LanePlacement<Avx2>& p, __m256d x, __m256d y) {
    const __m256d u = add(mul(x, p.scaleU), p.offsetU);
    const __m256d v = add(mul(y, p.scaleV), p.offsetV);
    const __m256d zero = _mm256_setzero_pd();
    // Ordered comparisons: false for NaN, so such a point is outside.
    const __m256d inside =
        _mm256_and_pd(_mm256_and_pd(_mm256_cmp_pd(u, zero, _CMP_GE_OQ), _mm256_cmp_pd(u, p.width, _CMP_LT_OQ)),
                      _mm256_and_pd(_mm256_cmp_pd(v, zero, _CMP_GE_OQ), _mm256_cmp_pd(v, p.height, _CMP_LT_OQ)));
    // Lanes outside the picture are masked to 0 first, so that the 32-bit conversion never meets
    // NaN or a huge value. The round trip through integers drops the fraction.
    const __m256d cu = _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(_mm256_and_pd(u, inside)));
    const __m256d cv = _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(_mm256_and_pd(v, inside)));
    // Computed in doubles, which hold these whole numbers exactly, then converted as signed
    // 32-bit, so cell indices must stay below 2^31. With cellsWide 3840, u = 5.7 and v = 2.9 give
    // 2 * 3840 + 5 = 7685.
    const __m128i cell = _mm256_cvttpd_epi32(add(mul(cv, p.cellsWide), cu));
    // The low halves of the four 64-bit masks, inverted.
    const __m128 mask = _mm_shuffle_ps(_mm256_castps256_ps128(_mm256_castpd_ps(inside)),
                                       _mm256_extractf128_ps(_mm256_castpd_ps(inside), 1), _MM_SHUFFLE(2, 0, 2, 0));
    const __m128i outside = _mm_xor_si128(_mm_castps_si128(mask), _mm_set1_epi32(-1));
    // Outside lanes are all ones, so the OR makes them CELL_OFF_PICTURE; inside lanes are 0 and
    // keep their cell.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_or_si128(cell, outside));
  }
};

}  // namespace

void StepLanesAvx2(const CellMapping& map, const ParameterSet& set, OrbitLanes& lanes, std::int64_t rows,
                   std::uint32_t* cells) {
  StepLanes<Avx2>(map, set, lanes, rows, cells);
}
