// The board's keys, sent as real key events to whichever control has the
// focus, in every phase of play; and the double-click on a cell.
#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// What a key may change: the selection, the numbers, which cell looks
// highlighted, the phase, the focus and an open menu.
struct Board {
  // The position of the selected cell, copied from the room. It is held apart from the highlighted
  // list because writing a number drops the highlight but keeps the selection.
  int selRow = -1, selCol = -1;
  QStringList texts;
  QList<QPoint> highlighted;  // (column, row) of every black cell
  bool done = false, clearAll = false, show = false;
  QWidget* focus = nullptr;
  QWidget* popup = nullptr;
  // The defaulted comparison covers each member, so a key that changes anything beyond what a case
  // expects makes the boards unequal. A field added here is compared without further work, but
  // Look() has to fill it and the printer below has to show it.
  friend bool operator==(const Board&, const Board&) = default;
};

// GoogleTest prints both boards through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Board& b) {
  out << "selection " << b.selRow << "," << b.selCol << "; numbers " << b.texts.join('|').toStdString()
      << "; highlighted";
  // A point holds the column in x and the row in y, so y is printed first to match the
  // "row,column" order of the selection.
  for (QPoint p : b.highlighted) out << " " << p.y() << "," << p.x();
  return out << "; done " << b.done << " clear all " << b.clearAll << " show " << b.show << "; focus "
             << (b.focus ? b.focus->objectName().toStdString() : "none") << "; menu "
             << (b.popup ? b.popup->objectName().toStdString() : "none");
}

class KeyTest : public WindowTest {
 public:
  // The window has to be active before a test begins, because QApplication::focusWidget() gives
  // null while no window of the application is active. A failed assertion here keeps the test body
  // from running.
  void SetUp() override {
    WindowTest::SetUp();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // A test that stops at a failed assertion can leave its menu open, and an open popup would take
  // part in whatever runs next.
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  // Takes a snapshot of the board as it is now. Tests take one before a key, edit it into what
  // they expect, and compare it with one taken afterwards.
  Board Look() const {
    Board b;
    b.selRow = window->room.iSelRow;
    b.selCol = window->room.iSelCol;
    for (int r = 0; r < window->room.iSize; ++r)
      for (int c = 0; c < window->room.iSize; ++c) {
        // Texts are appended row by row, and TextIn() relies on that order to find a cell.
        b.texts << Text(r, c);
        if (window->shGrids[r][c]->brushColor() == clBlack) b.highlighted << QPoint(c, r);
      }
    b.done = window->btDone->isEnabled();
    b.clearAll = window->btClearAll->isEnabled();
    b.show = window->btShow->isEnabled();
    b.focus = QApplication::focusWidget();
    b.popup = QApplication::activePopupWidget();
    return b;
  }
  // Returns a reference so that a case can edit the expected number in place. The index uses the
  // window's present size, so the snapshot must come from a board of that size: with 5 columns,
  // cell (1,2) is 1 * 5 + 2 = 7.
  QString& TextIn(Board& b, int r, int c) const { return b.texts[r * window->room.iSize + c]; }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    // The key goes to the control that has the focus, as a typed key would; with no focus the
    // window itself receives it.
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window.get(), static_cast<Qt::Key>(key), modifiers);
  }
};

// Where each phase begins: cell (1,2) holds 5 and is selected and
// highlighted; then, for the later phases, "Done" is pressed, and "Show".
enum class Phase { kInPlay, kAfterVerdict, kAfterShow };

void Highlight(Board& b, int r, int c) {
  b.selRow = r;
  b.selCol = c;
  // The list is replaced, not extended, so a former cell that stays black shows up as a
  // difference.
  b.highlighted = {QPoint(c, r)};
}

