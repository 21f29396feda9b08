#include "game/check.h"

#include <gtest/gtest.h>

#include "tests/board.h"

namespace numcage {
namespace {

using testing::ParseBoard;

TEST(EntryFromText, ReadsEmptyDigitsAndRejectsTheRest) {
  EXPECT_EQ(EntryFromText(""), -1);
  EXPECT_EQ(EntryFromText("1"), 1);
  EXPECT_EQ(EntryFromText("6"), 6);
  for (const char* bad : {"x", " 3", "3 ", "-2", "1.0", "+1"}) EXPECT_EQ(EntryFromText(bad), 0) << bad;
}

// A 4 x 4 puzzle: areas in pairs, the solution below meets every clue.
const IntTable kAreas = ParseBoard("0 0 1 1 / 2 2 3 3 / 4 4 5 5 / 6 6 7 7");
const char* const kSolution = "1 2 3 4 / 2 1 4 3 / 3 4 1 2 / 4 3 2 1";
const TResults kClues = {{'+', 3}, {'x', 12}, {'-', 1}, {'-', 1}, {'+', 7}, {'x', 2}, {'-', 1}, {'+', 3}};

TEST(IsSolved, Verdicts) {
  struct Case {
    const char* name;
    const char* entered;
    bool solved;
  };
  const Case cases[] = {
      {"the solution", kSolution, true},
      {"every cell empty", "-1 -1 -1 -1 / -1 -1 -1 -1 / -1 -1 -1 -1 / -1 -1 -1 -1", false},
      {"one empty cell", "1 2 3 4 / 2 1 4 3 / 3 4 1 2 / 4 3 2 -1", false},
      {"a number above N", "1 2 3 4 / 2 1 4 3 / 3 4 1 2 / 4 3 2 5", false},
      {"an unreadable text", "1 2 3 4 / 2 1 4 3 / 3 4 1 2 / 4 3 2 0", false},
      {"a number twice in a row", "1 2 3 4 / 2 1 4 3 / 3 4 1 1 / 4 3 2 2", false},
      {"a number twice in a column, targets met", "1 2 3 4 / 2 1 4 3 / 3 4 1 2 / 4 3 1 2", false},
      {"a missed target", "1 3 2 4 / 2 4 1 3 / 3 1 4 2 / 4 2 3 1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsSolved(4, ParseBoard(c.entered), kAreas, kClues), c.solved);
  }
}

TEST(IsSolved, AnyGridThatMeetsTheRulesPasses) {
  // Two different squares meet "+" clues that only fix the pair sums.
  const IntTable areas = ParseBoard("0 1 1 2 / 0 3 3 2 / 4 5 5 6 / 4 7 7 6");
  const TResults clues = {{'+', 3}, {'+', 7}, {'+', 3}, {'+', 7}, {'+', 7}, {'+', 3}, {'+', 7}, {'+', 3}};
  EXPECT_TRUE(IsSolved(4, ParseBoard("1 3 4 2 / 2 4 3 1 / 3 2 1 4 / 4 1 2 3"), areas, clues));
  EXPECT_TRUE(IsSolved(4, ParseBoard("2 4 3 1 / 1 3 4 2 / 4 1 2 3 / 3 2 1 4"), areas, clues));
}

TEST(IsSolved, DivisionAndSubtractionInEitherOrder) {
  // Area 0 is the pair (0,0) (0,1); the rest of the board is one '+' area
  // per remaining row, whose sums do not depend on the order of the pair.
  const IntTable areas = ParseBoard("0 0 1 1 1 / 2 2 2 2 2 / 3 3 3 3 3 / 4 4 4 4 4 / 5 5 5 5 5");
  struct Case {
    const char* name;
    TResult clue;
    const char* firstRow;
    bool solved;
  };
  const Case cases[] = {
      {"2/ with 4 then 2", {'/', 2}, "4 2 1 3 5", true},
      {"2/ with 2 then 4", {'/', 2}, "2 4 1 3 5", true},
      {"2/ with 5 then 2 (truncated quotient)", {'/', 2}, "5 2 1 3 4", false},
      {"2/ with 2 then 5", {'/', 2}, "2 5 1 3 4", false},
      {"2- with 3 then 5", {'-', 2}, "3 5 1 2 4", true},
      {"2- with 5 then 3", {'-', 2}, "5 3 1 2 4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows 1-4 are cyclic shifts of the first, so the grid is Latin.
    IntTable entered = ParseBoard(c.firstRow);
    for (int r = 1; r < 5; ++r)
      for (int col = 0; col < 5; ++col) entered[r][col] = entered[0][(col + r) % 5];
    const int rest = entered[0][2] + entered[0][3] + entered[0][4];
    const TResults clues = {c.clue, {'+', rest}, {'+', 15}, {'+', 15}, {'+', 15}, {'+', 15}};
    EXPECT_EQ(IsSolved(5, entered, areas, clues), c.solved);
  }
}

TEST(IsSolved, IndexWithoutCellsHasNoEffect) {
  TResults clues = kClues;
  clues.push_back({'x', 0});
  EXPECT_TRUE(IsSolved(4, ParseBoard(kSolution), kAreas, clues));
}

TEST(Colours, RedStandsInTheLowestByteAndNoAreaIsBlack) {
  EXPECT_EQ(Rgb(250, 235, 215), 0xD7EBFAu);
  EXPECT_EQ(AreaColours[0], 0xD7EBFAu) << "antique white";
  EXPECT_EQ(AreaColours[13], 0xFACE87u) << "light sky blue";
  // A black fill marks the highlighted cell, so no area may use it.
  for (TColor c : AreaColours) EXPECT_NE(c, clBlack);
  for (int n : {4, 5, 6}) EXPECT_EQ(RowSums[n], n * (n + 1) / 2);
}

}  // namespace
}  // namespace numcage
