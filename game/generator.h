// The three generation stages of a new puzzle and the command that runs them.
//
// Every stage takes its random source as an object with
//   std::uint32_t Below(std::uint32_t n)   // a random integer 0..n - 1
// and draws from it in a fixed order: the same source state always gives the
// same puzzle. The stages work in place on the 6 x 6 tables and touch nothing
// outside the N x N block.
#pragma once

#include <algorithm>
#include <concepts>
#include <stop_token>
#include <cstdint>
#include <utility>

#include "areas.h"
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
// computed, never drawn. Returns the number of attempts it took, or 0 when
// `stop` was requested first (looked at every few attempts), leaving
// `solution` as it was.
template <RandomDraws R>
std::uint64_t MakeSolution(int n, TIntTable& solution, R& random, const std::stop_token& stop = {}) {
  // About 238,000 attempts and 7 million draws at N = 6. The program's own
  // source lets the rows be dealt many draws at a time; a row that takes
  // longer than the look-ahead, and every row from any other source, is dealt
  // draw by draw.
  detail::Deal deal;
  if constexpr (std::same_as<R, RandomSource>) {
    MappedDraws draws(static_cast<std::uint32_t>(n), true);
    while (!detail::DealRowsAhead(n, deal, random, draws, stop) && !detail::DealRowByDraws(n, deal, random))
      if (stop.stop_requested()) return 0;
  } else {
    while (!detail::DealRowByDraws(n, deal, random))
      if (stop.stop_requested()) return 0;
  }
  deal.WriteSquare(n, solution);
  return deal.attempts;
}

// Divides the N x N board into areas, writing each cell's index 0..L-1 into
// `areas` and the recorded cell count of each index into `counts` (length L,
// 1 <= L <= 15). Every index carried by a cell has its true count, at least 2,
// and its cells form a chain in row-major order; an index carried by no cell
// has count 0 or 1. Attempts repeat until one passes the tests; `areas` and
// `counts` are written only by the accepted one. Returns the number of
// attempts it took, or 0 when `stop` was requested first, with `areas` and
// `counts` as they were.
template <RandomDraws R>
std::uint64_t MakeAreas(int n, std::int32_t limit, TIntTable& areas, TCounts& counts, R& random,
                        const std::stop_token& stop = {}) {
  using detail::Cell;
  detail::AreaGrid grid;
  grid.fill(-1);
  detail::ScanCounts count{};
  std::uint64_t board = 0;
  for (int r = 0; r < n; ++r) board |= ((std::uint64_t{1} << n) - 1) << Cell(r, 0);
  int k;
  std::uint64_t attempts;
  if constexpr (std::same_as<R, RandomSource>) {
    attempts = detail::MakeAreasAhead(n, limit, board, grid, count, k, random, stop);
    if (attempts == 0) return 0;
  } else {
    detail::ThirdsFrom<R> draws(random);
    attempts = 1;
    while (!detail::TryAreas<detail::ThirdsFrom<R>, detail::WalkChain>(n, limit, board, grid, count, k, draws)) {
      if (++attempts % detail::kAttemptsBetweenStopChecks == 0 && stop.stop_requested()) return 0;
    }
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) areas[r][c] = grid[static_cast<std::size_t>(Cell(r, c))];
  // k + 1 never exceeds count.size(); bounding it anyway spares GCC's array
  // bounds warning, which cannot see into the attempts.
  counts.assign(count.begin(), count.begin() + std::min(k + 1, detail::kMaxScanEntries));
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
  // False when a stop request ended the work before the puzzle was made.
  bool made() const { return solution != 0 && areas != 0; }
};

// Steps of the New command that make the puzzle: the Latin square, the areas
// (with the size limit of N), then the clues. `countsOut`, when given,
// receives the areas' recorded cell counts. A stop request ends the work
// between attempts; the tables and the source are then of no use.
template <RandomDraws R>
Attempts MakePuzzle(int n, TIntTable& solution, TIntTable& areas, TResults& results, R& random,
                    TCounts* countsOut = nullptr, const std::stop_token& stop = {}) {
  TCounts counts;
  counts.reserve(detail::kMaxScanEntries);
  Attempts attempts;
  attempts.solution = MakeSolution(n, solution, random, stop);
  if (attempts.solution == 0) return attempts;
  attempts.areas = MakeAreas(n, AreaSizeLimit(n), areas, counts, random, stop);
  if (attempts.areas == 0) return attempts;
  MakeResults(n, solution, areas, counts, results, random);
  if (countsOut) *countsOut = std::move(counts);
  return attempts;
}

}  // namespace numcage
