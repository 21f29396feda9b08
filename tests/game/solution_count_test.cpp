// The exact solution counter against every Latin square, against the
// puzzles' stored solutions and on boards made by hand.
#include "game/solution_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/check.h"
#include "game/generator.h"
#include "tests/board.h"
#include "tests/counted_apart.h"

namespace numcage {
namespace {

using testing::FormatBoard;
using testing::ParseBoard;

// Clues written as puzzle-dump prints them: "3+ 2/ 12x".
TResults ParseClues(const std::string& text) {
  TResults results;
  std::istringstream in(text);
  for (std::string clue; in >> clue;) results.push_back({clue.back(), std::stoi(clue)});
  return results;
}

// Puzzles of New after New from each seed, so that the table holds puzzles
// of one solution, of a few and of many.
std::vector<MadePuzzle> Puzzles(int n, std::initializer_list<std::uint32_t> seeds, int perSeed) {
  std::vector<MadePuzzle> puzzles;
  for (const std::uint32_t seed : seeds) {
    RandomSource random(seed);
    for (int k = 0; k < perSeed; ++k) {
      MadePuzzle& p = puzzles.emplace_back();
      MakePuzzle(n, p.solution, p.areas, p.results, random, kProgramStages);
    }
  }
  return puzzles;
}

TEST(CountSolutions, AgreesWithEveryLatinSquareJudgedByIsSolved) {
  struct Case {
    int n;
    std::vector<MadePuzzle> puzzles;
  };
  const Case cases[] = {
      {4, Puzzles(4, {1, 2, 3, 42, 1261, 20261222, 4294967295u}, 60)},
      {5, Puzzles(5, {1, 20261222}, 3)},
  };
  for (const Case& c : cases) {
    std::set<std::uint64_t> seen;
    for (const MadePuzzle& p : c.puzzles) {
      SCOPED_TRACE(FormatBoard(p.areas, c.n));
      const std::uint64_t all = testing::SolutionsByEveryLatinSquare(c.n, p.areas, p.results).size();
      EXPECT_EQ(CountSolutions(c.n, p.areas, p.results, 1'000'000), all);
      EXPECT_EQ(CountSolutions(c.n, p.areas, p.results, 2), std::min<std::uint64_t>(all, 2)) << "stops at the limit";
      seen.insert(all);
    }
    // One solution, two, and more than two all occur among the puzzles.
    EXPECT_TRUE(seen.count(1) && seen.count(2) && *seen.rbegin() > 2) << "size " << c.n;
  }
}

// Every grid found is a distinct solution, and the stored one is among them.
TEST(FindSolutions, FindsTheStoredSolutionAmongDistinctSolutions) {
  for (const int n : {4, 5, 6}) {
    for (const MadePuzzle& p : Puzzles(n, {7, 20261222}, n == 6 ? 4 : 10)) {
      SCOPED_TRACE(FormatBoard(p.areas, n));
      std::set<IntTable> found;
      bool ok = true;
      FindSolutions(n, p.areas, p.results, 100'000, [&](const IntTable& grid) {
        ok = ok && IsSolved(n, grid, p.areas, p.results) && found.insert(grid).second;
      });
      EXPECT_TRUE(ok) << "a grid found twice or one that IsSolved rejects";
      EXPECT_TRUE(found.count(p.solution));
      EXPECT_EQ(found.size(), CountSolutions(n, p.areas, p.results, 100'000));
    }
  }
}

TEST(CountSolutions, BoardsMadeByHand) {
  struct Case {
    const char* name;
    const char* areas;
    const char* clues;
    std::uint64_t limit, count;
  };
  // The two-solution board: the square "1 2 3 4 / 2 1 4 3 / 3 4 1 2 /
  // 4 3 2 1" with every cell a single-cell area (a given) but for the pairs
  // (0,0)-(0,1) and (1,0)-(1,1), whose numbers may swap; one pair stands as
  // 1- and the other as 2/, each met with the larger number on either side.
  const char* const kIntercalate = "0 0 1 2 / 3 3 4 5 / 6 7 8 9 / 10 11 12 13";
  const Case cases[] = {
      {"two solutions, '-' and '/' met in either order", kIntercalate, "1- 3+ 4+ 2/ 4+ 3+ 3+ 4+ 1+ 2+ 4+ 3+ 2+ 1+", 100,
       2},
      {"the same with a given changed: none", kIntercalate, "1- 3+ 4+ 2/ 4+ 3+ 3+ 4+ 1+ 2+ 4+ 3+ 1+ 2+", 100, 0},
      {"the same with a sum for the pair: both still", kIntercalate, "3+ 3+ 4+ 2/ 4+ 3+ 3+ 4+ 1+ 2+ 4+ 3+ 2+ 1+", 100,
       2},
      {"every row a 10+ area: all 576 Latin squares", "0 0 0 0 / 1 1 1 1 / 2 2 2 2 / 3 3 3 3", "10+ 10+ 10+ 10+",
       1000, 576},
      {"every column a 24x area, stopped at the limit", "0 1 2 3 / 0 1 2 3 / 0 1 2 3 / 0 1 2 3", "24x 24x 24x 24x", 100,
       100},
      {"every row of 6 x 6 a 21+ area, stopped at the limit",
       "0 0 0 0 0 0 / 1 1 1 1 1 1 / 2 2 2 2 2 2 / 3 3 3 3 3 3 / 4 4 4 4 4 4 / 5 5 5 5 5 5", "21+ 21+ 21+ 21+ 21+ 21+",
       5000, 5000},
      {"a target no row can give", "0 0 0 0 / 1 1 1 1 / 2 2 2 2 / 3 3 3 3", "10+ 10+ 10+ 11+", 1000, 0},
      {"an index without cells whose target is not 0", "0 0 0 0 / 1 1 1 1 / 2 2 2 2 / 3 3 3 3", "10+ 10+ 10+ 10+ 1+",
       1000, 0},
      {"a limit of 0", "0 0 0 0 / 1 1 1 1 / 2 2 2 2 / 3 3 3 3", "10+ 10+ 10+ 10+", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int n = 0;
    const IntTable areas = ParseBoard(c.areas, &n);
    const TResults results = ParseClues(c.clues);
    EXPECT_EQ(CountSolutions(n, areas, results, c.limit), c.count);
    if (n == 4) {
      EXPECT_EQ(std::min<std::uint64_t>(testing::SolutionsByEveryLatinSquare(n, areas, results).size(), c.limit),
                c.count)
          << "the fixture's count itself";
    }
  }
}

// Beyond 4 x 4 the second counter, written apart, stands in for the brute
// force.
TEST(CountSolutions, AgreesWithACounterWrittenApartAtFiveAndSix) {
  for (const int n : {5, 6}) {
    for (const MadePuzzle& p : Puzzles(n, {3, 99}, n == 6 ? 8 : 40)) {
      SCOPED_TRACE(FormatBoard(p.areas, n));
      EXPECT_EQ(CountSolutions(n, p.areas, p.results, 1000), testing::CountInReadingOrder(n, p.areas, p.results, 1000));
    }
  }
}

}  // namespace
}  // namespace numcage
