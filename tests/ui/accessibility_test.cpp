// What assistive technology reads from the window, through Qt's
// accessibility interfaces.
#include <QAccessible>
#include <QApplication>
#include <utility>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <climits>
#include <map>
#include <set>
#include <vector>

#include "tests/ui/window_fixture.h"
#include "ui/cell_accessible.h"

namespace numcage::testing {
namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

QString ClueOfArea(const TfNumcage& w, int r, int c) {
  const TResult& res = w.room.aResults[static_cast<std::size_t>(w.room.aAreas[r][c])];
  return QString::number(res.Value) + QChar(res.Operation);
}

// The name every cell of the board should have: the areas numbered from 1 in
// the reading order of their first cells.
Table<QString> ExpectedNames(const TfNumcage& w) {
  const int n = w.room.iSize;
  std::map<int, int> number, cells;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      number.try_emplace(w.room.aAreas[r][c], static_cast<int>(number.size()) + 1);
      ++cells[w.room.aAreas[r][c]];
    }
  Table<QString> names;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      names[r][c] = QString("Row %1, column %2, area %3 of %4, %5, %6 cells")
                        .arg(r + 1)
                        .arg(c + 1)
                        .arg(number[w.room.aAreas[r][c]])
                        .arg(number.size())
                        .arg(ClueOfArea(w, r, c))
                        .arg(cells[w.room.aAreas[r][c]]);
  return names;
}

TEST_F(WindowTest, CellsNameTheirPlaceAndAreaAndTellTheirNumber) {
  const Table<QString> names = ExpectedNames(*window);
  EXPECT_EQ(names[0][0].left(28), "Row 1, column 1, area 1 of 1") << "the first cell's area comes first";
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) {
      SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
      QAccessibleInterface* cell = Of(window->laGrids[r][c]);
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(cell->role(), QAccessible::Cell);
      EXPECT_EQ(cell->text(QAccessible::Name), names[r][c]);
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
      EXPECT_EQ(Of(window->laGrids[r][c])->text(QAccessible::Value), QString::number(window->room.aSolution[r][c]));
  New(6);
  EXPECT_EQ(Of(window->laGrids[5][5])->text(QAccessible::Name), ExpectedNames(*window)[5][5]);
  EXPECT_EQ(Of(window->laGrids[5][5])->text(QAccessible::Value), "empty");
}

// In 4 x 4 puzzles most boards have two areas with the same clue; a listener
// must still hear which cells belong together.
TEST_F(WindowTest, CellsOfDifferentAreasNeverShareTheirAreaWording) {
  int sameClues = 0;
  for (int puzzle = 0; puzzle < 20; ++puzzle) {
    New(4);
    std::map<QString, int> areaOfWording;
    std::set<QString> clues;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        const QString name = Of(window->laGrids[r][c])->text(QAccessible::Name);
        ASSERT_EQ(name, ExpectedNames(*window)[r][c]);
        const QString wording = name.section(", ", 2);  // all after the place
        const auto [it, added] = areaOfWording.try_emplace(wording, window->room.aAreas[r][c]);
        EXPECT_EQ(it->second, window->room.aAreas[r][c]) << wording.toStdString();
        if (added && !clues.insert(ClueOfArea(*window, r, c)).second) ++sameClues;
      }
  }
  EXPECT_GT(sameClues, 0) << "no board with a repeated clue: the case is not tried";
}

TEST_F(WindowTest, TheSelectedCellSaysSoAndPressSelects) {
  QAccessibleInterface* a = Of(window->laGrids[0][1]);
  QAccessibleInterface* b = Of(window->laGrids[3][3]);
  ASSERT_TRUE(a->actionInterface());
  EXPECT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window->room.iSelRow, 0);
  EXPECT_EQ(window->room.iSelCol, 1);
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

