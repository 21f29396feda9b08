// The area partition's attempt, shared by the stage's two ways of drawing:
// one draw at a time from any random source, or from draws read ahead from
// the program's random source.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stop_token>

#include "puzzle.h"
#include "random.h"

namespace numcage::detail {

// Every area could open and close on its own cell, plus the empty entry the
// last close appends.
inline constexpr int kMaxScanEntries = kMaxSize * kMaxSize + 1;

// Area index of each cell at 8 * row + column; the partition keeps its free
// cells as the same bits of a 64-bit mask, so that the right neighbour is
// the next bit and the lower one eight bits on. Cells off the board hold -1.
using AreaGrid = std::array<std::int8_t, 64>;

constexpr int Cell(int r, int c) { return 8 * r + c; }

// True when, for every index, each of its cells in row-major order touches the
// one before it (same column and next row, or same row and next column).
inline bool IsChained(int n, const AreaGrid& grid, int areaCount) {
  std::array<std::int8_t, kMaxScanEntries> last{};
  std::fill_n(last.begin(), areaCount, std::int8_t{-1});
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const int p = Cell(r, c);
      const int a = grid[static_cast<std::size_t>(p)];
      const int before = last[static_cast<std::size_t>(a)];
      // Cells come in row-major order: the one before lies to the left or above.
      if (before >= 0 && p - before != 1 && p - before != 8) return false;
      last[static_cast<std::size_t>(a)] = static_cast<std::int8_t>(p);
    }
  return true;
}

using ScanCounts = std::array<std::int32_t, kMaxScanEntries>;

// The chain test as a walk over the board.
struct WalkChain {
  static bool Test(int n, std::uint64_t, const AreaGrid& grid, const ScanCounts&, int areaCount) {
    return IsChained(n, grid, areaCount);
  }
};

// The same verdict as IsChained for an attempt's grid and counts, computed
// many cells at a time where the processor allows: the cell before each cell
// of an index, in row-major order, must be its left or upper neighbour, so
// the areas are chains exactly when that holds for every cell but the first
// of each index in use. An index is in use when its count is at least 2.
bool IsChainedByLinks(int n, std::uint64_t board, const AreaGrid& grid, const ScanCounts& count, int areaCount);

// The area stage's draws, each a random integer 0..2, either from any source
// one at a time...
template <class R>
class ThirdsFrom {
 public:
  explicit ThirdsFrom(R& random) : random_(random) {}
  std::uint32_t Next() { return random_.Below(3); }
  // The next draw when `wanted`; otherwise nothing is drawn and the value
  // means nothing.
  std::uint32_t NextIf(bool wanted) { return wanted ? random_.Below(3) : 0; }

 private:
  R& random_;
};

// ...or from draws mapped ahead, where a draw that may not be wanted costs no
// branch.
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

// One attempt of the area stage on `grid` (whose cells off the board hold -1)
// and `count`, with `k` left as the last index. True when it passes the count
// test and Chain's chain test. The loops have no branch that depends on a
// draw, since at N = 6 nearly every attempt is thrown away and
// mispredictions would cost more than the work.
template <class Thirds, class Chain>
[[gnu::always_inline]] inline bool TryAreas(int n, std::int32_t limit, std::uint64_t board, AreaGrid& grid,
                                            ScanCounts& count, int& k, Thirds& draws) {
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
    const auto p = static_cast<std::size_t>(Cell(r, c));
    const bool single = count[static_cast<std::size_t>(grid[p])] < 2;
    const std::uint32_t d = draws.NextIf(single);
    const std::int8_t joined = d == 0 && c >= 1 ? grid[p - 1] : d == 1 && c <= n - 2 ? grid[p + 1] : grid[p - 8];
    grid[p] = single ? joined : grid[p];
    count[static_cast<std::size_t>(joined)] += single;
  }

  return Chain::Test(n, board, grid, count, areaCount);
}

// How many attempts may run between two looks at a stop request.
inline constexpr std::uint64_t kAttemptsBetweenStopChecks = 256;

// The stage's attempts with draws read ahead from `random`, until one is
// accepted; returns how many it took, or 0 when `stop` was requested first.
// `grid` holds -1 off the board.
std::uint64_t MakeAreasAhead(int n, std::int32_t limit, std::uint64_t board, AreaGrid& grid, ScanCounts& count,
                             int& k, RandomSource& random, const std::stop_token& stop);

}  // namespace numcage::detail
