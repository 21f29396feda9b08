#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "game/generator.h"
#include "game/random.h"
#include "tests/board.h"
#include "tests/puzzle_properties.h"
#include "tests/scripted_random.h"

// The scripted cases run the stage as its rules read, the seeded ones the
// program's fast stage; fast_stages_test.cpp holds the two to each other.
namespace numcage {
namespace {

using testing::FormatBoard;
using testing::ParseBoard;
using testing::ScriptedRandom;

TEST(MakeSolution, DealsNumbersInAscendingOrderAndComputesTheLastRow) {
  // Row 0: 1 in column 1, 2 in column 3 (column 1 drawn again first, it is
  // taken), 3 in 0, 4 in 2. Row 1 and row 2 likewise; row 3 is computed.
  ScriptedRandom random({1, 1, 3, 0, 2, /**/ 0, 2, 1, 1, 3, /**/ 2, 0, 3, 1});
  IntTable solution = ParseBoard("9 9 9 9 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9");
  MakeSolution(4, solution, random);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(random.asked(), std::vector<std::uint32_t>(14, 4));
  EXPECT_EQ(FormatBoard(solution, 6),
            "3 1 4 2 9 9 / 1 3 2 4 9 9 / 2 4 1 3 9 9 / 4 2 3 1 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9");
}

TEST(MakeSolution, FirstClashEndsTheAttemptAndTheNextStartsAfresh) {
  // Attempt 1: row 0 = 1 2 3 4, then 1 drawn into column 0 of row 1 clashes;
  // nothing more of that attempt is drawn. Attempt 2 deals an all-new square.
  ScriptedRandom random({0, 1, 2, 3, /*clash*/ 0,
                         /*attempt 2*/ 1, 1, 3, 0, 2, 0, 2, 1, 1, 3, 2, 0, 3, 1});
  IntTable solution{};
  MakeSolution(4, solution, random);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(FormatBoard(solution, 4), "3 1 4 2 / 1 3 2 4 / 2 4 1 3 / 4 2 3 1");
}

TEST(MakeSolution, GivesALatinSquareAndLeavesCellsOutsideTheBoardAlone) {
  RandomSource random(99);
  for (int n : {4, 5, 6}) {
    for (int trial = 0; trial < 20; ++trial) {
      IntTable big{};
      fast::MakeSolutionFast(6, big, random);
      IntTable solution = big;
      fast::MakeSolutionFast(n, solution, random);
      EXPECT_TRUE(testing::IsLatinSquare(solution, n)) << FormatBoard(solution, n);
      for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
          if (r >= n || c >= n) {
            ASSERT_EQ(solution[r][c], big[r][c]);
          }
    }
  }
}

// Index of an order-4 Latin square among all 576, via its first three rows.
std::uint32_t SquareKey(const IntTable& s) {
  std::uint32_t key = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) key = key * 4 + static_cast<std::uint32_t>(s[r][c] - 1);
  return key;
}

double ChiSquare(const std::map<std::uint32_t, int>& seen, int cells, int samples) {
  const double expected = double(samples) / cells;
  double chi = 0;
  for (const auto& [key, count] : seen) chi += (count - expected) * (count - expected) / expected;
  chi += (cells - int(seen.size())) * expected;  // squares never seen
  return chi;
}

// A flawed generator for contrast: it retries only the row that clashed
// instead of the whole square, which favours some rectangles over others.
void MakeSolutionRowRetry(IntTable& s, RandomSource& random) {
  const int n = 4;
  for (int i = 0; i < n - 1; ++i) {
    for (;;) {
      for (int c = 0; c < n; ++c) s[i][c] = 0;
      bool clash = false;
      for (int v = 1; v <= n && !clash; ++v) {
        std::uint32_t c;
        do c = random.Below(n);
        while (s[i][c] != 0);
        for (int k = 0; k < i; ++k) clash = clash || s[k][c] == v;
        s[i][c] = v;
      }
      if (!clash) break;
    }
  }
  for (int c = 0; c < n; ++c) s[3][c] = 10 - s[0][c] - s[1][c] - s[2][c];
}

// 575 degrees of freedom: mean 575, standard deviation about 34. The bound
// sits over six deviations above the mean.
constexpr double kChiBound = 780.0;
constexpr int kSamples = 576 * 60;

TEST(MakeSolution, EveryOrderFourSquareIsEquallyLikely) {
  RandomSource random(20261222);
  std::map<std::uint32_t, int> seen;
  IntTable s{};
  for (int i = 0; i < kSamples; ++i) {
    fast::MakeSolutionFast(4, s, random);
    ++seen[SquareKey(s)];
  }
  EXPECT_EQ(seen.size(), 576u);
  EXPECT_LT(ChiSquare(seen, 576, kSamples), kChiBound);
}

TEST(MakeSolution, UniformityBoundRejectsARowRetryGenerator) {
  RandomSource random(20261222);
  std::map<std::uint32_t, int> seen;
  IntTable s{};
  for (int i = 0; i < kSamples; ++i) {
    MakeSolutionRowRetry(s, random);
    ASSERT_TRUE(testing::IsLatinSquare(s, 4));
    ++seen[SquareKey(s)];
  }
  EXPECT_GT(ChiSquare(seen, 576, kSamples), kChiBound);
}

}  // namespace
}  // namespace numcage
