#include "deal.h"

#include "vector_unit.h"

namespace numcage::detail {

#if NUMCAGE_HAS_AVX2_PATHS

namespace {

// Byte c of a 16-byte table, in both halves of a 32-byte register: the
// lookups below work within each half.
NUMCAGE_AVX2 inline __m256i Table(const std::array<std::int8_t, 16>& t) {
  return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data())));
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

}  // namespace

bool DealRowsAhead(int n, Deal& deal, RandomSource& random, MappedDraws& draws) {
  if (!HasAvx2()) return false;
  for (;;) {
    const std::span<const std::uint8_t> ahead = draws.Ahead(random, kRowAhead);
    std::size_t pos = 0;
    const bool done = DealRows(n, deal, ahead.data(), pos);
    random.Skip(pos);
    if (done) return true;
    // A row that needs more than kRowAhead draws is dealt draw by draw; one
    // that only ran into the end of the draws mapped so far is dealt again
    // from further ahead.
    if (pos + kRowAhead <= ahead.size()) return false;
  }
}

#else

bool DealRowsAhead(int, Deal&, RandomSource&, MappedDraws&) { return false; }

#endif

}  // namespace numcage::detail
