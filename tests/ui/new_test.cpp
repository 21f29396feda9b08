// Start-up and the New command.
#include <set>

#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// What every New must leave on the board, whatever came before.
void ExpectFreshBoard(const TfNumcage& w) {
  const int n = w.room.iSize;
  // Area numbers met so far. The loops go over all 36 cells, so cells outside the current size are
  // checked to be hidden as well.
  std::set<int> clued;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
      const bool onBoard = r < n && c < n;
      EXPECT_EQ(w.shGrids[r][c]->isVisible(), onBoard);
      EXPECT_EQ(w.laGrids[r][c]->isVisible(), onBoard);
      TLabel* clue = w.laClues[r][c];
      if (!onBoard) {
        EXPECT_FALSE(clue->isVisible());
        continue;
      }
      const int k = w.room.aAreas[r][c];
      EXPECT_EQ(w.room.aColours[r][c], AreaColours[static_cast<std::size_t>(k)]);
      EXPECT_EQ(w.shGrids[r][c]->brushColor(), w.room.aColours[r][c]);
      EXPECT_EQ(w.laGrids[r][c]->text(), "");
      EXPECT_EQ(w.laGrids[r][c]->fontColor(), clBlack);
      EXPECT_EQ(clue->fontColor(), clBlack);
      // The first cell of an area in row-major order shows its clue.
      const bool first = clued.insert(k).second;
      // insert() reports true only the first time a number is added. If area 2 covers (0,1) and
      // (1,1), its clue must show at (0,1) and be hidden at (1,1).
      EXPECT_EQ(clue->isVisible(), first);
      if (first) {
        const TResult& res = w.room.aResults[static_cast<std::size_t>(k)];
        // A value of 12 with the operation '+' reads "12+".
        EXPECT_EQ(clue->text(), QString::number(res.Value) + QChar(res.Operation));
        EXPECT_EQ(clue->size(), clue->sizeHint());
      }
    }
  EXPECT_TRUE(w.btDone->isEnabled());
  EXPECT_TRUE(w.btClearAll->isEnabled());
  EXPECT_FALSE(w.btShow->isEnabled());
  EXPECT_EQ(w.room.iSelRow, -1);
  EXPECT_EQ(w.room.iSelCol, -1);
}

TEST_F(WindowTest, StartsWithAFiveByFivePuzzleInPlay) {
  EXPECT_EQ(window->room.iNextSize, 5);
  EXPECT_EQ(window->room.iSize, 5);
  EXPECT_TRUE(window->mOptionsSize5->isChecked());
  ExpectFreshBoard(*window);
  for (QPushButton* b : {window->bt1, window->bt6, window->btClear}) EXPECT_TRUE(b->isEnabled() && b->isVisible());
}

TEST_F(WindowTest, SameSeedGivesTheSamePuzzle) {
  const IntTable areas = window->room.aAreas;
  const TResults results = window->room.aResults;
  // A second window on the same shell, with its own room; only the seed ties it to the first.
  TfNumcage twin(shell, [] { return kFixedSeed; });
  EXPECT_EQ(twin.room.aAreas, areas);
  EXPECT_EQ(twin.room.aResults, results);
}

TEST_F(WindowTest, NewReplacesThePuzzleFromAnyPhase) {
  ClickCell(0, 0);
  PressNumber(3);
  ClickCell(1, 1);  // highlighted when New runs
  ASSERT_TRUE(Highlighted(1, 1));
  window->mPuzzleNew->trigger();
  ExpectFreshBoard(*window);
  EXPECT_FALSE(Highlighted(1, 1));
  // A selection that outlived New would put the 2 into (1,1).
  PressNumber(2);  // nothing selected any more
  EXPECT_EQ(Text(1, 1), "");

  // Show is enabled only after a failed check, so Done has to come first. The second New then
  // starts from a revealed board.
  Press(window->btDone);  // fails: the board is empty
  Press(window->btShow);
  window->mPuzzleNew->trigger();
  ExpectFreshBoard(*window);
}

TEST_F(WindowTest, EveryCellOfALaterPuzzleStartsFresh) {
  // Over several puzzles, clue labels that showed a clue before are hidden
  // again wherever the new areas do not start.
  for (int i = 0; i < 8; ++i) {
    // Runs through sizes 4, 5, 6, 4, 5, 6, 4, 5, so boards both grow and shrink between puzzles.
    New(4 + i % 3);
    ExpectFreshBoard(*window);
  }
}

TEST_F(WindowTest, SmallerPuzzleHidesTheOuterCellsAndKeepsTheirValues) {
  New(6);
  const TfNumcage& w = *window;
  // Copies, because w refers to the live window and New(4) writes into the same tables.
  const IntTable solution = w.room.aSolution, areas = w.room.aAreas;
  const Table<TColor> colours = w.room.aColours;
  std::vector<QString> clueTexts;
  // Column 5 lies outside a 4 x 4 board in every row, so New(4) must leave these texts alone.
  for (int r = 0; r < 6; ++r) clueTexts.push_back(w.laClues[r][5]->text());
  New(4);
  ExpectFreshBoard(w);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c)
      if (r >= 4 || c >= 4) {
        EXPECT_EQ(w.room.aSolution[r][c], solution[r][c]);
        EXPECT_EQ(w.room.aAreas[r][c], areas[r][c]);
        EXPECT_EQ(w.room.aColours[r][c], colours[r][c]);
        EXPECT_FALSE(w.laClues[r][c]->isVisible());
      }
  for (int r = 0; r < 6; ++r) EXPECT_EQ(w.laClues[r][5]->text(), clueTexts[r]);
  // Back at 6, the values kept in the outer cells must all give way to the new puzzle.
  New(6);
  ExpectFreshBoard(w);
}

}  // namespace
}  // namespace numcage::testing