// The board as the bus sees it: one table among the client's children, of
// the puzzle's N x N cells, each at its row and column and reading its
// number as text; the cells off the board, the shapes and the clues are not
// listed.
TEST_F(WindowTest, TheBoardIsATableOfTheShownCells) {
  for (int size : {5, 4, 6}) {
    SCOPED_TRACE(::testing::Message() << "size " << size);
    if (size != 5) New(size);
    Enter(window->room.aSolution);
    ClickCell(0, 0);
    Press(window->btClear);
    QAccessibleInterface* area = Of(client());
    QAccessibleInterface* table = nullptr;
    for (int i = 0; i < area->childCount(); ++i) {
      QAccessibleInterface* child = area->child(i);
      ASSERT_TRUE(child);
      EXPECT_EQ(area->indexOfChild(child), i);
      EXPECT_NE(child->role(), QAccessible::Cell) << "a cell outside the table";
      const bool boardPart = qobject_cast<TShape*>(child->object()) || child->text(QAccessible::Name).endsWith('+');
      EXPECT_FALSE(boardPart) << child->text(QAccessible::Name).toStdString();
      if (child->role() == QAccessible::Table) {
        EXPECT_EQ(table, nullptr) << "two tables";
        table = child;
      }
    }
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->parent()->object(), client());
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->rowCount(), size);
    EXPECT_EQ(grid->columnCount(), size);
    EXPECT_EQ(table->childCount(), size * size);
    // Places off the board, as a tool that still holds another size asks
    // for them: a cell that is not there, never a missing one.
    for (auto [r, c] : {std::pair{size, 0}, std::pair{0, size}, std::pair{0, -1}, std::pair{-1, 0}, std::pair{5, 5},
                        std::pair{INT_MIN, INT_MAX}}) {
      if (r == 5 && size == 6) continue;
      SCOPED_TRACE(::testing::Message() << "off the board at " << r << "," << c);
      QAccessibleInterface* off = grid->cellAt(r, c);
      ASSERT_TRUE(off && off->tableCellInterface());
      EXPECT_FALSE(off->tableCellInterface()->isSelected());
      EXPECT_EQ(off->tableCellInterface()->rowExtent(), 0);
      EXPECT_EQ(off->tableCellInterface()->columnExtent(), 0);
      EXPECT_TRUE(off->state().invisible);
      EXPECT_EQ(table->indexOfChild(off), -1);
      EXPECT_EQ(off->text(QAccessible::Name), "");
    }
    for (int r = 0; r < size; ++r)
      for (int c = 0; c < size; ++c) {
        SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
        QAccessibleInterface* cell = grid->cellAt(r, c);
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->object(), window->laGrids[r][c]);
        EXPECT_EQ(table->child(r * size + c), cell);
        EXPECT_EQ(table->indexOfChild(cell), r * size + c);
        EXPECT_EQ(cell->parent(), table);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_TRUE(place);
        EXPECT_EQ(place->rowIndex(), r);
        EXPECT_EQ(place->columnIndex(), c);
        EXPECT_EQ(place->table(), table);
        QAccessibleTextInterface* text = cell->textInterface();
        ASSERT_TRUE(text);
        const QString number = r + c == 0 ? QString() : QString::number(window->room.aSolution[r][c]);
        EXPECT_EQ(text->text(0, text->characterCount()), number);
        EXPECT_EQ(cell->text(QAccessible::Description), number.isEmpty() ? "empty" : number);
        EXPECT_TRUE(table->rect().contains(cell->rect()));
      }
    EXPECT_TRUE(grid->cellAt(0, 0)->tableCellInterface()->isSelected());
    EXPECT_EQ(grid->selectedCells(), QList<QAccessibleInterface*>{grid->cellAt(0, 0)});
    EXPECT_TRUE(Of(window->laGrids[5][5])->state().invisible || size == 6);
  }
}

// What a screen reader hears unasked: every message of the window's
// announcer. (The offscreen platform has no accessibility bridge to see the
// events themselves go out; the Orca test hears them.)
class Announcements {
 public:
  explicit Announcements(QWidget* window) {
    auto* announcer = window->findChild<Announcer*>();
    EXPECT_TRUE(announcer);
    if (announcer) {
      QObject::connect(announcer, &Announcer::said, &context_, [this](const QString& m) { said_.append(m); });
      QAccessibleInterface* note = QAccessible::queryAccessibleInterface(announcer->notification());
      EXPECT_EQ(note->role(), QAccessible::Notification);
      EXPECT_EQ(note->parent()->role(), QAccessible::StatusBar);
    }
  }
  QStringList Take() { return std::exchange(said_, {}); }

 private:
  QObject context_;
  QStringList said_;
};

TEST_F(WindowTest, WhatLandsOnTheBoardIsAnnounced) {
  Announcements heard(window.get());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  PressNumber(3);
  QTest::keyClick(window->btDone, Qt::Key_4);
  EXPECT_EQ(heard.Take(), QStringList{}) << "nothing selected: nothing lands";
  ClickCell(1, 2);
  PressNumber(3);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_EQ(heard.Take(), (QStringList{"3", "5", "empty"}));
  Press(window->btClearAll);
  EXPECT_EQ(heard.Take(), QStringList{"All cells empty"});
  Press(window->btDone);
  ClickCell(0, 0);
  PressNumber(2);
  EXPECT_EQ(heard.Take(), QStringList{}) << "a frozen board takes no numbers";
  Press(window->btShow);
  EXPECT_EQ(heard.Take(), QStringList{"Solution shown"});
  New(4);
  EXPECT_EQ(heard.Take(), QStringList{"New puzzle, 4 by 4"});
}

