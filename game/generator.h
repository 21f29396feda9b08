// The three generation stages of a new puzzle and the command that runs them.
//
// Every stage takes its random source as an object with
//   std::uint32_t Below(std::uint32_t n)   // a random integer 0..n - 1
// and draws from it in a fixed order: the same source state always gives the
// same puzzle. The stages work in place on the 6 x 6 tables and touch nothing
// outside the N x N block.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <utility>

#include "puzzle.h"

namespace numcage {

template <class R>
concept RandomDraws = requires(R& r, std::uint32_t n) {
  { r.Below(n) } -> std::convertible_to<std::uint32_t>;
};

// Fills the N x N block of `solution` with a uniformly random Latin square over
// 1..N. Rows 0..N-2 are dealt number by number (1 to N, each into a free
// column drawn uniformly); the first number whose column already holds it ends
// the attempt, and the next attempt starts from an empty block. The last row is
// computed, never drawn.
template <RandomDraws R>
void MakeSolution(int n, TIntTable& solution, R& random) {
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

namespace detail {

// Every area could open and close on its own cell, plus the empty entry the
// last close appends.
inline constexpr int kMaxScanEntries = kMaxSize * kMaxSize + 1;

using AreaGrid = std::array<std::array<std::int8_t, kMaxSize>, kMaxSize>;

// True when, for every index, each of its cells in row-major order touches the
// one before it (same column and next row, or same row and next column).
inline bool IsChained(int n, const AreaGrid& grid, int areaCount) {
  std::array<std::int8_t, kMaxScanEntries> lastRow{}, lastCol{};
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

}  // namespace detail

// Divides the N x N board into areas, writing each cell's index 0..L-1 into
// `areas` and the recorded cell count of each index into `counts` (length L,
// 1 <= L <= 15). Every index carried by a cell has its true count, at least 2,
// and its cells form a chain in row-major order; an index carried by no cell
// has count 0 or 1. Attempts repeat until one passes the tests; `areas` and
// `counts` are written only by the accepted one.
template <RandomDraws R>
void MakeAreas(int n, std::int32_t limit, TIntTable& areas, TCounts& counts, R& random) {
  detail::AreaGrid grid;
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

    if (detail::IsChained(n, grid, areaCount)) break;
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) areas[r][c] = grid[r][c];
  counts.assign(count.begin(), count.begin() + k + 1);
}

// Gives every area index its operation and target: pairs draw from all of
// Operations, other indices from '+' and 'x' only; the target is what the
// area's solution numbers give in row-major order. A '/' pair whose first
// number is not a multiple of its second becomes a '+' area. An index that no
// cell carries keeps Value 0.
template <RandomDraws R>
void MakeResults(int n, const TIntTable& solution, const TIntTable& areas, const TCounts& counts,
                 TResults& results, R& random) {
  results.assign(counts.size(), TResult{});
  for (std::size_t k = 0; k < counts.size(); ++k) {
    const std::uint32_t choices = counts[k] == 2 ? 6 : 2;
    results[k].Operation = Operations[random.Below(choices)];
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const std::int32_t s = solution[r][c];
      TResult& res = results[static_cast<std::size_t>(areas[r][c])];
      // Every number is at least 1 and so is every running value, so a Value
      // of 0 means that this is the area's first cell.
      const bool first = res.Value == 0;
      switch (res.Operation) {
        case '+':
          res.Value += s;
          break;
        case 'x':
          res.Value = first ? s : res.Value * s;
          break;
        case '-':
          res.Value = first ? s : (res.Value >= s ? res.Value - s : s - res.Value);
          break;
        case '/':
          if (first) {
            res.Value = s;
          } else if (res.Value % s == 0) {
            res.Value /= s;
          } else {
            res.Operation = '+';
            res.Value += s;
          }
          break;
      }
    }
}

// Steps of the New command that make the puzzle: the Latin square, the areas
// (with the size limit of N), then the clues.
template <RandomDraws R>
void MakePuzzle(int n, TIntTable& solution, TIntTable& areas, TResults& results, R& random,
                TCounts* countsOut = nullptr) {
  TCounts counts;
  counts.reserve(detail::kMaxScanEntries);
  MakeSolution(n, solution, random);
  MakeAreas(n, AreaSizeLimit(n), areas, counts, random);
  MakeResults(n, solution, areas, counts, results, random);
  if (countsOut) *countsOut = std::move(counts);
}

}  // namespace numcage
