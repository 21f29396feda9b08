// Properties of whole generated puzzles, and puzzles pinned to seeds.
#include <gtest/gtest.h>

#include "board.h"
#include "game/generator.h"
#include "game/random.h"
#include "puzzle_properties.h"

namespace numcage {
namespace {

using testing::FormatBoard;

struct Generated {
  TIntTable solution{}, areas{};
  TResults results;
  TCounts counts;
};

std::string FormatClues(const TResults& results) {
  std::string out;
  for (const TResult& r : results) {
    if (!out.empty()) out += ' ';
    out.append(std::to_string(r.Value)).push_back(r.Operation);
  }
  return out;
}

class PuzzleProperties : public ::testing::TestWithParam<int> {};

TEST_P(PuzzleProperties, EveryPuzzleMeetsTheRules) {
  const int n = GetParam();
  const int puzzles = n == 6 ? 40 : 400;
  RandomSource random(1000u + static_cast<std::uint32_t>(n));
  Generated g;
  // Leftovers of a 6 x 6 puzzle stay outside the smaller board.
  MakePuzzle(6, g.solution, g.areas, g.results, random, Stages::kFast, &g.counts);
  const Generated before = g;
  for (int i = 0; i < puzzles; ++i) {
    MakePuzzle(n, g.solution, g.areas, g.results, random, Stages::kFast, &g.counts);
    ASSERT_TRUE(testing::IsLatinSquare(g.solution, n)) << FormatBoard(g.solution, n);
    ASSERT_EQ(testing::AreaFaults(g.areas, n, g.counts), "") << FormatBoard(g.areas, n);
    ASSERT_EQ(g.results.size(), g.counts.size());
    ASSERT_EQ(testing::ClueFaults(g.solution, g.areas, n, g.results), "") << FormatBoard(g.areas, n);
    for (int r = 0; r < kMaxSize; ++r)
      for (int c = 0; c < kMaxSize; ++c)
        if (r >= n || c >= n) {
          ASSERT_EQ(g.solution[r][c], before.solution[r][c]);
          ASSERT_EQ(g.areas[r][c], before.areas[r][c]);
        }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PuzzleProperties, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return std::string(1, 'N').append(std::to_string(info.param)); });

// Pinned puzzles: any change of the random stream or of the order in which the
// stages draw changes these.
TEST(GoldenPuzzle, SeedsGiveTheSamePuzzlesAsEver) {
  struct Case {
    int n;
    std::uint32_t seed;
    const char* solution;
    const char* areas;
    const char* clues;
  };
  const Case cases[] = {
      {4, 20261222u, "1 4 2 3 / 2 3 1 4 / 4 1 3 2 / 3 2 4 1",
       "0 1 2 3 / 0 1 2 3 / 4 5 6 7 / 4 5 6 7",
       "1- 7+ 2x 7+ 1- 3+ 12x 1- 0+"},
      {5, 20261222u, "1 2 3 4 5 / 2 5 4 1 3 / 5 1 2 3 4 / 3 4 1 5 2 / 4 3 5 2 1",
       "0 0 1 2 3 / 4 5 1 2 3 / 4 5 6 7 8 / 9 10 6 7 8 / 9 10 11 11 8",
       "3+ 1- 4/ 8+ 3- 5/ 1- 8+ 7+ 1- 7+ 10x 0x 0+"},
      {6, 20261222u, "4 5 1 3 6 2 / 1 6 3 2 4 5 / 2 1 5 6 3 4 / 6 4 2 1 5 3 / 5 3 6 4 2 1 / 3 2 4 5 1 6",
       "0 0 1 1 1 1 / 2 2 3 3 4 5 / 6 6 6 6 4 5 / 7 7 7 7 8 9 / 10 10 10 10 8 9 / 11 11 11 11 12 12",
       "1- 36x 5- 6x 7+ 9+ 14+ 48x 3- 2- 360x 120x 6x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.n) + " seed " + std::to_string(c.seed));
    RandomSource random(c.seed);
    Generated g;
    MakePuzzle(c.n, g.solution, g.areas, g.results, random, Stages::kFast, &g.counts);
    EXPECT_EQ(FormatBoard(g.solution, c.n), c.solution);
    EXPECT_EQ(FormatBoard(g.areas, c.n), c.areas);
    EXPECT_EQ(FormatClues(g.results), c.clues);
  }
}

}  // namespace
}  // namespace numcage