TEST_F(WindowTest, TheSelectedCellHasTheFocusButIsNoTabStop) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->bt2->setFocus();
  Of(window->laGrids[2][1])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(QApplication::focusWidget(), window->laGrids[2][1]);
  EXPECT_TRUE(Of(window->laGrids[2][1])->state().focused);
  ClickCell(3, 4);
  EXPECT_EQ(QApplication::focusWidget(), window->laGrids[3][4]);
  PressNumber(1);  // the button takes the focus from the cell, as any click on a button
  EXPECT_EQ(window->room.iSelRow, 3);
  window->laGrids[3][4]->setFocus();
  QTest::keyClick(window->laGrids[3][4], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), window->btDone);
  ClickCell(0, 0);
  QTest::keyClick(window->laGrids[0][0], Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), window->btUndo) << "the last enabled: a number was written, none undone";
  // Tab never lands on a cell.
  for (int i = 0; i < 12; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(qobject_cast<TStaticText*>(QApplication::focusWidget()));
  }
}

// After a 6 x 6 puzzle and a smaller New, the cells that left the board are
// hidden; the bus must not be able to select or name them from the old one.
TEST_F(WindowTest, CellsThatLeftTheBoardTakeNoPressAndForgetTheirPuzzle) {
  New(6);
  ClickCell(5, 5);
  New(4);
  for (auto [r, c] : {std::pair{5, 5}, std::pair{4, 0}, std::pair{0, 4}}) {
    SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
    QAccessibleInterface* cell = Of(window->laGrids[r][c]);
    EXPECT_TRUE(cell->state().invisible);
    EXPECT_EQ(cell->text(QAccessible::Name), "");
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->room.iSelRow, -1);
    EXPECT_FALSE(cell->state().selected);
    PressNumber(2);
    EXPECT_EQ(Text(r, c), "");
  }
  // The board itself still takes them, and the arrows still move.
  Of(window->laGrids[3][3])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(window->room.iSelRow, 3);
  window->btDone->setFocus();
  QTest::keyClick(window->btDone, Qt::Key_Left);
  EXPECT_EQ(window->room.iSelCol, 2);
}

// A screen reader reads a cell's text by character, word, sentence, line
// and paragraph, at any offset it holds: each answers at once, the number as
// the one piece, and offsets off the text get nothing.
TEST_F(WindowTest, ACellsTextAnswersEveryOffsetAndBoundary) {
  ClickCell(1, 1);
  PressNumber(3);
  QAccessibleTextInterface* text = Of(window->laGrids[1][1])->textInterface();
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(INT_MIN, 0), "");
  EXPECT_EQ(text->text(INT_MIN, INT_MAX), "3");
  EXPECT_EQ(text->text(0, -1), "3");
  EXPECT_EQ(text->text(1, 0), "");
  struct Row {
    const char* what;
    int offset;
    int step;  // 0 at, -1 before, 1 after
    QAccessible::TextBoundaryType boundary;
    QString piece;
    int start, end;
  };
  const Row rows[] = {
      {"the character at 0", 0, 0, QAccessible::CharBoundary, "3", 0, 1},
      {"no character at the end", 1, 0, QAccessible::CharBoundary, "", -1, -1},
      {"the character before the end", 1, -1, QAccessible::CharBoundary, "3", 0, 1},
      {"no character before 0", 0, -1, QAccessible::CharBoundary, "", -1, -1},
      {"no character after the last", 0, 1, QAccessible::CharBoundary, "", -1, -1},
      {"the word at 0", 0, 0, QAccessible::WordBoundary, "3", 0, 1},
      {"the word at the end", 1, 0, QAccessible::WordBoundary, "3", 0, 1},
      {"the sentence at the end", 1, 0, QAccessible::SentenceBoundary, "3", 0, 1},
      {"no word before the one", 1, -1, QAccessible::WordBoundary, "", -1, -1},
      {"no sentence after the one", 0, 1, QAccessible::SentenceBoundary, "", -1, -1},
      {"the line at 0", 0, 0, QAccessible::LineBoundary, "3", 0, 1},
      {"the paragraph at 0", 0, 0, QAccessible::ParagraphBoundary, "3", 0, 1},
      {"the whole text", 0, 0, QAccessible::NoBoundary, "3", 0, 1},
      {"no word at -1", -1, 0, QAccessible::WordBoundary, "", -1, -1},
      {"no sentence before -1", -1, -1, QAccessible::SentenceBoundary, "", -1, -1},
      {"no word after the end", 2, 1, QAccessible::WordBoundary, "", -1, -1},
      {"no character at the lowest offset", INT_MIN, 0, QAccessible::CharBoundary, "", -1, -1},
      {"no word after the highest", INT_MAX, 1, QAccessible::WordBoundary, "", -1, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    int start = 7, end = 7;
    const QString piece = row.step == 0    ? text->textAtOffset(row.offset, row.boundary, &start, &end)
                          : row.step == -1 ? text->textBeforeOffset(row.offset, row.boundary, &start, &end)
                                           : text->textAfterOffset(row.offset, row.boundary, &start, &end);
    EXPECT_EQ(piece, row.piece);
    EXPECT_EQ(start, row.start);
    EXPECT_EQ(end, row.end);
  }
  // An empty cell has no piece anywhere.
  int start = 7, end = 7;
  EXPECT_EQ(Of(window->laGrids[0][0])->textInterface()->textAtOffset(0, QAccessible::WordBoundary, &start, &end), "");
  EXPECT_EQ(start, -1);
}

