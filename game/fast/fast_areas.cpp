#include "game/fast/fast_areas.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "game/areas.h"
#include "game/fast/area_links.h"
#include "game/fast/mapped_draws.h"
#include "game/fast/vector_unit.h"

namespace numcage::fast {

namespace {

// One attempt's state: the grid, the scan's counts and the last index the
// scan reached.
struct AreaAttempt {
  AreaGrid grid;
  ScanCounts count{};
  int last = 0;
};

// The stage's draws, each a random integer 0..2, mapped ahead, where a draw
// that may not be wanted costs no branch.
class ThirdsAhead {
 public:
  explicit ThirdsAhead(const std::uint8_t* at) : at_(at) {}
  std::uint32_t Next() { return *at_++; }
  std::uint32_t NextIf(bool wanted) {
    const std::uint32_t d = *at_;
    at_ += wanted;
    return d;
  }
  const std::uint8_t* at() const { return at_; }

 private:
  const std::uint8_t* at_;
};

// The most draws one attempt can take: two for each cell of the scan and one
// for each cell of the last row in the merge.
inline constexpr std::size_t kMostAreaDraws = 2 * kMaxSize * kMaxSize + kMaxSize;

// The chain test as the rule reads, a walk over the board.
struct WalkChain {
  static bool Test(int n, std::uint64_t, const AreaAttempt& a, int areaCount) {
    return IsChained(n, areaCount, [&](int r, int c) { return a.grid[static_cast<std::size_t>(BitAt(r, c))]; });
  }
};

// One attempt of the area stage on `a` (whose grid holds -1 off the board),
// leaving a.last as the last index. True when it passes the count
// test and Chain's chain test. The loops have no branch that depends on a
// draw, since at N = 6 nearly every attempt is thrown away and
// mispredictions would cost more than the work.
template <class Chain>
[[gnu::always_inline]] inline bool TryAreas(int n, std::int32_t limit, std::uint64_t board, AreaAttempt& a,
                                            ThirdsAhead& draws) {
  AreaGrid& grid = a.grid;
  ScanCounts& count = a.count;
  int& k = a.last;
  // Scan: each free cell, in row-major order, joins the open area k and
  // takes at most one free neighbour, right first when d == 0, lower first
  // otherwise. Cells off the board are never free, so the mask alone tells
  // whether a neighbour qualifies.
  k = 0;
  std::int32_t open = 0;
  std::uint64_t free = board;
  while (free) {
    const int p = std::countr_zero(free);
    free &= free - 1;
    const bool rightFirst = draws.Next() == 0;
    const bool rightFree = (free >> (p + 1)) & 1u;
    const bool lowerFree = (free >> (p + 8)) & 1u;
    // Selections are written as arithmetic: left as conditions, the compiler
    // turns some of them into branches that mispredict.
    const int takes = rightFree | lowerFree;
    const int right = rightFree & (rightFirst | !lowerFree);
    const int taken = p + 8 - 7 * right;
    // Clearing a cell that is not free changes nothing.
    free &= ~(std::uint64_t{1} << taken);
    grid[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(k);
    grid[static_cast<std::size_t>(p + takes * (taken - p))] = static_cast<std::int8_t>(k);
    open += 1 + takes;
    const bool lastColumn = (p & 7) == n - 1;
    const int closed = (draws.NextIf(!lastColumn) == 0) | lastColumn | (open >= limit);
    count[static_cast<std::size_t>(k)] = open;
    k += closed;
    open &= closed - 1;
    count[static_cast<std::size_t>(k)] = open;
  }
  const int areaCount = k + 1;
  if (areaCount > kMaxAreas) return false;

  // Merge: a cell alone in its area joins its left, right or upper
  // neighbour's area. A cell the scan meets above the last row always finds
  // its lower neighbour free, so single cells stand only in the last row, and
  // counts only grow, so one pass over it finds them all.
  const int r = n - 1;
  for (int c = 0; c < n; ++c) {
    const auto p = static_cast<std::size_t>(BitAt(r, c));
    const bool single = count[static_cast<std::size_t>(grid[p])] < 2;
    const std::uint32_t d = draws.NextIf(single);
    const std::int8_t joined = d == 0 && c >= 1 ? grid[p - 1] : d == 1 && c <= n - 2 ? grid[p + 1] : grid[p - 8];
    grid[p] = single ? joined : grid[p];
    count[static_cast<std::size_t>(joined)] += single;
  }

  return Chain::Test(n, board, a, areaCount);
}


template <class Chain>
[[gnu::always_inline]] inline std::uint64_t AttemptsAhead(int n, std::int32_t limit, std::uint64_t board,
                                                          AreaAttempt& a, RandomSource& random, MappedDraws& mapped,
                                                          const StopToken& stop) {
  for (std::uint64_t attempts = 1;; ++attempts) {
    if (attempts % kAttemptsBetweenStopChecks == 0 && stop.stop_requested()) return 0;
    const std::uint8_t* ahead = mapped.Ahead(random, kMostAreaDraws).data();
    ThirdsAhead draws(ahead);
    const bool accepted = TryAreas<Chain>(n, limit, board, a, draws);
    random.Skip(static_cast<std::size_t>(draws.at() - ahead));
    if (accepted) return attempts;
  }
}

#if NUMCAGE_HAS_AVX2_PATHS

// 1 in each byte where the cell j places before matches, in the 32 cells of
// `cells`; `before` holds the 16 cells before them, then their first 16.
template <int j>
NUMCAGE_AVX2 inline __m256i SameAsBack(__m256i cells, __m256i before) {
  return _mm256_cmpeq_epi8(cells, _mm256_alignr_epi8(cells, before, 16 - j));
}

// The cells whose index's cell before them, in row-major order, is their
// left or upper neighbour.
NUMCAGE_AVX2 inline std::uint32_t Linked(__m256i cells, __m256i before) {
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
  const std::uint64_t linked = Linked(low, _mm256_permute2x128_si256(low, none, 0x02)) |
                               std::uint64_t{Linked(high, _mm256_permute2x128_si256(low, high, 0x21))} << 32;
  const __m256i one = _mm256_set1_epi32(1);
  const auto inUse = static_cast<std::uint32_t>(
      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(Load(count.data()), one))) |
      _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpgt_epi32(Load(count.data() + 8), one))) << 8);
  const std::uint32_t indices = (1u << areaCount) - 1u;
  return std::popcount(linked & board) == std::popcount(board) - std::popcount(inUse & indices);
}

