// The lane stepper on SSE2: two doubles a vector.
#include <emmintrin.h>

#include "wallpaper/orbit_lanes_kernel.h"
#include "wallpaper/orbit_lanes_steppers.h"

namespace {

struct Sse2 {
  static constexpr int WIDTH = 2;
  using Doubles = __m128d;

  static __m128d load(const double* p) { return _mm_loadu_pd(p); }
  static void store(double* p, __m128d v) { _mm_storeu_pd(p, v); }
  static __m128d broadcast(double d) { return _mm_set1_pd(d); }
  static __m128d mul(__m128d a, __m128d b) { return _mm_mul_pd(a, b); }
  static __m128d add(__m128d a, __m128d b) { return _mm_add_pd(a, b); }
  static __m128d sub(__m128d a, __m128d b) { return _mm_sub_pd(a, b); }
  static __m128d sqrt(__m128d a) { return _mm_sqrt_pd(a); }
  static __m128d abs(__m128d a) { return _mm_andnot_pd(_mm_set1_pd(-0.0), a); }
  // The comparison gives all ones where x < 0, and the AND keeps just the sign bit of that, so the
  // XOR negates s there and leaves it unchanged for zero or NaN.
  static __m128d flipWhereNegative(__m128d s, __m128d x) {
    return _mm_xor_pd(s, _mm_and_pd(_mm_cmplt_pd(x, _mm_setzero_pd()), _mm_set1_pd(-0.0)));
  }

  static void storeCells(std::uint32_t* out, const LanePlacement<Sse2>& p, __m128d x, __m128d y) {
    const __m128d u = add(mul(x, p.scaleU), p.offsetU);
    const __m128d v = add(mul(y, p.scaleV), p.offsetV);
    const __m128d zero = _mm_setzero_pd();
    // Ordered comparisons: false for NaN, so such a point is outside.
    const __m128d inside = _mm_and_pd(_mm_and_pd(_mm_cmpge_pd(u, zero), _mm_cmplt_pd(u, p.width)),
                                      _mm_and_pd(_mm_cmpge_pd(v, zero), _mm_cmplt_pd(v, p.height)));
    // Masking puts 0 in lanes outside the picture before the conversion, which could not represent
    // NaN or large values. The two integers land in the low half of the register, where the
    // conversion back reads them.
    const __m128d cu = _mm_cvtepi32_pd(_mm_cvttpd_epi32(_mm_and_pd(u, inside)));
    const __m128d cv = _mm_cvtepi32_pd(_mm_cvttpd_epi32(_mm_and_pd(v, inside)));
    const __m128i cell = _mm_cvttpd_epi32(add(mul(cv, p.cellsWide), cu));
    // Each 64-bit mask covers two 32-bit elements; taking elements 0 and 2 lines one up with each
    // cell in the low half.
    const __m128i outside =
        _mm_shuffle_epi32(_mm_xor_si128(_mm_castpd_si128(inside), _mm_set1_epi32(-1)), _MM_SHUFFLE(2, 0, 2, 0));
    // Stores just the low 64 bits, the two cells of this vector; a full store would run past the
    // end of the buffer on the last pair.
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_or_si128(cell, outside));
  }
};

}  // namespace

void StepLanesSse2(const CellMapping& map, const ParameterSet& set, OrbitLanes& lanes, std::int64_t rows,
                   std::uint32_t* cells) {
  StepLanes<Sse2>(map, set, lanes, rows, cells);
}
