// Puzzles with one solution only: the plain sequence from the seed with the
// puzzles of more than one solution passed over, judged by a counter
// written apart from the game's.
#include <gtest/gtest.h>

#include <vector>

#include "game/generator.h"
#include "tests/board.h"
#include "tests/counted_apart.h"

namespace numcage {
namespace {

TEST(MakeOneSolutionPuzzle, KeepsThePlainSequencesOneSolutionPuzzlesInOrder) {
  struct Case {
    int n;
    std::uint32_t seed;
    int kept;  // one-solution puzzles asked for
  };
  const Case cases[] = {{4, 1, 12}, {4, 4294967295u, 12}, {5, 20261222, 6}, {6, 42, 2}, {6, 20261222, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.n << ", seed " << c.seed);
    RandomSource plain(c.seed), one(c.seed);
    for (int k = 0; k < c.kept; ++k) {
      // The plain sequence up to its next puzzle of one solution.
      MadePuzzle expected;
      std::uint64_t made = 0;
      do {
        MakeNewPuzzle(c.n, false, expected, plain);
        ++made;
      } while (testing::CountInReadingOrder(c.n, expected.areas, expected.results, 2) != 1);
      MadePuzzle got;
      const Attempts attempts = MakeNewPuzzle(c.n, true, got, one);
      SCOPED_TRACE(k);
      EXPECT_EQ(got.size, c.n);
      EXPECT_EQ(testing::FormatBoard(got.solution, c.n), testing::FormatBoard(expected.solution, c.n));
      EXPECT_EQ(got.areas, expected.areas);
      EXPECT_EQ(got.results, expected.results);
      EXPECT_EQ(got.counts, expected.counts);
      EXPECT_EQ(attempts.puzzles, made);
      ASSERT_TRUE(one == plain) << "each puzzle passed over used its draws as without the option";
    }
  }
}

}  // namespace
}  // namespace numcage
