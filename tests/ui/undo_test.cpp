// Undo and Redo in the Qt window: the buttons, their states, the keys, and
// the undone cell selected and focused.
#include <QApplication>

#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// Each test enters numbers through the fixture's clicks, undoes and redoes them, and compares cell
// text, button states, selection and focus with what the step should leave. The steps build on one
// another within a test, so their order matters. The window is made active first, because
// QApplication::focusWidget() is null while no window of the program is active.
class UndoTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // Both states must match exactly, so Can(false, false) holds only when neither button is
  // enabled.
  bool Can(bool undo, bool redo) const { return window->btUndo->isEnabled() == undo && window->btRedo->isEnabled() == redo; }
};

// Counts the focus a widget receives.
class FocusCount : public QObject {
 public:
  explicit FocusCount(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Adds 1 for a FocusIn and 0 otherwise; returning false lets the event go on to the widget.
    count += event->type() == QEvent::FocusIn;
    return false;
  }
  int count = 0;
};

TEST_F(UndoTest, TheButtonsUndoRedoAndAreEnabledOnlyWhenTheyCan) {
  EXPECT_TRUE(Can(false, false)) << "nothing to undo at first";
  ClickCell(1, 2);
  PressNumber(3);
  EXPECT_TRUE(Can(true, false));
  // Qt moves the focus along the Tab chain when a focused widget is disabled, so a stop on either
  // button would show here.
  const FocusCount redoFocus(window->btRedo), doneFocus(window->btDone);
  Press(window->btUndo);
  EXPECT_EQ(redoFocus.count + doneFocus.count, 0) << "the focus went to the cell without a stop on the way";
  EXPECT_EQ(Text(1, 2), "");
  EXPECT_TRUE(Highlighted(1, 2)) << "the undone cell is the highlighted selection";
  EXPECT_EQ(window->room.iSelRow, 1);
  EXPECT_TRUE(Can(false, true));
  EXPECT_EQ(QApplication::focusWidget(), window->laGrids[1][2]) << "Undo, disabled, hands its focus to the cell";
  Press(window->btRedo);
  EXPECT_EQ(Text(1, 2), "3");
  EXPECT_TRUE(Can(true, false));
  Press(window->btDone);
  EXPECT_TRUE(Can(false, false)) << "a judged board is frozen";
}

TEST_F(UndoTest, CtrlZCtrlYAndCtrlShiftZFromAnyControl) {
  ClickCell(0, 0);
  PressNumber(4);
  ClickCell(0, 1);
  PressNumber(5);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* first;
    const char* second;
  } steps[] = {
      {Qt::Key_Z, Qt::ControlModifier, "4", ""},
      {Qt::Key_Z, Qt::ControlModifier, "", ""},
      {Qt::Key_Y, Qt::ControlModifier, "4", ""},
      {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "4", "5"},
      {Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, "4", "5"},  // AltGr: someone else's
  };
  // With 4 then 5 entered, the rows undo the 5, undo the 4, redo the 4, redo the 5, then change
  // nothing.
  for (const auto& step : steps) {
    QTest::keyClick(window->bt1, step.key, step.modifiers);
    EXPECT_EQ(Text(0, 0), step.first);
    EXPECT_EQ(Text(0, 1), step.second);
  }
  // On the selected cell itself, Ctrl+Z moves the focus with the selection.
  window->laGrids[0][1]->setFocus();
  QTest::keyClick(window->laGrids[0][1], Qt::Key_Z, Qt::ControlModifier);
  // The first Ctrl+Z empties (0, 1) itself; this one takes back the 4, so the focus moves to (0,
  // 0).
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), window->laGrids[0][0]);
  EXPECT_TRUE(Highlighted(0, 0));
  EXPECT_FALSE(Highlighted(0, 1));
}

}  // namespace
}  // namespace numcage::testing
