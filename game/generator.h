// The three generation stages of a new puzzle and the command that runs them.
//
// Each stage is written once as its rules read (solution.h, areas.h and
// MakeResults below), for any source of draws, and the first two once more
// for speed in fast/, for the program's own source. The two give the same
// puzzles from the same draws; the callers choose which runs. Every stage
// draws in a fixed order, so the same source state always gives the same
// puzzle, and works on the 6 x 6 tables without touching anything outside
// the N x N block.
#pragma once

#include <cstdint>
#include "game/stop_token.h"
#include <utility>

#include "game/areas.h"
#include "game/fast/fast_areas.h"
#include "game/fast/fast_solution.h"
#include "game/puzzle.h"
#include "game/random.h"
#include "game/solution.h"
#include "game/solution_count.h"

namespace numcage {

// Gives every area index its operation and target: pairs draw from all of
// Operations, other indices from '+' and 'x' only; the target is what the
// area's solution numbers give in row-major order. A '/' pair whose first
// number is not a multiple of its second becomes a '+' area. An index that no
// cell carries keeps Value 0.
template <RandomDraws R>
void MakeResults(int n, const IntTable& solution, const IntTable& areas, const AreaCounts& counts,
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

// Which code makes the Latin square and the areas: the stages as their
// rules read, or the fast ones. Both make the same puzzles from the same
// source; the golden and property tests run both.
enum class Stages { kPlain, kFast };
// The program's one choice, for New, the worker that makes the next puzzle
// ahead, puzzle-dump and the benchmarks.
inline constexpr Stages kProgramStages = Stages::kFast;

struct Attempts {
  std::uint64_t solution = 0, areas = 0;
  // The puzzles made to get this one: 1, or with "one solution only" the
  // candidates made, the one kept included.
  std::uint64_t puzzles = 0;
  // False when a stop request ended the work before the puzzle was made.
  bool made() const { return solution != 0 && areas != 0; }
};

// Steps of the New command that make the puzzle: the Latin square, the areas
// (with the size limit of N), then the clues, by the chosen `stages`.
// `countsOut`, when given, receives the areas' recorded cell counts. A stop
// request ends the work between attempts; the tables and the source are then
// of no use.
inline Attempts MakePuzzle(int n, IntTable& solution, IntTable& areas, TResults& results, RandomSource& random,
                           Stages stages, AreaCounts* countsOut = nullptr, const StopToken& stop = {}) {
  AreaCounts counts;
  counts.reserve(kMaxScanEntries);
  const bool fast = stages == Stages::kFast;
  Attempts attempts;
  attempts.solution = fast ? fast::MakeSolutionFast(n, solution, random, stop) : MakeSolution(n, solution, random, stop);
  if (attempts.solution == 0) return attempts;
  const std::int32_t limit = AreaSizeLimit(n);
  attempts.areas = fast ? fast::MakeAreasFast(n, limit, areas, counts, random, stop)
                        : MakeAreas(n, limit, areas, counts, random, stop);
  if (attempts.areas == 0) return attempts;
  MakeResults(n, solution, areas, counts, results, random);
  if (countsOut) *countsOut = std::move(counts);
  attempts.puzzles = 1;
  return attempts;
}

// Steps of the New command with "one solution only": MakePuzzle after
// MakePuzzle from `random`, each from the state the one before it left,
// until one has exactly one solution, which the tables then hold (so its
// stored solution is that one). A puzzle passed over uses its draws as a
// New without the option would: the puzzles kept are those of the plain
// sequence that have one solution, in its order. The attempts add up those
// of every candidate. A stop request ends the work between attempts or
// candidates; the attempts are then none, and the tables and the source of
// no use.
inline Attempts MakeOneSolutionPuzzle(int n, IntTable& solution, IntTable& areas, TResults& results,
                                      RandomSource& random, Stages stages, AreaCounts* countsOut = nullptr,
                                      const StopToken& stop = {}) {
  Attempts total;
  for (;;) {
    if (stop.stop_requested()) return {};
    const Attempts one = MakePuzzle(n, solution, areas, results, random, stages, countsOut, stop);
    if (!one.made()) return {};
    total.solution += one.solution;
    total.areas += one.areas;
    ++total.puzzles;
    if (CountSolutions(n, areas, results, 2) == 1) return total;
  }
}

// The puzzle a New makes at `size`, with or without "one solution only", by
// the program's stages, into `puzzle` (its size set to `size`).
inline Attempts MakeNewPuzzle(int size, bool oneSolution, MadePuzzle& puzzle, RandomSource& random,
                              const StopToken& stop = {}) {
  puzzle.size = size;
  return oneSolution ? MakeOneSolutionPuzzle(size, puzzle.solution, puzzle.areas, puzzle.results, random,
                                             kProgramStages, &puzzle.counts, stop)
                     : MakePuzzle(size, puzzle.solution, puzzle.areas, puzzle.results, random, kProgramStages,
                                  &puzzle.counts, stop);
}

}  // namespace numcage
