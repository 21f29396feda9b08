// Properties of whole generated puzzles, and puzzles pinned to seeds.
#include <gtest/gtest.h>

#include <sstream>

#include "game/generator.h"
#include "game/random.h"
#include "tests/board.h"
#include "tests/goldens.h"
#include "tests/puzzle_properties.h"

namespace numcage {
namespace {

using testing::FormatBoard;

// The tables start as zeros, and one object can take puzzle after puzzle, as the property test
// below does.
struct Generated {
  IntTable solution{}, areas{};
  TResults results;
  AreaCounts counts;
};

// Writes the value before the operation, so {'x', 12} becomes "12x", with single spaces between
// clues, to match the golden strings.
std::string FormatClues(const TResults& results) {
  std::string out;
  for (const TResult& r : results) {
    if (!out.empty()) out += ' ';
    out.append(std::to_string(r.Value)).push_back(r.Operation);
  }
  return out;
}

// Also becomes part of a test name, where GoogleTest allows no spaces or punctuation.
std::string StagesName(Stages stages) { return stages == Stages::kPlain ? "Plain" : "Fast"; }

class PuzzleProperties : public ::testing::TestWithParam<std::tuple<int, Stages>> {};

TEST_P(PuzzleProperties, EveryPuzzleMeetsTheRules) {
  const auto [n, stages] = GetParam();
  const int puzzles = n == 6 ? 40 : 400;
  RandomSource random(1000u + static_cast<std::uint32_t>(n));
  Generated g;
  // Leftovers of a 6 x 6 puzzle stay outside the smaller board.
  MakePuzzle(6, g.solution, g.areas, g.results, random, stages, &g.counts);
  // Taken after the 6 x 6 puzzle, so the cells outside a smaller board hold real numbers and a
  // stray write shows up. At n = 6 no cell lies outside.
  const Generated before = g;
  for (int i = 0; i < puzzles; ++i) {
    MakePuzzle(n, g.solution, g.areas, g.results, random, stages, &g.counts);
    ASSERT_TRUE(testing::IsLatinSquare(g.solution, n)) << FormatBoard(g.solution, n);
    ASSERT_EQ(testing::AreaFaults(g.areas, n, g.counts), "") << FormatBoard(g.areas, n);
    // There is one clue for each area index, including an index left without cells.
    ASSERT_EQ(g.results.size(), g.counts.size());
    ASSERT_EQ(testing::ClueFaults(g.solution, g.areas, n, g.results), "") << FormatBoard(g.areas, n);
    for (int r = 0; r < kMaxSize; ++r)
      for (int c = 0; c < kMaxSize; ++c)
        if (r >= n || c >= n) {
          // The tables are reused and never reset, so a stray write in any round is caught in that
          // round.
          ASSERT_EQ(g.solution[r][c], before.solution[r][c]);
          ASSERT_EQ(g.areas[r][c], before.areas[r][c]);
        }
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PuzzleProperties,
                         ::testing::Combine(::testing::Values(4, 5, 6), ::testing::Values(Stages::kPlain, Stages::kFast)),
                         [](const auto& info) {
                           // Gives names such as N4Plain and N6Fast, which must differ for each
                           // combination.
                           std::ostringstream name;
                           name << 'N' << std::get<0>(info.param) << StagesName(std::get<1>(info.param));
                           return name.str();
                         });

// The pinned puzzles, through both kinds of stages.
TEST(GoldenPuzzle, SeedsGiveTheSamePuzzlesAsEver) {
  // Both kinds are held to the same strings, so they must turn the same draws into the same
  // puzzle.
  for (Stages stages : {Stages::kPlain, Stages::kFast})
    for (const testing::GoldenPuzzle& c : testing::kGoldenPuzzles) {
      SCOPED_TRACE("size " + std::to_string(c.n) + " seed " + std::to_string(c.seed) + ", " + StagesName(stages));
      RandomSource random(c.seed);
      Generated g;
      MakePuzzle(c.n, g.solution, g.areas, g.results, random, stages, &g.counts);
      EXPECT_EQ(FormatBoard(g.solution, c.n), c.solution);
      EXPECT_EQ(FormatBoard(g.areas, c.n), c.areas);
      EXPECT_EQ(FormatClues(g.results), c.clues);
      std::ostringstream counts;
      // The separator goes before every count but the first, as the golden string has no space at
      // its end.
      for (std::size_t k = 0; k < g.counts.size(); ++k) counts << (k ? " " : "") << g.counts[k];
      EXPECT_EQ(counts.str(), c.counts);
    }
}

}  // namespace
}  // namespace numcage
