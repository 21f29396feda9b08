// The generation stages written as plainly as their rules read, cell by
// cell and draw by draw. The fast stages of the game must give exactly the
// same tables and take exactly the same draws.
#pragma once

#include <algorithm>
#include <array>

#include "game/generator.h"

namespace numcage::testing {

template <class R>
void ReferenceMakeSolution(int n, TIntTable& solution, R& random) {
  // Bit c of rowFree: column c of the row being dealt is still empty.
  // Bit v of colHas[c]: column c already holds v.
  std::array<std::uint32_t, kMaxSize> colHas{};
  std::array<std::array<std::int32_t, kMaxSize>, kMaxSize> rows{};
  const std::uint32_t allColumns = (1u << n) - 1u;
  for (;;) {
    colHas.fill(0);
    bool clashed = false;
    for (int i = 0; i < n - 1 && !clashed; ++i) {
      std::uint32_t rowFree = allColumns;
      for (int v = 1; v <= n; ++v) {
        std::uint32_t c;
        do c = static_cast<std::uint32_t>(random.Below(static_cast<std::uint32_t>(n)));
        while (!((rowFree >> c) & 1u));
        if ((colHas[c] >> v) & 1u) {
          clashed = true;
          break;
        }
        colHas[c] |= 1u << v;
        rowFree &= ~(1u << c);
        rows[i][c] = v;
      }
    }
    if (!clashed) break;
  }
  for (int i = 0; i < n - 1; ++i)
    for (int c = 0; c < n; ++c) solution[i][c] = rows[i][c];
  for (int c = 0; c < n; ++c) {
    std::int32_t sum = 0;
    for (int i = 0; i < n - 1; ++i) sum += rows[i][c];
    solution[n - 1][c] = RowSums[n] - sum;
  }
}

using AreaGrid = std::array<std::array<std::int8_t, kMaxSize>, kMaxSize>;

// True when, for every index, each of its cells in row-major order touches the
// one before it (same column and next row, or same row and next column).
inline bool ReferenceIsChained(int n, const AreaGrid& grid, int areaCount) {
  std::array<std::int8_t, detail::kMaxScanEntries> lastRow{}, lastCol{};
  std::fill_n(lastRow.begin(), areaCount, std::int8_t{-1});
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const int a = grid[r][c];
      if (lastRow[a] >= 0) {
        const int dr = r - lastRow[a], dc = c - lastCol[a];
        // Cells come in row-major order, so dr >= 0, and dc > 0 when dr == 0.
        const bool touches = (dr == 1 && dc == 0) || (dr == 0 && dc == 1);
        if (!touches) return false;
      }
      lastRow[a] = static_cast<std::int8_t>(r);
      lastCol[a] = static_cast<std::int8_t>(c);
    }
  return true;
}

template <class R>
void ReferenceMakeAreas(int n, std::int32_t limit, TIntTable& areas, TCounts& counts, R& random) {
  AreaGrid grid;
  std::array<std::int32_t, detail::kMaxScanEntries> count;
  constexpr std::int8_t kFree = -1;
  int k;
  for (;;) {
    for (int r = 0; r < n; ++r) std::fill_n(grid[r].begin(), n, kFree);
    k = 0;
    count[0] = 0;

    // Scan: each free cell joins the open area k and takes at most one free
    // neighbour, right first when d == 0, lower first otherwise.
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (grid[r][c] != kFree) continue;
        grid[r][c] = static_cast<std::int8_t>(k);
        ++count[k];
        const bool rightFree = c <= n - 2 && grid[r][c + 1] == kFree;
        const bool lowerFree = r <= n - 2 && grid[r + 1][c] == kFree;
        const bool rightFirst = random.Below(3) == 0;
        if (rightFree && (rightFirst || !lowerFree)) {
          grid[r][c + 1] = static_cast<std::int8_t>(k);
          ++count[k];
        } else if (lowerFree) {
          grid[r + 1][c] = static_cast<std::int8_t>(k);
          ++count[k];
        }
        const bool closed = c == n - 1 || random.Below(3) == 0 || count[k] >= limit;
        if (closed) count[++k] = 0;
      }
    const int areaCount = k + 1;
    if (areaCount > kMaxAreas) continue;

    // Merge: a cell alone in its area joins its left, right or upper
    // neighbour's area. Counts only grow, so one pass finds every single
    // cell. A row-0 cell is never single after the scan, so "upper" exists.
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        if (count[grid[r][c]] >= 2) continue;
        const std::uint32_t d = random.Below(3);
        std::int8_t joined;
        if (d == 0 && c >= 1) joined = grid[r][c - 1];
        else if (d == 1 && c <= n - 2) joined = grid[r][c + 1];
        else joined = grid[r - 1][c];
        grid[r][c] = joined;
        ++count[joined];
      }

    if (ReferenceIsChained(n, grid, areaCount)) break;
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) areas[r][c] = grid[r][c];
  counts.assign(count.begin(), count.begin() + k + 1);
}

}  // namespace numcage::testing
