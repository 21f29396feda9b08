#include "deal.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define NUMCAGE_VECTOR_DEAL 1
#include <immintrin.h>
#else
#define NUMCAGE_VECTOR_DEAL 0
#endif

namespace numcage::detail {

#if NUMCAGE_VECTOR_DEAL

// The default build targets every x86-64 processor, so these functions are
// compiled for AVX2 on their own and run only where the processor has it.
#define NUMCAGE_AVX2 __attribute__((target("avx2,bmi,bmi2")))

namespace {

// Byte c of a 16-byte table, in both halves of a 32-byte register: the
// lookups below work within each half.
NUMCAGE_AVX2 inline __m256i Table(const std::array<std::int8_t, 16>& t) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data())));
}

NUMCAGE_AVX2 inline __m256i Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }

// The upper 32 bits of x * n in each 32-bit lane.
NUMCAGE_AVX2 inline __m256i ScaleHigh(__m256i x, __m256i n) {
  const __m256i even = _mm256_srli_epi64(_mm256_mul_epu32(x, n), 32);
  const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(x, 32), n);
  return _mm256_blend_epi32(even, odd, 0xAA);
}

// out[i] := the column that output x[i] draws, (x[i] * n) >> 32.
NUMCAGE_AVX2 void MapToColumns(std::uint32_t n, const std::uint32_t* x, std::size_t count, std::uint8_t* out) {
  const __m256i vn = _mm256_set1_epi32(static_cast<int>(n));
  // Two packs leave groups of four bytes in the order a0 b0 c0 d0 a1 b1 c1 d1.
  const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  std::size_t i = 0;
  for (; i + 32 <= count; i += 32) {
    const __m256i ab = _mm256_packus_epi32(ScaleHigh(Load(x + i), vn), ScaleHigh(Load(x + i + 8), vn));
    const __m256i cd = _mm256_packus_epi32(ScaleHigh(Load(x + i + 16), vn), ScaleHigh(Load(x + i + 24), vn));
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(ab, cd), order);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), bytes);
  }
  for (; i < count; ++i) out[i] = static_cast<std::uint8_t>((std::uint64_t{x[i]} * n) >> 32);
}

// Deals rows from `columns` starting at `pos`, 32 draws at a time: every lane
// is one draw, and a row's outcome follows from running ORs of the columns
// drawn since the row began. Stops when a row neither clashes nor completes
// within the 32 draws ahead; returns true when the last row is dealt.
NUMCAGE_AVX2 bool DealRows(int n, Deal& deal, const std::uint8_t* columns, std::size_t& pos) {
  // Bytes of 0x80 and up stand for no column: every lookup gives 0 for them.
  const __m256i oneHot = Table({1, 2, 4, 8, 16, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  const __m256i bitCount = Table({0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4});
  const __m256i powerOfTwo = Table({1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0});
  const __m256i lowNibble = _mm256_set1_epi8(0x0F);
  const __m256i allColumns = _mm256_set1_epi8(static_cast<char>((1 << n) - 1));
  const __m256i zero = _mm256_setzero_si256();
  std::uint64_t held = deal.held;
  for (;;) {
    const __m256i drawn = Load(columns + pos);
    const __m256i bit = _mm256_shuffle_epi8(oneHot, drawn);
    // seen: the columns drawn from the row's start up to each lane, inclusive;
    // before: the same, exclusive, which is the columns already filled.
    __m256i seen = _mm256_or_si256(bit, _mm256_slli_si256(bit, 1));
    seen = _mm256_or_si256(seen, _mm256_slli_si256(seen, 2));
    seen = _mm256_or_si256(seen, _mm256_slli_si256(seen, 4));
    seen = _mm256_or_si256(seen, _mm256_slli_si256(seen, 8));
    const __m256i lowHalfLast = _mm256_shuffle_epi8(seen, _mm256_set1_epi8(15));
    seen = _mm256_or_si256(seen, _mm256_permute2x128_si256(lowHalfLast, lowHalfLast, 0x08));
    const __m256i before = _mm256_alignr_epi8(seen, _mm256_permute2x128_si256(seen, seen, 0x08), 15);

    // A lane places a number when its column is not filled yet; the number
    // is one more than the count of filled columns.
    const __m256i placed = _mm256_andnot_si256(before, bit);
    const auto placing = ~static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(placed, zero)));
    const __m256i filled = _mm256_add_epi8(_mm256_shuffle_epi8(bitCount, _mm256_and_si256(before, lowNibble)),
                                           _mm256_shuffle_epi8(bitCount, _mm256_and_si256(_mm256_srli_epi16(before, 4), lowNibble)));
    const __m256i number = _mm256_shuffle_epi8(powerOfTwo, filled);
    const __m256i inColumn = _mm256_shuffle_epi8(_mm256_set1_epi64x(static_cast<long long>(held)), drawn);
    const auto clashing = placing & ~static_cast<std::uint32_t>(_mm256_movemask_epi8(
                                        _mm256_cmpeq_epi8(_mm256_and_si256(inColumn, number), zero)));
    if (clashing) {
      pos += static_cast<std::size_t>(std::countr_zero(clashing)) + 1;
      deal.Clash();
      held = 0;
      continue;
    }
    const auto complete = static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(seen, allColumns)));
    if (!complete) break;
    // Each lane that placed gets the next number, in order.
    std::uint32_t lanes = placing;
    for (int v = 0; v < n; ++v) {
      const auto lane = static_cast<std::size_t>(std::countr_zero(lanes));
      lanes &= lanes - 1;
      held |= std::uint64_t{1} << (8 * columns[pos + lane] + v);
    }
    pos += static_cast<std::size_t>(std::countr_zero(complete)) + 1;
    deal.held = held;
    if (deal.FinishRow(n)) return true;
  }
  deal.held = held;
  return false;
}

bool HasVectorDeal() {
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
  return has;
}

}  // namespace

bool DealRowsFromBlock(int n, Deal& deal, RandomSource& random) {
  if (!HasVectorDeal()) return false;
  const std::span<const std::uint32_t> pending = random.Pending();
  const std::uint64_t drawn = random.Drawn();
  if (drawn < deal.columnsFrom || drawn >= deal.columnsTo) {
    MapToColumns(static_cast<std::uint32_t>(n), pending.data(), pending.size(), deal.columns.data());
    std::fill_n(deal.columns.begin() + static_cast<std::ptrdiff_t>(pending.size()), Deal::kLookAhead, 0x80);
    deal.columnsFrom = drawn;
    deal.columnsTo = drawn + pending.size();
  }
  const std::size_t start = drawn - deal.columnsFrom;
  std::size_t pos = start;
  const bool done = DealRows(n, deal, deal.columns.data(), pos);
  random.Skip(pos - start);
  return done;
}

#else

bool DealRowsFromBlock(int, Deal&, RandomSource&) { return false; }

#endif

}  // namespace numcage::detail
