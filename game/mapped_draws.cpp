#include "mapped_draws.h"

#include <algorithm>

#include "vector_unit.h"

namespace numcage {

namespace {

void MapScalar(std::uint32_t n, std::span<const std::uint32_t> x, std::uint8_t* out) {
  for (std::size_t i = 0; i < x.size(); ++i) out[i] = static_cast<std::uint8_t>((std::uint64_t{x[i]} * n) >> 32);
}

#if NUMCAGE_HAS_AVX2_PATHS

// The upper 32 bits of x * n in each 32-bit lane.
NUMCAGE_AVX2 inline __m256i ScaleHigh(__m256i x, __m256i n) {
  const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(x, n), 32);
  const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(x, 32), n);
  return _mm256_blend_epi32(even, odd, 0xAA);
}

NUMCAGE_AVX2 void MapAvx2(std::uint32_t n, std::span<const std::uint32_t> x, std::uint8_t* out) {
  const __m256i vn = _mm256_set1_epi32(static_cast<int>(n));
  // Two packs leave groups of four bytes in the order a0 b0 c0 d0 a1 b1 c1 d1.
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  std::size_t i = 0;
  for (; i + 32 <= x.size(); i += 32) {
    const std::uint32_t* at = x.data() + i;
    const __m256i ab = _mm256_packus_epi32(ScaleHigh(detail::Load(at), vn), ScaleHigh(detail::Load(at + 8), vn));
    const __m256i cd = _mm256_packus_epi32(ScaleHigh(detail::Load(at + 16), vn), ScaleHigh(detail::Load(at + 24), vn));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(ab, cd), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), bytes);
  }
  MapScalar(n, x.subspan(i), out + i);
}

#endif

}  // namespace

std::span<const std::uint8_t> MappedDraws::Ahead(RandomSource& random, std::size_t count) {
  const std::span<const std::uint32_t> outputs = random.Ahead(count);
  const std::uint64_t drawn = random.Drawn();
  const std::uint64_t end = drawn + outputs.size();
  // The source moves its outputs only when it makes new ones, and then the
  // stream's end moves on.
  if (end != to_ || drawn < from_) {
#if NUMCAGE_HAS_AVX2_PATHS
    if (detail::HasAvx2())
      MapAvx2(n_, outputs, bytes_.data());
    else
#endif
      MapScalar(n_, outputs, bytes_.data());
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(outputs.size()), kPad, kNoDraw);
    from_ = drawn;
    to_ = end;
  }
  return {bytes_.data() + (drawn - from_), outputs.size()};
}

namespace detail {

bool HasAvx2() {
#if NUMCAGE_HAS_AVX2_PATHS
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
  return has;
#else
  return false;
#endif
}

}  // namespace detail

}  // namespace numcage
