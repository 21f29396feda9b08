// Notes in the Qt window: the button and N by real events, the notes drawn
// in their places, and the cells' names.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMessageBox>
#include <algorithm>

#include "front/layout.h"
#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

class NotesTest : public WindowTest {
 protected:
  // The cell's shape as drawn, at the window's scale.
  QImage CellShot(int r, int c) const { return window->shGrids[r][c]->grab().toImage(); }
  // How many pixels of `box` (cell coordinates) differ between two shots,
  // and the lightest of them in `after`.
  static int Changed(const QImage& before, const QImage& after, const layout::Box& box, int* lightest = nullptr) {
    const qreal s = after.devicePixelRatio();
    int count = 0;
    for (int y = qRound(box.top * s); y < qRound((box.top + box.height) * s); ++y)
      for (int x = qRound(box.left * s); x < qRound((box.left + box.width) * s); ++x) {
        if (before.pixel(x, y) == after.pixel(x, y)) continue;
        ++count;
        if (lightest) *lightest = std::max(*lightest, qGray(after.pixel(x, y)));
      }
    return count;
  }
};

TEST_F(NotesTest, TheButtonAndNSetTheModeAndTheButtonShowsIt) {
  ASSERT_TRUE(window->btNotes->isCheckable());
  EXPECT_FALSE(window->btNotes->isChecked());
  Press(window->btNotes);
  EXPECT_TRUE(window->room.bNotes);
  EXPECT_TRUE(window->btNotes->isChecked());
  ClickCell(1, 1);
  QTest::keyClick(window->laGrids[1][1], Qt::Key_N);
  EXPECT_FALSE(window->room.bNotes);
  EXPECT_FALSE(window->btNotes->isChecked());
  QTest::keyClick(window->laGrids[1][1], Qt::Key_N, Qt::ShiftModifier);
  EXPECT_TRUE(window->room.bNotes) << "a capital N";
  // An assistive tool's "toggle" toggles the button without a click.
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window->btNotes);
  ASSERT_TRUE(button && button->actionInterface());
  button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_FALSE(window->room.bNotes);
  EXPECT_FALSE(window->btNotes->isChecked());
  // Behind a box the mode stays, and so does the button.
  QMessageBox box(QMessageBox::Information, "Numcage", "a box", QMessageBox::Ok, window.get());
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  box.close();
  EXPECT_FALSE(window->room.bNotes);
  EXPECT_FALSE(window->btNotes->isChecked());
  // New turns it off.
  Press(window->btNotes);
  window->mPuzzleNew->trigger();
  EXPECT_FALSE(window->btNotes->isChecked());
  // Notes is the last Tab stop: Shift+Tab from a cell goes to it.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ClickCell(2, 2);
  ASSERT_EQ(QApplication::focusWidget(), window->laGrids[2][2]);
  QTest::keyClick(window->laGrids[2][2], Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), window->btNotes);
  QTest::keyClick(window->btNotes, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window->btDone) << "and Tab from it goes round to Done";
  // It stays enabled on a judged board.
  Press(window->btDone);
  EXPECT_TRUE(window->btNotes->isEnabled());
}

// Each note at its own place, in the cell's ink, clear of the clue and the
// area borders' bands; a cell whose notes are all gone looks as before.
TEST_F(NotesTest, NotesAreDrawnInTheirPlacesAndNameTheCell) {
  window->mOptionsBorders->trigger();
  ASSERT_FALSE(window->room.clues[0][0].empty());
  const QImage before = CellShot(0, 0);
  ClickCell(0, 0);
  const QImage selected = CellShot(0, 0);
  Press(window->btNotes);
  PressNumber(2);
  PressNumber(5);
  const QImage noted = CellShot(0, 0);
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    int lightest = 0;
    const int changed = Changed(selected, noted, layout::NoteBox(k), &lightest);
    if (k == 2 || k == 5) {
      EXPECT_GT(changed, 5);
      EXPECT_GT(lightest, 200) << "drawn white on the selected black cell";
    } else {
      EXPECT_EQ(changed, 0);
    }
  }
  // Outside the notes' boxes (the clue, the bands) nothing changed.
  const qreal s = noted.devicePixelRatio();
  const QRect notes = QRectF(layout::kNotesLeft * s, layout::kNotesTop * s, 3 * layout::kNoteSize * s,
                             2 * layout::kNoteSize * s).toRect();
  for (int y = 0; y < noted.height(); ++y)
    for (int x = 0; x < noted.width(); ++x)
      if (!notes.contains(x, y)) {
        ASSERT_EQ(noted.pixel(x, y), selected.pixel(x, y)) << x << "," << y;
      }
  EXPECT_EQ(window->laGrids[0][0]->accessibleName(), ToQString(window->room.names[0][0] + ", notes 2 5"));
  // A number hides the notes; cleared, the cell is as it was.
  Press(window->btNotes);
  PressNumber(4);
  EXPECT_EQ(window->shGrids[0][0]->notes(), 0u);
  EXPECT_EQ(window->laGrids[0][0]->accessibleName(), ToQString(window->room.names[0][0]));
  Press(window->btClear);
  EXPECT_EQ(CellShot(0, 0), before);
}

}  // namespace
}  // namespace numcage::testing
