// "Done" and "Show" in the window: the verdict as the window reads it from
// the cells' texts, and the phases. The rules themselves are the game
// suite's (check_test.cpp).
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>

#include "tests/ui/window_fixture.h"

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
    EXPECT_EQ(window->room.iSelRow, -1);
    EXPECT_EQ(window->room.iSelCol, -1);
  }
  void CheckFresh(const IntTable& entered, bool solved) {
    shell.boxes.clear();
    Enter(entered);
    Press(window->btDone);
    ExpectVerdict(solved);
  }
};

TEST_F(CheckTest, GeneratedSolutionEnteredByHandSucceeds) {
  // The board is frozen before the box opens, and Show waits for it to close.
  bool doneEnabledDuringBox = true, clearAllEnabledDuringBox = true, showEnabledDuringBox = true;
  shell.onInform = [&] {
    doneEnabledDuringBox = window->btDone->isEnabled();
    clearAllEnabledDuringBox = window->btClearAll->isEnabled();
    showEnabledDuringBox = window->btShow->isEnabled();
  };
  CheckFresh(window->room.aSolution, true);
  EXPECT_FALSE(doneEnabledDuringBox);
  EXPECT_FALSE(clearAllEnabledDuringBox);
  EXPECT_FALSE(showEnabledDuringBox);
}

// While the verdict box is open, presses through the accessibility bus reach
// the window behind it as no click can: none may act, and none may check
// the puzzle again.
TEST_F(CheckTest, PressActionsBehindTheVerdictBoxDoNothing) {
  auto press = [](QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_TRUE(a && a->actionInterface()) << w->objectName().toStdString();
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  };
  ClickCell(2, 2);
  PressNumber(3);
  const QString before = Text(1, 1);
  shell.onInform = [&] {
    if (shell.boxes.size() > 1) return;
    QMessageBox box(QMessageBox::Information, "Numcage", "the verdict", QMessageBox::Ok, window.get());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    for (QWidget* w : std::initializer_list<QWidget*>{window->laGrids[1][1], window->bt5, window->btClear,
                                                      window->btDone, window->btShow})
      press(w);
    // A button's press action releases it a moment later, and only then clicks.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->bt5->isDown() && !window->btClear->isDown(); }));
    box.close();
  };
  Press(window->btDone);
  EXPECT_EQ(shell.boxes.size(), 1u) << "one check of one puzzle";
  EXPECT_EQ(window->room.iSelRow, -1);
  EXPECT_EQ(Text(1, 1), before);
  EXPECT_EQ(Text(2, 2), "3");
  EXPECT_FALSE(Highlighted(1, 1));
  EXPECT_TRUE(window->btShow->isEnabled()) << "the verdict was wrong";
  EXPECT_EQ(Text(0, 0), "") << "Show was not pressed";
}

TEST_F(CheckTest, AfterAWrongVerdictTheFocusIsOnShowAndSpaceReveals) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->btDone->setFocus();
  QTest::keyClick(window->btDone, Qt::Key_Space);
  ASSERT_EQ(shell.boxes.size(), 1u);
  ASSERT_EQ(shell.boxes[0].text, kNotSolvedText);
  EXPECT_EQ(QApplication::focusWidget(), window->btShow);
  EXPECT_EQ(window->btShow->focusPolicy(), Qt::ClickFocus) << "Show stays out of the Tab order";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Text(0, 0), QString::number(window->room.aSolution[0][0]));
  EXPECT_FALSE(window->btShow->isEnabled());
}

// What only the window's texts can hold: empty cells and numbers above N.
// On a judged board a click still gives a cell the focus; Tab and Shift+Tab
// from it go on to the first and last enabled buttons, as Done and Clear
// all are not.
TEST_F(CheckTest, TabFromACellOfAJudgedBoardReachesAnEnabledButton) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  Press(window->btDone);
  ASSERT_FALSE(window->btDone->isEnabled());
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QWidget* lands;
  } steps[] = {{Qt::Key_Tab, Qt::NoModifier, window->bt1}, {Qt::Key_Backtab, Qt::ShiftModifier, window->btNotes}};
  for (const auto& step : steps) {
    ClickCell(2, 3);
    window->laGrids[2][3]->setFocus();
    QTest::keyClick(window->laGrids[2][3], step.key, step.modifiers);
    EXPECT_EQ(QApplication::focusWidget(), step.lands) << QApplication::focusWidget()->objectName().toStdString();
  }
}

TEST_F(CheckTest, TextsThatAreNoSolutionFail) {
  struct Case {
    const char* name;
    std::function<void(IntTable&, int n)> spoil;
  };
  const Case cases[] = {
      {"every cell empty", [](IntTable& t, int n) { for (int r = 0; r < n; ++r) for (int c = 0; c < n; ++c) t[r][c] = 0; }},
      {"one cell empty", [](IntTable& t, int) { t[2][3] = 0; }},
      {"a number above N", [](IntTable& t, int) { t[4][4] = 6; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->mPuzzleNew->trigger();
    IntTable entered = window->room.aSolution;
    c.spoil(entered, window->room.iSize);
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
  EXPECT_EQ(window->room.iSelRow, -1);
}

TEST_F(CheckTest, ShowRevealsTheSolutionInPlainLook) {
  New(4);
  const IntTable outsideBefore = window->room.aSolution;
  ClickCell(0, 0);
  PressNumber(4);
  ClickCell(2, 1);
  Press(window->btDone);
  std::vector<QString> clues;
  for (int c = 0; c < 4; ++c) clues.push_back(window->laClues[0][c]->text());
  Press(window->btShow);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(Text(r, c), QString::number(window->room.aSolution[r][c]));
      EXPECT_TRUE(NormalLook(r, c));
    }
  for (int c = 0; c < 4; ++c) EXPECT_EQ(window->laClues[0][c]->text(), clues[c]);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(window->room.aSolution[r][5], outsideBefore[r][5]);
  EXPECT_FALSE(window->btShow->isEnabled());
  EXPECT_FALSE(window->btDone->isEnabled());
  EXPECT_FALSE(window->btClearAll->isEnabled());
  EXPECT_EQ(shell.boxes.size(), 1u) << "Show says nothing";
  ClickCell(3, 3);
  PressNumber(1);
  EXPECT_TRUE(NormalLook(3, 3));
  EXPECT_EQ(Text(3, 3), QString::number(window->room.aSolution[3][3]));
}

}  // namespace
}  // namespace numcage::testing
