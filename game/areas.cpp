/*
 * Makes area partitions by trying until one passes, reading random draws ahead of the source and
 * then skipping just those used. MakeAreasAhead chooses between an AVX2 loop and a plain one,
 * which share AttemptsAhead and differ in the chain test plugged into it. IsChainedByLinks makes
 * the same choice for a single grid.
 */
#include "areas.h"

#include "mapped_draws.h"
#include "vector_unit.h"

namespace numcage::detail {

namespace {

template <class Chain>
[[gnu::always_inline]] inline std::uint64_t AttemptsAhead(int n, std::int32_t limit, std::uint64_t board,
                                                          AreaGrid& grid, ScanCounts& count, int& k,
                                                          RandomSource& random, MappedDraws& mapped,
                                                          const std::stop_token& stop) {
  for (std::uint64_t attempts = 1;; ++attempts) {
    if (attempts % kAttemptsBetweenStopChecks == 0 && stop.stop_requested()) return 0;
    // The attempt reads through a bare pointer with no length, so enough draws for a whole attempt
    // must be mapped before each one.
    const std::uint8_t* ahead = mapped.Ahead(random, kMostAreaDraws).data();
    ThirdsAhead draws(ahead);
    const bool accepted = TryAreas<ThirdsAhead, Chain>(n, limit, board, grid, count, k, draws);
    // Rejected attempts use up their draws too, so the next one starts on fresh draws.
    random.Skip(static_cast<std::size_t>(draws.at() - ahead));
    if (accepted) return attempts;
  }
}

#if NUMCAGE_HAS_AVX2_PATHS

// 1 in each byte where the cell j places before matches, in the 32 cells of
// `cells`; `before` holds the 16 cells before them, then their first 16.
template <int j>
NUMCAGE_AVX2 inline __m256i SameAsBack(__m256i cells, __m256i before) {
  // The shift works within each 16-byte half, which is why `before` holds the 16 cells preceding
  // each half. For j = 1, byte 0 is compared with byte 15 of `before`.
  return _mm256_cmpeq_epi8(cells, _mm256_alignr_epi8(cells, before, 16 - j));
}

// The cells whose index's cell before them, in row-major order, is their
// left or upper neighbour.
NUMCAGE_AVX2 inline std::uint32_t Linked(__m256i cells, __m256i before) {
  // A match eight back is the upper neighbour, but it counts only if no cell two to seven back has
  // the index. With one index at bits 3, 9 and 11, cell 11 matches 3, yet 9 comes between, so it
  // is not linked.
  const __m256i between = _mm256_or_si256(
      _mm256_or_si256(SameAsBack<2>(cells, before), SameAsBack<3>(cells, before)),
      _mm256_or_si256(_mm256_or_si256(SameAsBack<4>(cells, before), SameAsBack<5>(cells, before)),
                      _mm256_or_si256(SameAsBack<6>(cells, before), SameAsBack<7>(cells, before))));
  const __m256i linked =
      _mm256_or_si256(SameAsBack<1>(cells, before), _mm256_andnot_si256(between, SameAsBack<8>(cells, before)));
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(linked));
}

NUMCAGE_AVX2 bool IsChainedAvx2(std::uint64_t board, const AreaGrid& grid, const ScanCounts& count, int areaCount) {
  const __m256i none = _mm256_set1_epi8(-1);
  const __m256i low = Load(grid.data()), high = Load(grid.data() + 32);
  // Row 0 has nothing above it, so -1 stands in, which no board cell carries. The upper half takes
  // its preceding cells from the lower one.
  const std::uint64_t linked = Linked(low, _mm256_permute2x128_si256(low, none, 0x02)) |
                               std::uint64_t{Linked(high, _mm256_permute2x128_si256(low, high, 0x21))} << 32;
  const __m256i one = _mm256_set1_epi32(1);
  const auto inUse = static_cast<std::uint32_t>(
      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(Load(count.data()), one))) |
      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(Load(count.data() + 8), one))) << 8);
  // Entries from areaCount on are not part of this grid and must not be counted.
  const std::uint32_t indices = (1u << areaCount) - 1u;
  // An index's first cell is never linked, so chains leave exactly one unlinked cell per index in
  // use: 16 cells in 7 areas need 9 links. The mask drops cells off the board, whose -1 values
  // match each other.
  return std::popcount(linked & board) == std::popcount(board) - std::popcount(inUse & indices);
}

struct LinkChain {
  NUMCAGE_AVX2 static bool Test(int, std::uint64_t board, const AreaGrid& grid, const ScanCounts& count,
                                int areaCount) {
    return IsChainedAvx2(board, grid, count, areaCount);
  }
};

NUMCAGE_AVX2 std::uint64_t AttemptsAvx2(int n, std::int32_t limit, std::uint64_t board, AreaGrid& grid,
                                        ScanCounts& count, int& k, RandomSource& random, MappedDraws& mapped,
                                        const std::stop_token& stop) {
  return AttemptsAhead<LinkChain>(n, limit, board, grid, count, k, random, mapped, stop);
}

#endif

}  // namespace

bool IsChainedByLinks(int n, [[maybe_unused]] std::uint64_t board, const AreaGrid& grid,
                      [[maybe_unused]] const ScanCounts& count, int areaCount) {
#if NUMCAGE_HAS_AVX2_PATHS
  if (HasAvx2()) return IsChainedAvx2(board, grid, count, areaCount);
#endif
  return IsChained(n, grid, areaCount);
}

std::uint64_t MakeAreasAhead(int n, std::int32_t limit, std::uint64_t board, AreaGrid& grid, ScanCounts& count,
                             int& k, RandomSource& random, const std::stop_token& stop) {
  MappedDraws mapped(3);
#if NUMCAGE_HAS_AVX2_PATHS
  // The processor is tested once per call, outside the loop over attempts.
  if (HasAvx2()) return AttemptsAvx2(n, limit, board, grid, count, k, random, mapped, stop);
#endif
  return AttemptsAhead<WalkChain>(n, limit, board, grid, count, k, random, mapped, stop);
}

}  // namespace numcage::detail
