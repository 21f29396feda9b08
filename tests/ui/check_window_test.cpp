// "Done" and "Show" in the window: the verdict as the window reads it from
// the cells' texts, and the phases. The rules themselves are the game
// suite's (check_test.cpp).
#include "window_fixture.h"

namespace numcage::testing {
namespace {

class CheckTest : public WindowTest {
 protected:
  void ExpectVerdict(bool solved) {
    ASSERT_EQ(shell.boxes.size(), 1u);
    EXPECT_EQ(shell.boxes[0].title, "Numcage");
    EXPECT_EQ(shell.boxes[0].text, solved ? kSolvedText : kNotSolvedText);
    EXPECT_FALSE(window->btDone->isEnabled());
    EXPECT_FALSE(window->btClearAll->isEnabled());
    EXPECT_EQ(window->btShow->isEnabled(), !solved);
    EXPECT_EQ(window->iSelRow, -1);
    EXPECT_EQ(window->iSelCol, -1);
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

// What only the window's texts can hold: empty cells and numbers above N.
TEST_F(CheckTest, TextsThatAreNoSolutionFail) {
  struct Case {
    const char* name;
    std::function<void(TIntTable&, int n)> spoil;
  };
  const Case cases[] = {
      {"every cell empty", [](TIntTable& t, int n) { for (int r = 0; r < n; ++r) for (int c = 0; c < n; ++c) t[r][c] = 0; }},
      {"one cell empty", [](TIntTable& t, int) { t[2][3] = 0; }},
      {"a number above N", [](TIntTable& t, int) { t[4][4] = 6; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->mPuzzleNew->trigger();
    TIntTable entered = window->aSolution;
    c.spoil(entered, window->iSize);
    CheckFresh(entered, false);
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