// Runs each case in each phase with each control focused. The expectation is the board just before
// the key, edited by the case in play; after a verdict or Show the board must stay as it was, and
// only F10 still acts.
TEST_F(KeyTest, EveryKeyInEveryPhaseWithEveryControlFocused) {
  struct Case {
    const char* name;
    // Runs while the puzzle is still in play, before "Done" or "Show" is pressed for the later
    // phases.
    std::function<void(KeyTest&)> arrange;  // from cell (1,2) holding 5, highlighted
    int key;
    Qt::KeyboardModifiers modifiers;
    // Edits the snapshot taken before the key into the one expected after it, so anything the case
    // does not touch is expected to stay the same.
    std::function<void(KeyTest&, Board&)> inPlay;  // what the key changes in play
  };
  auto none = [](KeyTest&) {};
  auto unchanged = [](KeyTest&, Board&) {};
  auto writes = [](const char* text) {
    // The pointer is captured, not the characters, so the text must outlive the case; the string
    // literals passed below do. The selection is left alone, since a written cell stays selected
    // without its highlight.
    return [text](KeyTest& t, Board& b) {
      t.TextIn(b, 1, 2) = text;
      b.highlighted.clear();
    };
  };
  // The selected cell takes the focus, so that a screen reader reads it.
  auto movesTo = [](int r, int c) {
    return [r, c](KeyTest& t, Board& b) {
      Highlight(b, r, c);
      b.focus = t.window->laGrids[r][c];
    };
  };
  // Each case starts at cell (1,2), so Left expects (1,1) and Down expects (2,2). Clicking (1,2)
  // once more in the arrange step takes the selection away, which is how the cases with nothing
  // selected are set up. The corners (0,4) and (4,0) each serve two edges of the 5 x 5 board.
  const Case cases[] = {
      {"3 on the main row writes 3", none, Qt::Key_3, {}, writes("3")},
      {"1 on the keypad writes 1", none, Qt::Key_1, Qt::KeypadModifier, writes("1")},
      {"6 on the keypad writes 6", none, Qt::Key_6, Qt::KeypadModifier, writes("6")},
      {"Delete clears", none, Qt::Key_Delete, {}, writes("")},
      {"Backspace clears", none, Qt::Key_Backspace, {}, writes("")},
      {"Left moves to the left neighbour", none, Qt::Key_Left, {}, movesTo(1, 1)},
      {"Right moves to the right neighbour", none, Qt::Key_Right, {}, movesTo(1, 3)},
      {"Up moves to the cell above", none, Qt::Key_Up, {}, movesTo(0, 2)},
      {"Down moves to the cell below", none, Qt::Key_Down, {}, movesTo(2, 2)},
      {"an arrow from a written cell highlights the neighbour", [](KeyTest& t) { t.PressNumber(2); },
       Qt::Key_Down, {}, movesTo(2, 2)},
      {"an arrow with nothing selected takes the top-left cell",
       [](KeyTest& t) { t.ClickCell(1, 2); }, Qt::Key_Right, {}, movesTo(0, 0)},
      {"an arrow at the top edge does nothing",
       [](KeyTest& t) { t.ClickCell(0, 4); }, Qt::Key_Up, {}, unchanged},
      {"an arrow at the right edge does nothing",
       [](KeyTest& t) { t.ClickCell(0, 4); }, Qt::Key_Right, {}, unchanged},
      {"an arrow at the bottom edge does nothing",
       [](KeyTest& t) { t.ClickCell(4, 0); }, Qt::Key_Down, {}, unchanged},
      {"an arrow at the left edge does nothing",
       [](KeyTest& t) { t.ClickCell(4, 0); }, Qt::Key_Left, {}, unchanged},
      {"a digit with nothing selected writes nothing",
       [](KeyTest& t) { t.ClickCell(1, 2); }, Qt::Key_4, {}, unchanged},
      {"7 is no number of the board", none, Qt::Key_7, {}, unchanged},
      {"Shift+3, as the digit row of a French keyboard gives it, writes 3", none, Qt::Key_3,
       Qt::ShiftModifier, writes("3")},
      {"Ctrl+3 is not a digit for the board", none, Qt::Key_3, Qt::ControlModifier, unchanged},
      {"Alt+3 is not a digit for the board", none, Qt::Key_3, Qt::AltModifier, unchanged},
      {"Ctrl+Shift+3 is not a digit for the board", none, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier,
       unchanged},
      {"F10 opens the Puzzle menu on New", none, Qt::Key_F10, {},
       [](KeyTest& t, Board& b) { b.popup = t.window->mPuzzle; }},
  };
  // Besides the buttons, the list holds the two text boxes, the cell that is selected at the start
  // and one that is not, so a key has to reach the board from all these kinds of control.
  const QList<QWidget*> controls = {window->btDone,  window->bt1,        window->bt2,    window->bt3,
                                    window->bt4,     window->bt5,        window->bt6,    window->btClear,
                                    window->btClearAll, window->btShow,  window->edRules, window->edHelp,
                                    window->laGrids[1][2], window->laGrids[3][3]};
  for (Phase phase : {Phase::kInPlay, Phase::kAfterVerdict, Phase::kAfterShow})
    for (const Case& c : cases)
      for (QWidget* control : controls) {
        // A new puzzle undoes what the previous round wrote, checked or showed. Writing 5 then
        // drops the highlight, so the second click on the cell is needed to bring it back.
        window->mPuzzleNew->trigger();
        ClickCell(1, 2);
        PressNumber(5);
        ClickCell(1, 2);
        c.arrange(*this);
        // "Show" becomes available only after a failed check, so the last phase goes through
        // "Done" as well. A board with so few numbers fails that check.
        if (phase != Phase::kInPlay) Press(window->btDone);
        if (phase == Phase::kAfterShow) Press(window->btShow);
        // Whether a control is enabled depends on the phase, so this can be asked only after the
        // buttons above have been pressed.
        if (!control->isEnabled()) continue;  // a disabled control takes no focus
        control->setFocus();
        SCOPED_TRACE(::testing::Message() << c.name << ", phase " << static_cast<int>(phase) << ", focus on "
                                          << control->objectName().toStdString());
        // Key() sends to whatever has the focus, so without this check a round could pass while
        // testing another control.
        ASSERT_TRUE(control->hasFocus());
        // Taken after the focus is set and before the key is sent, so that only the key's own
        // effect can differ.
        Board expected = Look();
        if (phase == Phase::kInPlay) c.inPlay(*this, expected);
        else if (c.key == Qt::Key_F10) expected.popup = window->mPuzzle;
        Key(c.key, c.modifiers);
        const Board after = Look();
        EXPECT_EQ(after, expected);
        // The menu has to be closed before the next round, or it would still be open in that
        // round's first snapshot.
        if (after.popup) {
          EXPECT_EQ(window->mPuzzle->activeAction(), window->mPuzzleNew);
          after.popup->close();
        }
      }
}

