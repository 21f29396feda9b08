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
#include <bit>
#include <concepts>
#include <cstdint>
#include <utility>

#include "deal.h"
#include "mapped_draws.h"
#include "puzzle.h"
#include "random.h"

namespace numcage {

template <class R>
concept RandomDraws = requires(R& r, std::uint32_t n) {
  { r.Below(n) } -> std::convertible_to<std::uint32_t>;
};

namespace detail {

// Deals the current row of `deal` draw by draw: each number 1..N in turn goes
// into a free column drawn uniformly, and the first number whose column
// already holds it ends the attempt. Returns true when the last row to deal is
// done.
template <RandomDraws R>
bool DealRowByDraws(int n, Deal& deal, R& random) {
  // The only data-dependent branches are the clash and the end of the row:
  //   rowFree bit c: column c of the row is still empty;
  //   number: the next number to place, less one.
  const auto un = static_cast<std::uint32_t>(n);
  std::uint32_t rowFree = (1u << n) - 1u, number = 0;
  std::uint64_t held = deal.held;
  for (;;) {
    const auto c = static_cast<std::uint32_t>(random.Below(un));
    const std::uint32_t isFree = (rowFree >> c) & 1u;
    const std::uint32_t bit = 8 * c + number;
    if (isFree & static_cast<std::uint32_t>(held >> bit)) {
      deal.Clash();
      return false;
    }
    held |= std::uint64_t{isFree} << bit;
    // Clearing the bit of a taken column changes nothing, so this needs no
    // test of its own.
    rowFree &= ~(1u << c);
    number += isFree;
    if (rowFree == 0) {
      deal.held = held;
      return deal.FinishRow(n);
    }
  }
}

}  // namespace detail

// Fills the N x N block of `solution` with a uniformly random Latin square over
// 1..N. Rows 0..N-2 are dealt number by number (1 to N, each into a free
// column drawn uniformly); the first number whose column already holds it ends
// the attempt, and the next attempt starts from an empty block. The last row is
// computed, never drawn. Returns the number of attempts it took.
template <RandomDraws R>
std::uint64_t MakeSolution(int n, TIntTable& solution, R& random) {
  // About 238,000 attempts and 7 million draws at N = 6. The program's own
  // source lets the rows be dealt many draws at a time; a row that takes
  // longer than the look-ahead, and every row from any other source, is dealt
  // draw by draw.
  detail::Deal deal;
  if constexpr (std::same_as<R, RandomSource>) {
    MappedDraws draws(static_cast<std::uint32_t>(n), true);
    while (!detail::DealRowsAhead(n, deal, random, draws) && !detail::DealRowByDraws(n, deal, random)) {
    }
  } else {
    while (!detail::DealRowByDraws(n, deal, random)) {
    }
  }
  deal.WriteSquare(n, solution);
  return deal.attempts;
}

namespace detail {

// Every area could open and close on its own cell, plus the empty entry the
// last close appends.
inline constexpr int kMaxScanEntries = kMaxSize * kMaxSize + 1;

// Area index of each cell at 8 * row + column; the partition keeps its free
// cells as the same bits of a 64-bit mask, so that the right neighbour is
// the next bit and the lower one eight bits on.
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

}  // namespace detail

namespace detail {

// The area stage's draws, each a random integer 0..2, either from any source
// one at a time...
template <RandomDraws R>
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

using ScanCounts = std::array<std::int32_t, kMaxScanEntries>;

// One attempt of the area stage on `grid` and `count`, with `k` left as the
// last index. True when it passes the count and chain tests. The loops have
// no branch that depends on a draw, since at N = 6 nearly every attempt is
// thrown away and mispredictions would cost more than the work.
template <class Thirds>
bool TryAreas(int n, std::int32_t limit, std::uint64_t board, AreaGrid& grid, ScanCounts& count, int& k,
              Thirds& draws) {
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

  return IsChained(n, grid, areaCount);
}

}  // namespace detail

// Divides the N x N board into areas, writing each cell's index 0..L-1 into
// `areas` and the recorded cell count of each index into `counts` (length L,
// 1 <= L <= 15). Every index carried by a cell has its true count, at least 2,
// and its cells form a chain in row-major order; an index carried by no cell
// has count 0 or 1. Attempts repeat until one passes the tests; `areas` and
// `counts` are written only by the accepted one. Returns the number of
// attempts it took.
template <RandomDraws R>
std::uint64_t MakeAreas(int n, std::int32_t limit, TIntTable& areas, TCounts& counts, R& random) {
  using detail::Cell;
  detail::AreaGrid grid{};
  detail::ScanCounts count;
  std::uint64_t board = 0;
  for (int r = 0; r < n; ++r) board |= ((std::uint64_t{1} << n) - 1) << Cell(r, 0);
  int k;
  std::uint64_t attempts = 1;
  if constexpr (std::same_as<R, RandomSource>) {
    MappedDraws mapped(3);
    for (;; ++attempts) {
      const std::uint8_t* ahead = mapped.Ahead(random, detail::kMostAreaDraws).data();
      detail::ThirdsAhead draws(ahead);
      const bool accepted = detail::TryAreas(n, limit, board, grid, count, k, draws);
      random.Skip(static_cast<std::size_t>(draws.at() - ahead));
      if (accepted) break;
    }
  } else {
    detail::ThirdsFrom<R> draws(random);
    while (!detail::TryAreas(n, limit, board, grid, count, k, draws)) ++attempts;
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) areas[r][c] = grid[static_cast<std::size_t>(Cell(r, c))];
  counts.assign(count.begin(), count.begin() + k + 1);
  return attempts;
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

struct Attempts {
  std::uint64_t solution = 0, areas = 0;
};

// Steps of the New command that make the puzzle: the Latin square, the areas
// (with the size limit of N), then the clues. `countsOut`, when given,
// receives the areas' recorded cell counts.
template <RandomDraws R>
Attempts MakePuzzle(int n, TIntTable& solution, TIntTable& areas, TResults& results, R& random,
                    TCounts* countsOut = nullptr) {
  TCounts counts;
  counts.reserve(detail::kMaxScanEntries);
  Attempts attempts;
  attempts.solution = MakeSolution(n, solution, random);
  attempts.areas = MakeAreas(n, AreaSizeLimit(n), areas, counts, random);
  MakeResults(n, solution, areas, counts, results, random);
  if (countsOut) *countsOut = std::move(counts);
  return attempts;
}

}  // namespace numcage
