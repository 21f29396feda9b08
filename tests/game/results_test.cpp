/*
 * Checks how clues are made from a given solution and given areas. A scripted random source hands
 * out chosen draws and records the bound of each request, so the tests pin the clues and also
 * which draws are taken, in order of area index.
 */
#include <gtest/gtest.h>

#include "game/generator.h"
#include "tests/board.h"
#include "tests/scripted_random.h"

namespace numcage {
namespace {

using testing::ParseBoard;
using testing::ScriptedRandom;

// Area 0 is the pair (0,0) (0,1); the other areas are pairs drawn '+'.
const IntTable kPairs = ParseBoard("0 0 1 1 / 2 2 3 3 / 4 4 5 5 / 6 6 7 7");
// Eight areas of two cells each.
const AreaCounts kPairCounts(8, 2);

TEST(MakeResults, PairOutcomes) {
  struct Case {
    const char* name;
    int first, second;
    std::uint32_t draw;  // index into Operations
    char operation;
    int value;
  };
  // Draws 2 and 4 both mean '-', and 3 and 5 both mean '/'. A division stands only if the first
  // number is a multiple of the second: 6 and 2 give 3, but 2 and 6 turn into the sum 8.
  const Case cases[] = {
      {"addition", 2, 5, 0, '+', 7},
      {"multiplication", 2, 5, 1, 'x', 10},
      {"subtraction, larger first", 5, 2, 2, '-', 3},
      {"subtraction, smaller first", 2, 5, 4, '-', 3},
      {"division, first a multiple of the second", 6, 2, 3, '/', 3},
      {"division by one", 4, 1, 5, '/', 4},
      {"division, smaller first becomes addition", 2, 6, 3, '+', 8},
      {"division, one first becomes addition", 1, 4, 5, '+', 5},
      {"division, no multiple becomes addition", 5, 2, 3, '+', 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntTable solution = ParseBoard("1 2 3 4 / 2 1 4 3 / 3 4 1 2 / 4 3 2 1");
    solution[0][0] = c.first;
    solution[0][1] = c.second;
    // The first draw is for area 0, and the seven zeros give the other pairs '+'.
    ScriptedRandom random({c.draw, 0, 0, 0, 0, 0, 0, 0});
    TResults results;
    MakeResults(4, solution, kPairs, kPairCounts, results, random);
    // One draw below 6 for each pair: falling back to addition takes no further draw.
    EXPECT_EQ(random.asked(), std::vector<std::uint32_t>(8, 6));
    ASSERT_EQ(results.size(), 8u);
    EXPECT_EQ(results[0], (TResult{c.operation, c.value}));
  }
}

TEST(MakeResults, LargerAreasAndEmptyIndicesDrawOnlyPlusOrTimes) {
  // Area 0 has three cells, area 1 two; index 2 lost its only cell and
  // index 3 never had one.
  const IntTable areas = ParseBoard("0 0 1 / 0 1 4 / 4 4 4");
  // Index 2 still counts 1 although no cell bears it, so the counts add up to 10 on a board of 9
  // cells.
  const AreaCounts counts{3, 2, 1, 0, 4};
  const IntTable solution = ParseBoard("1 2 3 / 3 1 2 / 2 3 1");
  ScriptedRandom random({1, 2, 1, 0, 0});
  TResults results(20, TResult{'/', 99});  // leftovers of a larger puzzle
  MakeResults(3, solution, areas, counts, results, random);
  EXPECT_EQ(random.asked(), (std::vector<std::uint32_t>{2, 6, 2, 2, 2}));
  // Area 0 is 1 x 2 x 3 = 6, area 1 is 3 - 1 = 2 and area 4 is 2 + 2 + 3 + 1 = 8. An index without
  // cells gets 0, even under 'x', and the 15 surplus leftovers are gone.
  const TResults expected = {{'x', 6}, {'-', 2}, {'x', 0}, {'+', 0}, {'+', 8}};
  EXPECT_EQ(results, expected);
}

}  // namespace
}  // namespace numcage