TEST_F(KeyTest, KeysWhileAMenuOrAMessageBoxIsOpenLeaveTheBoardAlone) {
  ClickCell(2, 2);
  const Board before = Look();
  // Any of these keys would alter the board if it got through: 3 writes, Delete clears, Down and
  // Left move the selection. The receiver is named outright, because Key() would follow the focus.
  auto pressBoardKeys = [&](QWidget* receiver) {
    for (int key : {Qt::Key_3, Qt::Key_Delete, Qt::Key_Down, Qt::Key_Left})
      QTest::keyClick(receiver, static_cast<Qt::Key>(key));
  };

  window->mOptions->popup(window->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->mOptions));
  pressBoardKeys(window->mOptions);
  pressBoardKeys(window->bt1);  // as if the window had kept the focus
  Board now = Look();
  EXPECT_EQ(now.popup, window->mOptions);
  // An open menu and a moved focus are expected here, so both are levelled before the comparison;
  // selection, numbers, highlight and buttons must still match.
  now.popup = nullptr;
  now.focus = before.focus;
  EXPECT_EQ(now, before);
  window->mOptions->close();

  QMessageBox box(QMessageBox::Information, "Numcage", "a box", QMessageBox::Ok, window.get());
  // The box is shown with show() and not exec(), so no nested event loop starts and the test can
  // go on sending keys while the box blocks the window.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  ASSERT_EQ(QApplication::activeModalWidget(), &box);
  pressBoardKeys(&box);
  pressBoardKeys(window->bt1);
  now = Look();
  now.focus = before.focus;
  EXPECT_EQ(now, before);
  // Return closes the box.
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
}

