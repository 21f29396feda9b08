// What a screen reader calls the cells, from a board's areas and clues.
#include "front/board_names.h"

#include <gtest/gtest.h>

#include "front/texts.h"
#include "tests/board.h"

namespace numcage {
namespace {

TEST(BoardNames, AreasAreNumberedInReadingOrderOfTheirFirstCells) {
  // Index 2 comes first on the board, index 0 last; index 3 is carried by no
  // cell.
  const IntTable areas = testing::ParseBoard("2 2 1 / 1 1 1 / 0 0 0");
  // Cells per area index, which must agree with the board above: index 0 has three cells, index 3
  // none.
  const AreaCounts counts = {3, 4, 2, 0};
  const AreaNumbering numbering = NumberAreas(3, areas, counts);
  // Index 3 has an entry in counts but no cells, so it must not add to the total.
  EXPECT_EQ(numbering.areas, 3);
  // Looked up by area index, giving a number from 1. Reading order meets index 2, then 1, then 0,
  // which become 1, 2 and 3; the index without cells gets 0.
  EXPECT_EQ(numbering.number, (std::vector<int>{3, 2, 1, 0}));
}

TEST(BoardNames, EachCellNamesItsPlaceAreaClueAndSize) {
  // Index 1 is met before index 0, so area numbers and indices differ: the names must say area 1
  // for index 1 and area 2 for index 0, while clue and size are still looked up by index.
  const IntTable areas = testing::ParseBoard("1 1 0 0 / 2 3 3 0 / 2 4 4 5 / 6 6 7 5");
  const TResults results = {{'x', 24}, {'-', 1}, {'/', 2}, {'+', 7}, {'x', 12}, {'-', 3}, {'+', 5}, {'+', 0}};
  const AreaCounts counts = {3, 2, 2, 2, 2, 2, 2, 1};
  const Table<std::string> names = CellNames(4, areas, results, counts);
  EXPECT_EQ(names[0][0], "Row 1, column 1, area 1 of 8, 1-, 2 cells");
  EXPECT_EQ(names[0][3], "Row 1, column 4, area 2 of 8, 24x, 3 cells");
  // A later cell of the area is named with its clue too, though the clue drawn on the board is
  // missing there, as checked below.
  EXPECT_EQ(names[1][3], "Row 2, column 4, area 2 of 8, 24x, 3 cells");
  EXPECT_EQ(names[2][2], "Row 3, column 3, area 5 of 8, 12x, 2 cells");
  EXPECT_EQ(names[3][2], "Row 4, column 3, area 8 of 8, 0+, 1 cells");
  EXPECT_EQ(ClueText({'/', 2}), "2/");
  // Each clue stands in its area's first cell alone.
  const Table<std::string> clues = BoardClues(4, areas, results);
  EXPECT_EQ(clues[0][0], "1-");
  EXPECT_EQ(clues[0][1], "");
  EXPECT_EQ(clues[0][2], "24x");
  EXPECT_EQ(clues[1][3], "");
  EXPECT_EQ(clues[3][2], "0+");
  // Counting the clues that are not empty over the whole board catches a stray one in a cell that
  // is not checked by itself above.
  int shown = 0;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) shown += !clues[r][c].empty();
  EXPECT_EQ(shown, 8) << "one clue an area";
}

TEST(Texts, CellValuesAndAnnouncementsRead) {
  EXPECT_EQ(CellValueText(""), "empty");
  EXPECT_EQ(CellValueText("4"), "4");
  EXPECT_EQ(NewPuzzleText(6), "New puzzle, 6 by 6");
  EXPECT_EQ(NotesText(0), "no notes");
  // Bit v stands for the number v: bits 5 and 2 together are 32 + 4 = 36, read out from the lowest
  // bit up.
  EXPECT_EQ(NotesText((1u << 5) | (1u << 2)), "notes 2 5") << "ascending, whatever order they came in";
  EXPECT_EQ(NotesText(1u << 6), "notes 6");
  EXPECT_EQ(RulesLines().size(), 6u);
  EXPECT_EQ(AboutText().back(), '.') << "no line break at the end";
}

}  // namespace
}  // namespace numcage
