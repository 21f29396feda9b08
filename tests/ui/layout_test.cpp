// The window's fixed layout, control by control.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "front/texts.h"
#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

struct Control {
  QString name;
  // Relative to the client area, which the test requires to be the parent of each control.
  QRect geometry;
  QString text;  // of a label or button
  int fontPixels;
  bool bold;
  bool visible;
};

// Gives the table the layout test compares with. Entries with {} as text have a null string, which
// tells the test to skip the text comparison; that suits the two text boxes.
std::vector<Control> ExpectedControls() {
  std::vector<Control> controls = {
      {"StaticText1", {317, 6, 406, 30}, "Logic game: Numcage.", 20, true, true},
      {"edRules", {8, 51, 1025, 150}, {}, 17, false, true},
      {"edHelp", {400, 224, 633, 176}, {}, 17, false, true},
      {"btShow", {939, 553, 94, 31}, "Show", 17, false, true},
      {"btDone", {939, 512, 94, 31}, "Done", 17, false, true},
      {"btClear", {688, 419, 94, 31}, "Clear", 17, false, true},
      {"btClearAll", {939, 419, 94, 31}, "Clear all", 17, false, true},
      {"btNotes", {400, 460, 94, 31}, "Notes", 17, false, true},
      {"btUndo", {502, 460, 94, 31}, "Undo", 17, false, true},
      {"btRedo", {604, 460, 94, 31}, "Redo", 17, false, true},
      {"laResult", {400, 567, 35, 17}, "Result", 13, false, false},
  };
  // The number buttons are 31 wide and start 48 apart, leaving gaps of 17: bt1 starts at 400 and
  // bt6 at 640. bt6 ends at 671, so "Clear" at 688 follows with the same gap.
  for (int k = 1; k <= 6; ++k)
    controls.push_back({"bt" + QString::number(k), {400 + 48 * (k - 1), 419, 31, 31}, QString::number(k), 17, false, true});
  return controls;
}

TEST_F(WindowTest, EveryControlStandsWhereTheLayoutSays) {
  for (const Control& want : ExpectedControls()) {
    SCOPED_TRACE(want.name.toStdString());
    // Controls are found by object name, so renaming one in the window breaks this lookup even if
    // its place is unchanged.
    auto* w = window->findChild<QWidget*>(want.name);
    ASSERT_NE(w, nullptr);
    // Geometry is measured from the parent, so the positions in the table hold only with this
    // parent.
    EXPECT_EQ(w->parentWidget(), client());
    EXPECT_EQ(w->geometry(), want.geometry);
    EXPECT_EQ(w->font().pixelSize(), want.fontPixels);
    EXPECT_EQ(w->font().bold(), want.bold);
    EXPECT_EQ(w->isVisible(), want.visible);
    // "Show" waits for a failed check, Undo and Redo for a step; everything
    // else starts enabled.
    EXPECT_EQ(w->isEnabled(), want.name != "btShow" && want.name != "btUndo" && want.name != "btRedo");
    if (!want.text.isNull()) {
      // Read as a property because labels and buttons share no base class with a text() method.
      EXPECT_EQ(w->property("text").toString(), want.text);
    }
  }
  // Covers the full 6 x 6 set of cells although the window starts at size 5, so the cells outside
  // the smaller board must exist and have their places as well.
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      const QString rc = QString::number(r) + QString::number(c);
      SCOPED_TRACE(rc.toStdString());
      auto* shape = window->findChild<TShape*>("shGrid" + rc);
      auto* text = window->findChild<TStaticText*>("laGrid" + rc);
      ASSERT_TRUE(shape && text);
      EXPECT_EQ(shape, window->shGrids[r][c]);
      EXPECT_EQ(text, window->laGrids[r][c]);
      // Cells are 60 apart from (8, 224), so cell (2,3) stands at (188, 344).
      EXPECT_EQ(shape->geometry(), QRect(8 + 60 * c, 224 + 60 * r, 60, 60));
      // The text is 40 high and starts 10 below the top of its 60 high cell, which leaves 10 at
      // the bottom and centres it.
      EXPECT_EQ(text->geometry(), QRect(8 + 60 * c, 234 + 60 * r, 60, 40));
      EXPECT_EQ(text->font().pixelSize(), 25);
      EXPECT_TRUE(text->font().bold());
      EXPECT_TRUE(text->alignment() & Qt::AlignHCenter);
      // The label lies over the shape, so filling its own background would hide the cell's colour.
      EXPECT_FALSE(text->autoFillBackground());
      TLabel* clue = window->laClues[r][c];
      EXPECT_EQ(clue->parentWidget(), client());
      // Two pixels in from the cell's top-left corner, the place used while area borders are off.
      EXPECT_EQ(clue->pos(), QPoint(10 + 60 * c, 226 + 60 * r));
      EXPECT_EQ(clue->font().pixelSize(), 13);
      EXPECT_EQ(clue->size(), clue->sizeHint()) << "fitted to its text";
      EXPECT_FALSE(clue->autoFillBackground());
    }
}