TEST_F(WindowTest, ButtonsAndTextBoxesAreNamedByTheirTexts) {
  for (QPushButton* b : {window->btDone, window->btShow, window->bt1, window->bt6, window->btClear, window->btClearAll})
    EXPECT_EQ(Of(b)->text(QAccessible::Name), b->text());
  for (QPlainTextEdit* memo : {window->edRules, window->edHelp})
    EXPECT_EQ(Of(memo)->text(QAccessible::Name), memo->toPlainText());
}

// The rules and help boxes are read-only for everyone: their accessibles
// offer no editable text, and writing their value changes nothing.
TEST_F(WindowTest, TheTextBoxesOfferNoEditableText) {
  for (QPlainTextEdit* memo : {window->edRules, window->edHelp}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    const QString before = memo->toPlainText();
    QAccessibleInterface* box = Of(memo);
    EXPECT_EQ(box->editableTextInterface(), nullptr);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_TRUE(box->state().readOnly && box->state().multiLine && box->state().selectableText);
    EXPECT_FALSE(box->state().editable);
    box->setText(QAccessible::Value, "");
    EXPECT_EQ(memo->toPlainText(), before);
    EXPECT_EQ(box->text(QAccessible::Value), before);
    EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()), before);
  }
}

// Where each line of a box begins, as its layout draws them.
std::vector<int> DrawnLineStarts(const QPlainTextEdit* memo) {
  std::vector<int> starts;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
    for (int i = 0; i < block.layout()->lineCount(); ++i)
      starts.push_back(block.position() + block.layout()->lineAt(i).textStart());
  return starts;
}

// A screen reader reads a box line after line as it is drawn, wrapped lines
// apart, and finds each character where it is drawn.
TEST_F(WindowTest, TheTextBoxesAreReadByTheirDrawnLines) {
  for (QPlainTextEdit* memo : {window->edRules, window->edHelp}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    QAccessibleTextInterface* text = Of(memo)->textInterface();
    ASSERT_NE(text, nullptr);
    const std::vector<int> lineStarts = DrawnLineStarts(memo);
    std::vector<int> readStarts;
    int start = -1, end = -1;
    text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    while (start >= 0 && readStarts.size() <= lineStarts.size()) {
      readStarts.push_back(start);
      const int last = end;
      text->textAfterOffset(last, QAccessible::LineBoundary, &start, &end);
      if (start >= 0 && start < last) break;
    }
    EXPECT_EQ(readStarts, lineStarts);
    for (int offset = 0; offset < text->characterCount(); ++offset) {
      if (text->text(offset, offset + 1) == "\n") continue;
      const QRect at = text->characterRect(offset);
      ASSERT_EQ(text->offsetAtPoint(at.center()), offset) << "offset " << offset;
    }
  }
  // The help box wraps, so its lines are more than its paragraphs.
  EXPECT_GT(static_cast<int>(DrawnLineStarts(window->edHelp).size()), window->edHelp->document()->blockCount());
}

}  // namespace
}  // namespace numcage::testing
