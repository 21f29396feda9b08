#include "game/fast/mapped_draws.h"

#include <algorithm>

#include "game/fast/vector_unit.h"

namespace numcage::fast {

namespace {

void MapScalar(std::uint32_t n, std::span<const std::uint32_t> x, std::uint8_t* out) {
  for (std::size_t i = 0; i < x.size(); ++i) out[i] = static_cast<std::uint8_t>((std::uint64_t{x[i]} * n) >> 32);
}

// Word w of stream v: bit i is set when byte 32w + i is v.
template <std::size_t kBytes>
void StreamsScalar(std::uint32_t n, const std::uint8_t* bytes, std::size_t words,
                   std::array<std::uint8_t, kBytes>* streams) {
  for (std::uint32_t v = 0; v < n; ++v)
    for (std::size_t w = 0; w < words; ++w) {
      std::uint32_t word = 0;
      for (int i = 0; i < 32; ++i) word |= std::uint32_t{bytes[32 * w + i] == v} << i;
      std::memcpy(streams[v].data() + 4 * w, &word, 4);
    }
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
    const __m256i ab = _mm256_packus_epi32(ScaleHigh(Load(at), vn), ScaleHigh(Load(at + 8), vn));
    const __m256i cd = _mm256_packus_epi32(ScaleHigh(Load(at + 16), vn), ScaleHigh(Load(at + 24), vn));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(ab, cd), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), bytes);
  }
  MapScalar(n, x.subspan(i), out + i);
}

template <std::size_t kBytes>
NUMCAGE_AVX2 void StreamsAvx2(std::uint32_t n, const std::uint8_t* bytes, std::size_t words,
                              std::array<std::uint8_t, kBytes>* streams) {
  for (std::size_t w = 0; w < words; ++w) {
    const __m256i chunk = Load(bytes + 32 * w);
    for (std::uint32_t v = 0; v < n; ++v) {
      const auto word = static_cast<std::uint32_t>(
          _mm256_movemask_epi8(_mm256_cmpeq_epi8(chunk, _mm256_set1_epi8(static_cast<char>(v)))));
      std::memcpy(streams[v].data() + 4 * w, &word, 4);
    }
  }
}

#endif

#if NUMCAGE_HAS_SIMD128_PATHS

// The upper 32 bits of x * n in each 32-bit lane: the odd halves of the
// four 64-bit products.
inline v128_t ScaleHigh(v128_t x, v128_t n) {
  return wasm_i32x4_shuffle(wasm_u64x2_extmul_low_u32x4(x, n), wasm_u64x2_extmul_high_u32x4(x, n), 1, 3, 5, 7);
}

void MapSimd128(std::uint32_t n, std::span<const std::uint32_t> x, std::uint8_t* out) {
  v128_t vn = wasm_i32x4_splat(static_cast<std::int32_t>(n));
  std::size_t i = 0;
  for (; i + 16 <= x.size(); i += 16) {
    // Keeps n's widening to 64 bits in the loop, beside the multiplies: hoisted
    // out of it, as clang 14 would, it leaves a plain i64x2.mul, which x86
    // engines emulate in several instructions, in place of u64x2.extmul.
    __asm__("" : "+r"(vn));
    const std::uint32_t* at = x.data() + i;
    // Every lane is below n <= 255, so the saturating narrowings keep it.
    const v128_t ab = wasm_u16x8_narrow_i32x4(ScaleHigh(wasm_v128_load(at), vn), ScaleHigh(wasm_v128_load(at + 4), vn));
    const v128_t cd =
        wasm_u16x8_narrow_i32x4(ScaleHigh(wasm_v128_load(at + 8), vn), ScaleHigh(wasm_v128_load(at + 12), vn));
    wasm_v128_store(out + i, wasm_u8x16_narrow_i16x8(ab, cd));
  }
  MapScalar(n, x.subspan(i), out + i);
}

template <std::size_t kBytes>
void StreamsSimd128(std::uint32_t n, const std::uint8_t* bytes, std::size_t words,
                    std::array<std::uint8_t, kBytes>* streams) {
  for (std::size_t w = 0; w < words; ++w) {
    const v128_t low = wasm_v128_load(bytes + 32 * w), high = wasm_v128_load(bytes + 32 * w + 16);
    for (std::uint32_t v = 0; v < n; ++v) {
      const v128_t value = wasm_i8x16_splat(static_cast<std::int8_t>(v));
      const std::uint32_t word =
          wasm_i8x16_bitmask(wasm_i8x16_eq(low, value)) | wasm_i8x16_bitmask(wasm_i8x16_eq(high, value)) << 16;
      std::memcpy(streams[v].data() + 4 * w, &word, 4);
    }
  }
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
    if (HasAvx2())
      MapAvx2(n_, outputs, bytes_.data());
    else
#elif NUMCAGE_HAS_SIMD128_PATHS
    if (HasSimd128())
      MapSimd128(n_, outputs, bytes_.data());
    else
#endif
      MapScalar(n_, outputs, bytes_.data());
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(outputs.size()), kPad, kNoDraw);
    if (withStreams_) {
      // The last word takes in padding, whose bits are 0; the 8 bytes after
      // it are 0 too.
      const std::size_t words = (outputs.size() + 31) / 32;
#if NUMCAGE_HAS_AVX2_PATHS
      if (HasAvx2())
        StreamsAvx2(n_, bytes_.data(), words, streams_.data());
      else
#elif NUMCAGE_HAS_SIMD128_PATHS
      if (HasSimd128())
        StreamsSimd128(n_, bytes_.data(), words, streams_.data());
      else
#endif
        StreamsScalar(n_, bytes_.data(), words, streams_.data());
      for (std::uint32_t v = 0; v < n_; ++v) std::fill_n(streams_[v].begin() + static_cast<std::ptrdiff_t>(4 * words), 8, 0);
    }
    from_ = drawn;
    to_ = end;
  }
  offset_ = drawn - from_;
  return {bytes_.data() + offset_, outputs.size()};
}


}  // namespace numcage::fast