TEST_F(WindowTest, WindowHasTitleFontClientAreaAndNoMaximiseButton) {
  EXPECT_EQ(window->windowTitle(), "Numcage");
  EXPECT_EQ(window->font().pixelSize(), 17);
  EXPECT_EQ(client()->size(), QSize(1040, 590));
  // QRect::bottom() is the last row inside the rectangle, so the row after it is where the client
  // area must begin, with neither gap nor overlap.
  EXPECT_EQ(client()->geometry().top(), window->menuBar()->geometry().bottom() + 1);
  EXPECT_EQ(window->pos(), QPoint(314, 8));
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  // Resizing moves nothing.
  const QRect done = window->btDone->geometry();
  // Smaller than the client area in both directions, so a layout that followed the window size
  // would have to move "Done".
  window->resize(700, 400);
  EXPECT_EQ(window->btDone->geometry(), done);
}

TEST_F(WindowTest, TextBoxesHoldTheirLinesReadOnlyOnCream) {
  for (auto [memo, lines] : {std::pair{window->edRules, ToQStringList(RulesLines())}, std::pair{window->edHelp, ToQStringList(HelpLines())}}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    // This compares the boxes with the same functions that supply the texts, so it cannot notice a
    // wrong text; the fixed counts and sentences after the loop do that.
    EXPECT_EQ(memo->toPlainText().split('\n'), lines);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Without Tab focus the boxes stay out of the Tab order, though they can still be given the
    // focus in other ways.
    EXPECT_FALSE(memo->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(255, 251, 240));
  }
  EXPECT_EQ(RulesLines().size(), 6);
  EXPECT_EQ(RulesLines()[2], "1. In each field of the NxN grid, write numbers from 1 to N.");
  EXPECT_EQ(HelpLines().size(), 5);
  EXPECT_EQ(HelpLines()[4], "When you have written all your numbers, push the \"Done\" button to check the solution.");
}

TEST_F(WindowTest, TabVisitsTheButtonsInOrder) {
  std::vector<QString> order;
  QWidget* w = window->btDone;
  // The focus chain is a ring of all the window's widgets, so the walk ends on returning to
  // "Done", and widgets that take no Tab focus or are hidden are filtered out. Disabled ones are
  // not, which is why Undo and Redo appear. "Show" is visible too, so its absence means its focus
  // policy has no Tab focus.
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible()) order.push_back(w->objectName());
    w = w->nextInFocusChain();
  } while (w != window->btDone);
  const std::vector<QString> expected = {"btDone", "bt1", "bt2", "bt3", "bt4", "bt5", "bt6", "btClear", "btClearAll",
                                         "btNotes", "btUndo", "btRedo"};
  EXPECT_EQ(order, expected);
}

// Looks up each item and its menu by object name and checks that the menu really holds the item,
// since a lookup from the window alone would find an action in the wrong menu too.
TEST_F(WindowTest, MenuTreeHasItsCaptionsAndOneCheckMark) {
  struct Item {
    QString name, caption, parent;
  };
  const Item items[] = {
      {"mPuzzleNew", "New", "mPuzzle"},
      {"mPuzzleExit", "Exit", "mPuzzle"},
      {"mOptionsSize4", "4 x 4", "mOptionsSize"},
      {"mOptionsSize5", "5 x 5", "mOptionsSize"},
      {"mOptionsSize6", "6 x 6", "mOptionsSize"},
      {"mOptionsBorders", "Area borders", "mOptions"},
      {"mOptionsOneSolution", "One solution only", "mOptions"},
      {"mHelpCopyright", "Source and copyright", "mHelp"},
      {"mHelpWebsite", "\"Puzzlora\" website", "mHelp"},
      {"MenuItem1", "", "mHelp"},
      {"mHelpAbout", "About", "mHelp"},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.name.toStdString());
    auto* menu = window->findChild<QMenu*>(item.parent);
    ASSERT_NE(menu, nullptr);
    auto* action = window->findChild<QAction*>(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(menu->actions().contains(action));
    EXPECT_EQ(action->text(), item.caption);
    // No item has a shortcut of its own, so a menu action cannot take a key combination away from
    // the board.
    EXPECT_TRUE(action->shortcut().isEmpty());
  }
  // MenuItem1 has an empty caption in the table above because it is the separator line.
  EXPECT_TRUE(window->MenuItem1->isSeparator());
  const QStringList top = {"Puzzle", "Options", "Help"};
  QStringList captions;
  for (QAction* a : window->menuBar()->actions()) captions << a->text();
  EXPECT_EQ(captions, top);
  // A submenu appears in its parent through its menuAction(), so caption and membership are
  // checked on that action.
  EXPECT_EQ(window->mOptionsSize->menuAction()->text(), "Puzzle size");
  EXPECT_TRUE(window->mOptions->actions().contains(window->mOptionsSize->menuAction()));
  EXPECT_FALSE(window->mOptionsSize4->isChecked());
  EXPECT_TRUE(window->mOptionsSize5->isChecked());
  EXPECT_FALSE(window->mOptionsSize6->isChecked());
  // Area borders: a check item below the size submenu, off at start.
  // and One solution only below it, off at start too.
  const QList<QAction*> options = {window->mOptionsSize->menuAction(), window->mOptionsBorders,
                                   window->mOptionsOneSolution};
  // Comparing the whole list fixes the order and also fails if another item is added.
  EXPECT_EQ(window->mOptions->actions(), options);
  for (QAction* check : {window->mOptionsBorders, window->mOptionsOneSolution}) {
    EXPECT_TRUE(check->isCheckable());
    EXPECT_FALSE(check->isChecked());
  }
  // The room's flags have to agree with the unchecked items, since the menu and the board's state
  // are separate.
  EXPECT_FALSE(window->room.bAreaBorders);
  EXPECT_FALSE(window->room.bOneSolution);
}

}  // namespace
}  // namespace numcage::testing