struct LinkChain {
  NUMCAGE_AVX2 static bool Test(int, std::uint64_t board, const AreaAttempt& a, int areaCount) {
    return IsChainedAvx2(board, a.grid, a.count, areaCount);
  }
};

NUMCAGE_AVX2 std::uint64_t AttemptsAvx2(int n, std::int32_t limit, std::uint64_t board, AreaAttempt& a,
                                        RandomSource& random, MappedDraws& mapped, const StopToken& stop) {
  return AttemptsAhead<LinkChain>(n, limit, board, a, random, mapped, stop);
}

#endif

#if NUMCAGE_HAS_SIMD128_PATHS

// As SameAsBack above, 16 cells at a time: `before` holds the 16 cells
// before them.
template <int j>
inline v128_t SameAsBack128(v128_t cells, v128_t before) {
  return wasm_i8x16_eq(cells, wasm_i8x16_shuffle(before, cells, 16 - j, 17 - j, 18 - j, 19 - j, 20 - j, 21 - j, 22 - j,
                                                 23 - j, 24 - j, 25 - j, 26 - j, 27 - j, 28 - j, 29 - j, 30 - j,
                                                 31 - j));
}

inline std::uint32_t Linked128(v128_t cells, v128_t before) {
  const v128_t between = wasm_v128_or(
      wasm_v128_or(SameAsBack128<2>(cells, before), SameAsBack128<3>(cells, before)),
      wasm_v128_or(wasm_v128_or(SameAsBack128<4>(cells, before), SameAsBack128<5>(cells, before)),
                   wasm_v128_or(SameAsBack128<6>(cells, before), SameAsBack128<7>(cells, before))));
  const v128_t linked =
      wasm_v128_or(SameAsBack128<1>(cells, before), wasm_v128_andnot(SameAsBack128<8>(cells, before), between));
  return wasm_i8x16_bitmask(linked);
}

