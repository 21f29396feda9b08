// The area partition as its rules read: a scan that opens and closes areas
// cell by cell, a count test, a merge of single cells, and the chain rule.
#pragma once

#include <array>
#include <cstdint>
#include "game/stop_token.h"

#include "game/puzzle.h"
#include "game/random.h"

namespace numcage {

// The chain rule: for every index, each of its cells after the first, in
// row-major order, is an orthogonal neighbour of the one before it (the same
// column and the next row, or the same row and the next column). An index
// that no cell carries passes. `areaAt(r, c)` is cell (r, c)'s index, 0 to
// areaCount - 1.
template <class AreaAt>
bool IsChained(int n, int areaCount, AreaAt areaAt) {
  std::array<int, kMaxScanEntries> lastRow{}, lastCol{};
  for (int a = 0; a < areaCount; ++a) lastRow[static_cast<std::size_t>(a)] = -1;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto a = static_cast<std::size_t>(areaAt(r, c));
      if (lastRow[a] >= 0) {
        const bool below = r == lastRow[a] + 1 && c == lastCol[a];
        const bool right = r == lastRow[a] && c == lastCol[a] + 1;
        if (!below && !right) return false;
      }
      lastRow[a] = r;
      lastCol[a] = c;
    }
  return true;
}

// Divides the N x N board into areas, writing each cell's index 0..L-1 into
// `areas` and the recorded cell count of each index into `counts` (length L,
// 1 <= L <= 15); cells outside the block are not touched. Every index carried
// by a cell has its true count, at least 2, and its cells form a chain; an
// index carried by no cell has count 0 or 1. Attempts repeat until one passes
// the tests; `areas` and `counts` are written only by the accepted one.
// Serves any source of draws. Returns the number of attempts it took, or 0
// when `stop` was requested first, with `areas` and `counts` as they were.
template <RandomDraws R>
std::uint64_t MakeAreas(int n, std::int32_t limit, IntTable& areas, AreaCounts& counts, R& random,
                        const StopToken& stop = {}) {
  constexpr std::int32_t kFree = -1;
  IntTable grid;
  std::array<std::int32_t, kMaxScanEntries> count{};
  for (std::uint64_t attempts = 1;; ++attempts) {
    if (attempts % kAttemptsBetweenStopChecks == 0 && stop.stop_requested()) return 0;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) grid[r][c] = kFree;
    int k = 0;
    count[0] = 0;

    // Scan: each free cell, in row-major order, joins the open area k and
    // takes at most one free neighbour, the right one first when the draw
    // is 0 and the lower one first otherwise. The area closes in the last
    // column, on a draw of 0, or when it has reached the size limit.
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (grid[r][c] != kFree) continue;
        grid[r][c] = k;
        ++count[static_cast<std::size_t>(k)];
        const bool rightFree = c <= n - 2 && grid[r][c + 1] == kFree;
        const bool lowerFree = r <= n - 2 && grid[r + 1][c] == kFree;
        const bool rightFirst = random.Below(3) == 0;
        if (rightFree && (rightFirst || !lowerFree)) {
          grid[r][c + 1] = k;
          ++count[static_cast<std::size_t>(k)];
        } else if (lowerFree) {
          grid[r + 1][c] = k;
          ++count[static_cast<std::size_t>(k)];
        }
        const bool closed = c == n - 1 || random.Below(3) == 0 || count[static_cast<std::size_t>(k)] >= limit;
        if (closed) count[static_cast<std::size_t>(++k)] = 0;
      }

    // Count test: every index needs a colour of its own.
    const int areaCount = k + 1;
    if (areaCount > kMaxAreas) continue;

    // Merge: a cell alone in its area joins its left, right or upper
    // neighbour's area. Counts only grow, so one pass finds every single
    // cell; a row-0 cell is never single after the scan, so "upper" exists.
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (count[static_cast<std::size_t>(grid[r][c])] >= 2) continue;
        const std::uint32_t d = random.Below(3);
        std::int32_t joined;
        if (d == 0 && c >= 1) joined = grid[r][c - 1];
        else if (d == 1 && c <= n - 2) joined = grid[r][c + 1];
        else joined = grid[r - 1][c];
        grid[r][c] = joined;
        ++count[static_cast<std::size_t>(joined)];
      }

    if (!IsChained(n, areaCount, [&](int r, int c) { return grid[r][c]; })) continue;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) areas[r][c] = grid[r][c];
    counts.assign(count.begin(), count.begin() + areaCount);
    return attempts;
  }
}

}  // namespace numcage
