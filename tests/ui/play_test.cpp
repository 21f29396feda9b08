// Selecting cells, writing and clearing numbers, through real clicks.
#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// Clicks cells and number buttons on a real window, then checks the selection in room against the
// look and text of the cells. A click on a cell's number selects and highlights it, and a click on
// the highlighted cell takes both away. Writing or clearing removes only the highlight, so the
// cell stays selected and the next number replaces the last. Each case here starts with a New,
// since the case before may leave a cell selected.
TEST_F(WindowTest, SelectionFollowsTheStateTable) {
  struct Case {
    const char* name;
    std::function<void(WindowTest&)> arrange;  // from nothing selected
    int clickRow, clickCol;
    int selRow, selCol;          // selection afterwards
    bool aHighlighted, bHighlighted;  // cells A = (1,2) and B = (3,0)
  };
  const Case cases[] = {
      {"nothing selected, click A", [](WindowTest&) {}, 1, 2, 1, 2, true, false},
      {"A highlighted, click A", [](WindowTest& t) { t.ClickCell(1, 2); }, 1, 2, -1, -1, false, false},
      {"A highlighted, click B", [](WindowTest& t) { t.ClickCell(1, 2); }, 3, 0, 3, 0, false, true},
      {"A selected not highlighted, click A",
       [](WindowTest& t) {
         t.ClickCell(1, 2);
         t.PressNumber(4);
       },
       1, 2, 1, 2, true, false},
      {"A selected not highlighted, click B",
       [](WindowTest& t) {
         t.ClickCell(1, 2);
         t.Press(t.window->btClear);
       },
       3, 0, 3, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->mPuzzleNew->trigger();
    c.arrange(*this);
    ClickCell(c.clickRow, c.clickCol);
    EXPECT_EQ(window->room.iSelRow, c.selRow);
    EXPECT_EQ(window->room.iSelCol, c.selCol);
    EXPECT_EQ(Highlighted(1, 2), c.aHighlighted);
    EXPECT_EQ(NormalLook(1, 2), !c.aHighlighted);
    EXPECT_EQ(Highlighted(3, 0), c.bHighlighted);
    EXPECT_EQ(NormalLook(3, 0), !c.bHighlighted);
  }
}

TEST_F(WindowTest, StripsAboveAndBelowTheNumberSelectNothing) {
  // The top strip holds the clue of an area's first cell: (0,0) always has one.
  ASSERT_TRUE(window->laClues[0][0]->isVisible());
  // Offsets from the cell's corner: y = 5 falls in the upper strip and y = 55 in the lower one.
  // The click at y = 11 further down is just inside the number's part and does select.
  for (QPoint offset : {QPoint(5, 5), QPoint(30, 5), QPoint(30, 55)}) {
    ClickAt(CellOrigin(0, 0) + offset);
    EXPECT_EQ(window->room.iSelRow, -1);
    EXPECT_TRUE(NormalLook(0, 0));
  }
  ClickAt(CellOrigin(0, 0) + QPoint(30, 11));
  EXPECT_EQ(window->room.iSelRow, 0);
}

TEST_F(WindowTest, NumbersGoIntoTheSelectedCellUntilAnotherIsChosen) {
  PressNumber(3);
  // With nothing selected, neither a number nor Clear has a cell to act on.
  window->btClear->click();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) ASSERT_EQ(Text(r, c), "") << "nothing is selected yet";

  ClickCell(2, 3);
  PressNumber(3);
  EXPECT_EQ(Text(2, 3), "3");
  EXPECT_TRUE(NormalLook(2, 3));
  EXPECT_EQ(window->room.iSelRow, 2);
  PressNumber(4);  // same cell, no new click
  EXPECT_EQ(Text(2, 3), "4");
  Press(window->btClear);
  EXPECT_EQ(Text(2, 3), "");
  Press(window->btClear);  // clearing an empty cell keeps it empty
  EXPECT_EQ(Text(2, 3), "");
  ClickCell(2, 3);
  Press(window->btClear);  // and takes the highlight away
  EXPECT_TRUE(NormalLook(2, 3));
  ClickCell(4, 4);
  PressNumber(1);
  EXPECT_EQ(Text(2, 3), "");
  EXPECT_EQ(Text(4, 4), "1");
}

TEST_F(WindowTest, ClearAllEmptiesTheBoardAndTheSelection) {
  ClickCell(0, 0);
  PressNumber(1);
  ClickCell(4, 4);
  PressNumber(2);
  ClickCell(2, 2);  // left highlighted
  std::vector<QString> clues;
  // Clear all must keep the puzzle, so the clue texts of the first row are compared afterwards,
  // hidden labels included.
  for (int c = 0; c < 5; ++c) clues.push_back(window->laClues[0][c]->text());
  Press(window->btClearAll);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(Text(r, c), "");
      EXPECT_TRUE(NormalLook(r, c));
    }
  for (int c = 0; c < 5; ++c) EXPECT_EQ(window->laClues[0][c]->text(), clues[c]);
  EXPECT_EQ(window->room.iSelRow, -1);
  EXPECT_EQ(window->room.iSelCol, -1);
  // The cell that was highlighted before Clear all must not receive this number.
  PressNumber(5);
  EXPECT_EQ(Text(2, 2), "");
  EXPECT_TRUE(window->btDone->isEnabled());
}

// The number buttons do not follow the board size: 5 and 6 are accepted as entries although a 4 x
// 4 solution uses only 1 to 4.
TEST_F(WindowTest, FiveAndSixCanBeWrittenInAFourByFourPuzzle) {
  New(4);
  ClickCell(0, 0);
  PressNumber(5);
  EXPECT_EQ(Text(0, 0), "5");
  ClickCell(3, 3);
  PressNumber(6);
  EXPECT_EQ(Text(3, 3), "6");
  EXPECT_TRUE(window->bt5->isVisible() && window->bt6->isEnabled());
}

}  // namespace
}  // namespace numcage::testing
