// What a screen reader learns of the board: a table of the puzzle's N x N
// cells. Each cell gives its place and its area's clue as the name, its
// number (or "empty") as the description, its number as its text, whether it
// is the selected cell, and a press action that clicks it. Beside the board,
// the window's announcements: short messages a screen reader speaks when
// they are made, such as the number just written; and the rules and help
// boxes, whose texts are read and never written.
#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QList>
#include <QObject>
#include <QPlainTextEdit>
#include <QSet>
#include <QString>
#include <QWidget>
#include <utility>

#include "game/puzzle.h"

namespace numcage {

class TStaticText;

// The board as one object: its cells, and the other widgets it is drawn with
// (the shapes and the clues), which assistive technology does not list. Not a
// widget, so the cells keep their places in the client area.
class BoardTable : public QObject {
  Q_OBJECT
 public:
  explicit BoardTable(QWidget* client);

  // Registers cell (row, col) and tells the text so.
  void addCell(TStaticText* text, int row, int col);
  // Registers a widget that draws part of the board.
  void addPart(QWidget* part) { parts_.insert(part); }
  bool isPart(const QWidget* widget) const { return parts_.contains(widget); }

  // The puzzle's size: the table has size() rows and columns.
  int size() const { return size_; }
  void setSize(int size) { size_ = size; }
  TStaticText* cell(int row, int col) const { return cells_[row][col]; }
  QWidget* client() const { return static_cast<QWidget*>(parent()); }
  // What the table answers for a place off the board.
  QObject* offBoard() const { return offBoard_; }

 private:
  Table<TStaticText*> cells_{};
  QObject* offBoard_;
  QSet<const QWidget*> parts_;
  int size_ = 0;
};

class BoardAccessible : public QAccessibleObject, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardTable* board);

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override;
  QRect rect() const override;
  QWindow* window() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  int columnCount() const override { return board()->size(); }
  int rowCount() const override { return board()->size(); }
  QString columnDescription(int) const override { return {}; }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  BoardTable* board() const { return static_cast<BoardTable*>(object()); }
};

class CellAccessible : public QAccessibleWidget,
                        public QAccessibleTableCellInterface,
                        public QAccessibleTextInterface {
 public:
  explicit CellAccessible(TStaticText* cell);

  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override;
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

  // The text interface, read-only: the cell's number, or nothing.
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // Any offsets: those off the text are brought onto it.
  QString text(int startOffset, int endOffset) const override;
  // The cell's text is one short number, which is one word, sentence, line
  // and paragraph; an offset off it has nothing there.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  TStaticText* cell() const;
};

// A place off the board, as the table answers for it: a cell that is not
// there, selected by nobody, spanning nothing. (Qt's bridge uses what the
// table gives for any place it is asked about without looking.)
class OffBoardAccessible : public QAccessibleObject, public QAccessibleTableCellInterface {
 public:
  OffBoardAccessible(QObject* place, BoardTable* board) : QAccessibleObject(place), board_(board) {}

  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return -1; }
  int rowIndex() const override { return -1; }
  int columnExtent() const override { return 0; }
  int rowExtent() const override { return 0; }
  QAccessibleInterface* table() const override;

 private:
  BoardTable* board_;
};

// The window's client area, which lists only its shown controls, with the
// board as one table in place of the widgets it is drawn with, so that the
// cells outside the board are not read out.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QObject*> shownChildren() const;
};

// A read-only text box (the rules, the help): the role, name and states of
// Qt's own for a plain-text box, and its text read by character, word,
// sentence, line as drawn and paragraph, with the places of its characters;
// but no editable text, which Qt 6.4's offers even for a read-only box. A
// selection and a cursor may be set, as the mouse can.
class TextBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit TextBoxAccessible(QPlainTextEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  // The value is the whole text.
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  // Offsets off the text are brought onto it.
  QString text(int startOffset, int endOffset) const override;
  // The piece at an offset off the text, before the first piece and after
  // the last is none: an empty text from -1 to -1.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override;
  int characterCount() const override;
  // On the screen; empty for an offset off the text.
  QRect characterRect(int offset) const override;
  // The character drawn at a point of the screen, or -1.
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  // The text is all of one look: one run, with no attributes named.
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
  // The boundaries of the piece at `offset`, which is on the text.
  std::pair<int, int> PieceAt(int offset, QAccessible::TextBoundaryType boundary) const;
  QString Piece(std::pair<int, int> piece, int* startOffset, int* endOffset) const;
};

// Speaks short messages through a screen reader, whatever has the focus.
//
// Built as the one way found that Orca 43 speaks with Qt 6.4: a hidden
// object with the notification role, inside one with the status-bar role,
// sent "shown" with the message as its name; Orca then says the message
// alone. Qt 6.4 has no announcement event (that came with 6.8), drops a
// value change from an object with no value interface, and sends a name
// change without the name; Orca passes over name changes of table cells, a
// table cell's value, and focus sent again to the object that has it.
class Announcer : public QWidget {
  Q_OBJECT
 public:
  explicit Announcer(QWidget* client);
  void say(const QString& message);
  // The last message said.
  const QString& message() const { return message_; }
  // The notification object inside, whose name is the message.
  QWidget* notification() const { return notification_; }

 signals:
  void said(const QString& message);

 private:
  QWidget* notification_;
  QString message_;
};

// Makes Qt use these interfaces for the board, its cells, the client area,
// the announcements and the text boxes (every QPlainTextEdit: the window's
// are all read-only); safe to call again.
void InstallCellAccessibility();


}  // namespace numcage