TEST_F(KeyTest, EscapeFromAMenuGivesTheKeysBackToTheBoard) {
  QWidget* before = window->bt3;
  ClickCell(1, 1);
  before->setFocus();
  // The offscreen platform leaves a closed popup the active window, where a
  // desktop gives the activation back to the main window: do that.
  auto escape = [&](QMenu* menu) {
    QTest::keyClick(menu, Qt::Key_Escape);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window.get());
  };
  Key(Qt::Key_F10);
  ASSERT_EQ(QApplication::activePopupWidget(), window->mPuzzle);
  escape(window->mPuzzle);
  EXPECT_EQ(window->menuBar()->activeAction(), nullptr) << "the bar still shows a highlight";
  EXPECT_EQ(QApplication::focusWidget(), before);
  // The selection starts at (1,1), so Down leads to (2,1) and the focus leaves the button for that
  // cell's label.
  Key(Qt::Key_Down);
  EXPECT_EQ(window->room.iSelRow, 2);
  before = window->laGrids[2][1];
  EXPECT_EQ(QApplication::focusWidget(), before);
  // A menu bar that had kept the keyboard would open its current menu on Return.
  Key(Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Return opened a menu again";
  // Right in a menu goes along the bar; Escape there gives the keys back
  // all the same.
  Key(Qt::Key_F10);
  QTest::keyClick(window->mPuzzle, Qt::Key_Right);
  ASSERT_EQ(QApplication::activePopupWidget(), window->mOptions);
  escape(window->mOptions);
  EXPECT_EQ(window->menuBar()->activeAction(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), before);
  Key(Qt::Key_Up);
  EXPECT_EQ(window->room.iSelRow, 1);
}

// Keys typed ahead of Exit or of a close request, still queued when the
// window closes: none acts, no menu opens, and the event loop ends.
TEST_F(KeyTest, KeysQueuedBehindACloseDoNothing) {
  for (const CloseRoute& route : CloseRoutes()) {
    SCOPED_TRACE(route.name);
    Open(kFixedSeed);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ClickCell(1, 1);
    window->btDone->setFocus();
    // The timer fires once ExecUntilQuit() runs the event loop, so the close happens inside the
    // loop and the keys follow in the same callback. Capturing by reference works because the loop
    // runs within this pass of the for statement.
    QTimer::singleShot(0, window.get(), [&] {
      route.close(*window);
      for (int key : {Qt::Key_F10, Qt::Key_4, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(window->btDone, static_cast<Qt::Key>(key));
    });
    EXPECT_EQ(ExecUntilQuit(), 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Each key would leave its own trace: 4 a number in (1,1), Down a selection in row 2, F10 a
    // popup, and Space on the focused "Done" a message box.
    EXPECT_EQ(Text(1, 1), "");
    EXPECT_EQ(window->room.iSelRow, 1);
    EXPECT_TRUE(shell.boxes.empty()) << "Space pressed Done";
  }
}

TEST_F(WindowTest, TabOrderStaysAndSpacePressesTheFocusedButton) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->btDone->setFocus();
  // The walk starts at "Done" and ends there, which closes the ring. Undo and Redo are missing
  // because they are disabled until there is a step, and Tab passes over disabled controls.
  const QList<QWidget*> order = {window->bt1, window->bt2, window->bt3, window->bt4, window->bt5,
                                 window->bt6, window->btClear, window->btClearAll, window->btNotes,
                                 window->btDone};
  for (QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  QTest::keyClick(window->btDone, Qt::Key_Space);
  // The size is asserted first because the next line reads element 0.
  ASSERT_EQ(shell.boxes.size(), 1u);
  EXPECT_EQ(shell.boxes[0].text, kNotSolvedText);
}

TEST_F(WindowTest, ADoubleClickOnACellSelectsItOnce) {
  // What the X platform delivers for a double-click: press, release, then a
  // double-click event in place of the second press, and its release.
  QWidget* cell = window->laGrids[2][3];
  // The middle of the 60 x 40 label.
  const QPoint inside(30, 20);
  QTest::mouseClick(cell, Qt::LeftButton, {}, inside);
  QTest::mouseDClick(cell, Qt::LeftButton, {}, inside);
  QTest::mouseRelease(cell, Qt::LeftButton, {}, inside);
  // A click on a highlighted cell takes its selection away, so counting the double-click as a
  // second click would leave nothing selected here.
  EXPECT_EQ(window->room.iSelRow, 2);
  EXPECT_EQ(window->room.iSelCol, 3);
  EXPECT_TRUE(Highlighted(2, 3));
  PressNumber(4);
  EXPECT_EQ(Text(2, 3), "4");
  // The next single click still counts: the double-click left nothing behind.
  ClickCell(2, 3);
  EXPECT_TRUE(Highlighted(2, 3));
}

}  // namespace
}  // namespace numcage::testing
