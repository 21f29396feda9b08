// "Done" and "Show" in the window.
#include "board.h"
#include "window_fixture.h"

namespace numcage::testing {
namespace {

class CheckTest : public WindowTest {
 protected:
  void ExpectVerdict(bool solved) {
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].title, "Numcage");
    EXPECT_EQ(shell.boxes[0].text, solved ? "You have successfully solved this Numcage puzzle!"
                                          : "Sorry. Your numbers are no valid solution of this Numcage puzzle !");
    EXPECT_FALSE(window->btDone->isEnabled());
    EXPECT_FALSE(window->btClearAll->isEnabled());
    EXPECT_EQ(window->btShow->isEnabled(), !solved);
    EXPECT_EQ(window->iSelRow, -1);
    EXPECT_EQ(window->iSelCol, -1);
  }
  // Puts a puzzle of our own on the board in place of the generated one.
  void LoadPuzzle(int n, const char* areas, const TResults& clues) {
    New(n);
    window->aAreas = ParseBoard(areas);
    window->aResults = clues;
  }
  void CheckFresh(const TIntTable& entered, bool solved) {
    shell.boxes.clear();
    Enter(entered);
    Press(window->btDone);
    ExpectVerdict(solved);
  }
};

TEST_F(CheckTest, GeneratedSolutionEnteredByHandSucceeds) {
  // The buttons change only once the box is closed.
  bool doneEnabledDuringBox = false;
  shell.onInform = [&] { doneEnabledDuringBox = window->btDone->isEnabled(); };
  CheckFresh(window->aSolution, true);
  EXPECT_TRUE(doneEnabledDuringBox);
}

TEST_F(CheckTest, FaultyBoardsFail) {
  struct Case {
    const char* name;
    std::function<void(TIntTable&, int n)> spoil;
  };
  const Case cases[] = {
      {"every cell empty", [](TIntTable& t, int n) { for (int r = 0; r < n; ++r) for (int c = 0; c < n; ++c) t[r][c] = 0; }},
      {"one cell empty", [](TIntTable& t, int) { t[2][3] = 0; }},
      {"a number above N", [](TIntTable& t, int) { t[4][4] = 6; }},
      {"a number twice in a row", [](TIntTable& t, int) { t[1][0] = t[1][1]; }},
      {"a number twice in a column", [](TIntTable& t, int) { t[0][2] = t[3][2]; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->mPuzzleNew->trigger();
    TIntTable entered = window->aSolution;
    c.spoil(entered, window->iSize);
    CheckFresh(entered, false);
  }
}

TEST_F(CheckTest, AnotherGridThatMeetsEveryRulePasses) {
  const TResults sums = {{'+', 3}, {'+', 7}, {'+', 3}, {'+', 7}, {'+', 7}, {'+', 3}, {'+', 7}, {'+', 3}};
  for (const char* grid : {"1 3 4 2 / 2 4 3 1 / 3 2 1 4 / 4 1 2 3", "2 4 3 1 / 1 3 4 2 / 4 1 2 3 / 3 2 1 4"}) {
    SCOPED_TRACE(grid);
    LoadPuzzle(4, "0 1 1 2 / 0 3 3 2 / 4 5 5 6 / 4 7 7 6", sums);
    CheckFresh(ParseBoard(grid), true);
  }
}

TEST_F(CheckTest, DivisionAndSubtractionPairsInEitherOrder) {
  struct Case {
    const char* name;
    TResult pair;
    const char* grid;
    bool solved;
  };
  // The pair is (0,0) (0,1); the other areas are the two rows' rest and
  // whole rows, as '+'.
  const Case cases[] = {
      {"2/ with 4 then 2", {'/', 2}, "4 2 1 3 / 2 1 3 4 / 1 3 4 2 / 3 4 2 1", true},
      {"2/ with 2 then 4", {'/', 2}, "2 4 1 3 / 4 1 3 2 / 1 3 2 4 / 3 2 4 1", true},
      {"2/ with 3 then 1", {'/', 2}, "3 1 2 4 / 1 2 4 3 / 2 4 3 1 / 4 3 1 2", false},
      {"1- with 3 then 4", {'-', 1}, "3 4 1 2 / 4 1 2 3 / 1 2 3 4 / 2 3 4 1", true},
      {"1- with 4 then 3", {'-', 1}, "4 3 1 2 / 3 1 2 4 / 1 2 4 3 / 2 4 3 1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TIntTable grid = ParseBoard(c.grid);
    LoadPuzzle(4, "0 0 1 1 / 2 2 2 2 / 3 3 3 3 / 4 4 4 4",
               {c.pair, {'+', grid[0][2] + grid[0][3]}, {'+', 10}, {'+', 10}, {'+', 10}});
    CheckFresh(grid, c.solved);
  }
}

TEST_F(CheckTest, AfterTheVerdictTheBoardIsFrozen) {
  ClickCell(0, 0);
  PressNumber(1);
  ClickCell(1, 1);  // highlighted when "Done" is pressed
  Press(window->btDone);
  ExpectVerdict(false);
  EXPECT_TRUE(Highlighted(1, 1)) << "the check repaints nothing";
  const QString before = Text(0, 0);
  ClickCell(2, 2);
  ClickCell(1, 1);
  PressNumber(5);
  Press(window->btClear);
  Press(window->btClearAll);
  Press(window->btDone);
  EXPECT_EQ(shell.boxes.size(), 1u) << "one check per puzzle";
  EXPECT_EQ(Text(0, 0), before);
  EXPECT_EQ(Text(1, 1), "");
  EXPECT_TRUE(Highlighted(1, 1));
  EXPECT_TRUE(NormalLook(2, 2));
  EXPECT_EQ(window->iSelRow, -1);
}

TEST_F(CheckTest, ShowRevealsTheSolutionInPlainLook) {
  New(4);
  const TIntTable outsideBefore = window->aSolution;
  ClickCell(0, 0);
  PressNumber(4);
  ClickCell(2, 1);
  Press(window->btDone);
  std::vector<QString> clues;
  for (int c = 0; c < 4; ++c) clues.push_back(window->laClues[0][c]->text());
  Press(window->btShow);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(Text(r, c), QString::number(window->aSolution[r][c]));
      EXPECT_TRUE(NormalLook(r, c));
    }
  for (int c = 0; c < 4; ++c) EXPECT_EQ(window->laClues[0][c]->text(), clues[c]);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(window->aSolution[r][5], outsideBefore[r][5]);
  EXPECT_FALSE(window->btShow->isEnabled());
  EXPECT_FALSE(window->btDone->isEnabled());
  EXPECT_FALSE(window->btClearAll->isEnabled());
  EXPECT_EQ(shell.boxes.size(), 1u) << "Show says nothing";
  ClickCell(3, 3);
  PressNumber(1);
  EXPECT_TRUE(NormalLook(3, 3));
  EXPECT_EQ(Text(3, 3), QString::number(window->aSolution[3][3]));
}

}  // namespace
}  // namespace numcage::testing
