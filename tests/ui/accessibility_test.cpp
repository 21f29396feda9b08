// What assistive technology reads from the window, through Qt's
// accessibility interfaces.
#include <QAccessible>
#include <QPlainTextEdit>

#include "window_fixture.h"

namespace numcage::testing {
namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString ClueOfArea(const TfNumcage& w, int r, int c) {
  const TResult& res = w.aResults[static_cast<std::size_t>(w.aAreas[r][c])];
  return QString::number(res.Value) + QChar(res.Operation);
}

TEST_F(WindowTest, CellsNameTheirPlaceAndAreaAndTellTheirNumber) {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
      QAccessibleInterface* cell = Of(window->laGrids[r][c]);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->text(QAccessible::Name),
                QString("Row %1, column %2, area %3").arg(r + 1).arg(c + 1).arg(ClueOfArea(*window, r, c)));
      EXPECT_EQ(cell->text(QAccessible::Value), "empty");
      EXPECT_FALSE(cell->state().selected);
      EXPECT_FALSE(cell->state().invisible);
    }
  ClickCell(1, 2);
  PressNumber(4);
  EXPECT_EQ(Of(window->laGrids[1][2])->text(QAccessible::Value), "4");
  EXPECT_EQ(Of(window->laGrids[1][2])->text(QAccessible::Description), "4");
  Press(window->btClear);
  EXPECT_EQ(Of(window->laGrids[1][2])->text(QAccessible::Value), "empty");
  Press(window->btDone);
  Press(window->btShow);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(Of(window->laGrids[r][c])->text(QAccessible::Value), QString::number(window->aSolution[r][c]));
  New(6);
  EXPECT_EQ(Of(window->laGrids[5][5])->text(QAccessible::Name),
            QString("Row 6, column 6, area %1").arg(ClueOfArea(*window, 5, 5)));
  EXPECT_EQ(Of(window->laGrids[5][5])->text(QAccessible::Value), "empty");
}

TEST_F(WindowTest, TheSelectedCellSaysSoAndPressSelects) {
  QAccessibleInterface* a = Of(window->laGrids[0][1]);
  QAccessibleInterface* b = Of(window->laGrids[3][3]);
  ASSERT_TRUE(a->actionInterface());
  EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window->iSelRow, 0);
  EXPECT_EQ(window->iSelCol, 1);
  EXPECT_TRUE(a->state().selected);
  ClickCell(3, 3);
  EXPECT_FALSE(a->state().selected);
  EXPECT_TRUE(b->state().selected);
  PressNumber(2);  // written, not highlighted, still the selection
  EXPECT_TRUE(b->state().selected);
  ClickCell(3, 3);
  ClickCell(3, 3);  // highlighted again, then deselected
  EXPECT_FALSE(b->state().selected);
  ClickCell(2, 2);
  Press(window->btClearAll);
  EXPECT_FALSE(Of(window->laGrids[2][2])->state().selected);
}

TEST_F(WindowTest, HiddenCellsAreNotExposed) {
  QAccessibleInterface* outside = Of(window->laGrids[5][5]);
  EXPECT_TRUE(outside->state().invisible);
  QAccessibleInterface* area = Of(client());
  bool listed = false, insideListed = false;
  for (int i = 0; i < area->childCount(); ++i) {
    QObject* o = area->child(i)->object();
    listed = listed || o == window->laGrids[5][5] || o == window->laGrids[0][5];
    insideListed = insideListed || o == window->laGrids[4][4];
  }
  EXPECT_FALSE(listed);
  EXPECT_TRUE(insideListed);
}

TEST_F(WindowTest, ButtonsAndTextBoxesAreNamedByTheirTexts) {
  for (QPushButton* b : {window->btDone, window->btShow, window->bt1, window->bt6, window->btClear, window->btClearAll})
    EXPECT_EQ(Of(b)->text(QAccessible::Name), b->text());
  for (QPlainTextEdit* memo : {window->edRules, window->edHelp})
    EXPECT_EQ(Of(memo)->text(QAccessible::Name), memo->toPlainText());
}

}  // namespace
}  // namespace numcage::testing