// The board's cells lie in the grid's first 48 bytes: three groups of 16.
static_assert(BitAt(kMaxSize - 1, kMaxSize - 1) < 48);

bool IsChainedSimd128(std::uint64_t board, const AreaGrid& grid, const ScanCounts& count, int areaCount) {
  const v128_t none = wasm_i8x16_splat(-1);
  const v128_t g0 = wasm_v128_load(grid.data()), g1 = wasm_v128_load(grid.data() + 16),
               g2 = wasm_v128_load(grid.data() + 32);
  const std::uint64_t linked = Linked128(g0, none) | std::uint64_t{Linked128(g1, g0)} << 16 |
                               std::uint64_t{Linked128(g2, g1)} << 32;
  const v128_t one = wasm_i32x4_splat(1);
  std::uint32_t inUse = 0;
  for (int k = 0; k < 4; ++k)
    inUse |= wasm_i32x4_bitmask(wasm_i32x4_gt(wasm_v128_load(count.data() + 4 * k), one)) << (4 * k);
  const std::uint32_t indices = (1u << areaCount) - 1u;
  return std::popcount(linked & board) == std::popcount(board) - std::popcount(inUse & indices);
}

struct LinkChain128 {
  static bool Test(int, std::uint64_t board, const AreaAttempt& a, int areaCount) {
    return IsChainedSimd128(board, a.grid, a.count, areaCount);
  }
};

#endif

}  // namespace

bool IsChainedByLinks(int n, [[maybe_unused]] std::uint64_t board, const AreaGrid& grid,
                      [[maybe_unused]] const ScanCounts& count, int areaCount) {
#if NUMCAGE_HAS_AVX2_PATHS
  if (HasAvx2()) return IsChainedAvx2(board, grid, count, areaCount);
#elif NUMCAGE_HAS_SIMD128_PATHS
  if (HasSimd128()) return IsChainedSimd128(board, grid, count, areaCount);
#endif
  return IsChained(n, areaCount, [&](int r, int c) { return grid[static_cast<std::size_t>(BitAt(r, c))]; });
}

std::uint64_t MakeAreasFast(int n, std::int32_t limit, IntTable& areas, AreaCounts& counts, RandomSource& random,
                        const StopToken& stop) {
  AreaAttempt a;
  a.grid.fill(-1);
  std::uint64_t board = 0;
  for (int r = 0; r < n; ++r) board |= ((std::uint64_t{1} << n) - 1) << BitAt(r, 0);
  MappedDraws mapped(3);
  std::uint64_t attempts;
#if NUMCAGE_HAS_AVX2_PATHS
  if (HasAvx2()) attempts = AttemptsAvx2(n, limit, board, a, random, mapped, stop);
  else
#elif NUMCAGE_HAS_SIMD128_PATHS
  if (HasSimd128()) attempts = AttemptsAhead<LinkChain128>(n, limit, board, a, random, mapped, stop);
  else
#endif
    attempts = AttemptsAhead<WalkChain>(n, limit, board, a, random, mapped, stop);
  if (attempts == 0) return 0;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) areas[r][c] = a.grid[static_cast<std::size_t>(BitAt(r, c))];
  // a.last + 1 never exceeds the counts; bounding it anyway spares GCC's
  // array bounds warning, which cannot see into the attempts.
  counts.assign(a.count.begin(), a.count.begin() + std::min(a.last + 1, kMaxScanEntries));
  return attempts;
}

}  // namespace numcage::fast
