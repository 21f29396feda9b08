/*
 * Tells screen readers about the board, the text box and spoken messages through Qt's
 * accessibility interfaces. CellFactory picks an interface for an object when Qt asks, and the
 * interfaces find one another again through Of. The widget tree is reshaped on the way: the client
 * lists one table where the board's parts stand, and the cells name that table as their parent, so
 * both sides must agree. The interfaces read their answers from the widgets at each call. Messages
 * take a separate path, from Announcer::say through an event to the name of a hidden notification.
 * InstallCellAccessibility has to run before Qt can use any of this.
 */
#include "ui/cell_accessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QTextCursor>
#include <algorithm>

#include "front/layout.h"
#include "front/texts.h"
#include "ui/qt_text.h"
#include "ui/widgets.h"

namespace numcage {

namespace {

// The notification inside the announcer: its name is the last message.
class AnnouncementAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncementAccessible(QWidget* notification)
      : QAccessibleWidget(notification, QAccessible::Notification) {}
  // The cast holds because CellFactory makes this interface only for a widget whose parent is an
  // Announcer. The message is read at each call, so the name follows the latest say().
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    return static_cast<Announcer*>(widget()->parentWidget())->message();
  }
};

// Qt calls this with the object's own class name and then with those of its base classes, until an
// interface comes back. Returning nullptr therefore passes the object on to the next name and in
// the end to Qt's own interfaces.
QAccessibleInterface* CellFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("numcage::BoardTable")) return new BoardAccessible(static_cast<BoardTable*>(object));
  // The off-board object is a plain QObject with no class name of its own, so it is known by its
  // identity within its parent table.
  if (auto* board = qobject_cast<BoardTable*>(object->parent()); board && object == board->offBoard())
    return new OffBoardAccessible(object, board);
  // The casts below assume a widget, so other objects must leave here.
  if (!object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == QLatin1String("numcage::TStaticText")) {
    auto* text = static_cast<TStaticText*>(object);
    // Static texts that were never given to a board fall through and keep Qt's usual interface.
    if (text->isCell()) return new CellAccessible(text);
  }
  if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(layout::kClientName))
    return new ClientAccessible(widget);
  if (className == QLatin1String("QPlainTextEdit")) return new TextBoxAccessible(static_cast<QPlainTextEdit*>(widget));
  if (className == QLatin1String("numcage::Announcer")) return new QAccessibleWidget(widget, QAccessible::StatusBar);
  if (className == QLatin1String("QWidget") && qobject_cast<Announcer*>(widget->parentWidget()))
    return new AnnouncementAccessible(widget);
  return nullptr;
}

// Qt caches one interface per object and owns it: repeated calls give the same pointer, and
// callers must not delete it.
QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

}  // namespace


// The client owns the table and the table owns the off-board object, so both go with the window's
// client.
BoardTable::BoardTable(QWidget* client) : QObject(client), offBoard_(new QObject(this)) {
  setObjectName("board");
  offBoard_->setObjectName("offBoard");
}

// Links both ways: the table finds the text by row and column, and the text knows its board and
// place, which makes isCell() and the reverse lookups work. Adding it as a part keeps
// ClientAccessible from listing it a second time.
void BoardTable::addCell(TStaticText* text, int row, int col) {
  cells_[row][col] = text;
  text->setCell(this, row, col);
  addPart(text);
}

BoardAccessible::BoardAccessible(BoardTable* board) : QAccessibleObject(board) {}

QAccessibleInterface* BoardAccessible::parent() const { return Of(board()->client()); }

// Cells are numbered row by row: with size 4, index 7 is row 1, column 3. An index outside the
// board gives nullptr.
QAccessibleInterface* BoardAccessible::child(int index) const {
  const int n = board()->size();
  return index >= 0 && index < n * n ? Of(board()->cell(index / n, index % n)) : nullptr;
}

int BoardAccessible::childCount() const { return board()->size() * board()->size(); }

// The inverse of child(): row 1, column 3 at size 4 gives 7. A cell that lies beyond the current
// size, or belongs to another board, gives -1, so it is not counted among the children.
int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  auto* text = qobject_cast<TStaticText*>(child->object());
  const int n = board()->size();
  if (!text || text->board() != board() || text->row() >= n || text->column() >= n) return -1;
  return text->row() * n + text->column();
}

QString BoardAccessible::text(QAccessible::Text t) const { return t == QAccessible::Name ? QString(kBoardName) : QString(); }

// The table is no widget and has no visibility of its own, so it takes the client's.
QAccessible::State BoardAccessible::state() const {
  QAccessible::State s;
  s.invisible = !board()->client()->isVisible();
  return s;
}

// The first and last cells span the whole board in screen coordinates. Without the test for size 0
// the last cell would be asked for at row -1.
QRect BoardAccessible::rect() const {
  const int n = board()->size();
  if (n == 0) return {};
  return Of(board()->cell(0, 0))->rect().united(Of(board()->cell(n - 1, n - 1))->rect());
}

QWindow* BoardAccessible::window() const { return parent() ? parent()->window() : nullptr; }

void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

// Coordinates outside the board lead to the off-board object, which reports itself invisible,
// rather than to a null interface.
QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const {
  const int n = board()->size();
  return Of(row >= 0 && row < n && column >= 0 && column < n ? static_cast<QObject*>(board()->cell(row, column))
                                                            : board()->offBoard());
}

QAccessibleInterface* OffBoardAccessible::parent() const { return Of(board_); }

QAccessible::State OffBoardAccessible::state() const {
  QAccessible::State s;
  s.invisible = true;
  return s;
}

void* OffBoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
}

QAccessibleInterface* OffBoardAccessible::table() const { return Of(board_); }

int BoardAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

// Collected afresh from the cells at each call, in row order, so there is no second record of the
// selection to keep in step.
QList<QAccessibleInterface*> BoardAccessible::selectedCells() const {
  QList<QAccessibleInterface*> selected;
  for (int r = 0; r < board()->size(); ++r)
    for (int c = 0; c < board()->size(); ++c)
      if (board()->cell(r, c)->isSelectedCell()) selected.append(Of(board()->cell(r, c)));
  return selected;
}

CellAccessible::CellAccessible(TStaticText* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

TStaticText* CellAccessible::cell() const { return static_cast<TStaticText*>(widget()); }

// The table, not the parent widget, must be named here, since the table is what lists this cell as
// its child.
QAccessibleInterface* CellAccessible::parent() const { return table(); }

QString CellAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return cell()->accessibleName();
    case QAccessible::Value:
    // Value and description share one wording, built from the text the cell shows at this moment.
    case QAccessible::Description:
      return ToQString(CellValueText(cell()->text().toStdString()));
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.selectable = true;
  s.selected = cell()->isSelectedCell();
  return s;
}

QStringList CellAccessible::actionNames() const { return {pressAction()}; }

// Pressing emits the cell's own signal, so whatever is connected to a click handles this too.
// Other action names are ignored.
void CellAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction()) emit cell()->clicked();
}

// Each interface is a separate base class at its own address. The cast to that base must come
// before the conversion to void*, or the caller would read the wrong part of the object.
void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::TableCellInterface:
      return static_cast<QAccessibleTableCellInterface*>(this);
    case QAccessible::TextInterface:
      return static_cast<QAccessibleTextInterface*>(this);
    default:
      return QAccessibleWidget::interface_cast(type);
  }
}

bool CellAccessible::isSelected() const { return cell()->isSelectedCell(); }
int CellAccessible::columnIndex() const { return cell()->column(); }
int CellAccessible::rowIndex() const { return cell()->row(); }
QAccessibleInterface* CellAccessible::table() const { return Of(cell()->board()); }

// Offsets are pulled into the text rather than refused: for "12", 1 to -1 gives "2", and 5 to 9
// gives an empty string.
QString CellAccessible::text(int startOffset, int endOffset) const {
  const QString text = cell()->text();
  const int n = static_cast<int>(text.size());
  const int start = std::clamp(startOffset, 0, n);
  // -1 for the end is the text's end.
  const int end = endOffset == -1 ? n : std::clamp(endOffset, start, n);
  return text.mid(start, end - start);
}

namespace {

// The piece of `text` at, before or after `offset` (`step` 0, -1 or 1) by
// `boundary`: a character, or for every other boundary the whole text, which
// is one number. Nothing (offsets -1) where there is none.
QString PieceOfNumber(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int step,
                      int* startOffset, int* endOffset) {
  *startOffset = *endOffset = -1;
  const int n = static_cast<int>(text.size());
  // An offset equal to the length is allowed: it is the place after the last character, which
  // still has a character before it.
  if (offset < 0 || offset > n) return {};
  // For "12": at offset 1 the character is "2", after offset 0 it is "2", before offset 2 it is
  // "2", and at offset 2 there is none.
  if (boundary == QAccessible::CharBoundary) {
    // The character at offset + step, when there is one.
    if (step == -1 ? offset < 1 : offset + step >= n) return {};
    *startOffset = offset + step;
    *endOffset = offset + step + 1;
    return text.mid(*startOffset, 1);
  }
  // The whole text is the one piece: at any offset on it, and neither before
  // nor after it.
  if (step != 0 || n == 0) return {};
  *startOffset = 0;
  *endOffset = n;
  return text;
}

}  // namespace

QString CellAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                     int* endOffset) const {
  return PieceOfNumber(cell()->text(), offset, boundary, 0, startOffset, endOffset);
}

QString CellAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                         int* endOffset) const {
  return PieceOfNumber(cell()->text(), offset, boundary, -1, startOffset, endOffset);
}

QString CellAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                        int* endOffset) const {
  return PieceOfNumber(cell()->text(), offset, boundary, 1, startOffset, endOffset);
}

int CellAccessible::characterCount() const { return static_cast<int>(cell()->text().size()); }

QRect CellAccessible::characterRect(int offset) const {
  const QString text = cell()->text();
  if (offset < 0 || offset >= text.size()) return {};
  // The number stands centred in the cell's text.
  const QFontMetrics metrics(cell()->font());
  // Measures with the cell's own font and alignment, in the cell's coordinates. The width of the
  // characters before `offset` then gives the left edge, and the last step moves the result to the
  // screen.
  const QRect whole = metrics.boundingRect(cell()->rect(), static_cast<int>(cell()->alignment()), text);
  const int left = whole.left() + metrics.horizontalAdvance(text.left(offset));
  const QRect glyph(left, whole.top(), metrics.horizontalAdvance(text.at(offset)), whole.height());
  return QRect(cell()->mapToGlobal(glyph.topLeft()), glyph.size());
}

// Takes screen coordinates, as characterRect() returns them; -1 means that no character is there.
int CellAccessible::offsetAtPoint(const QPoint& point) const {
  for (int i = 0; i < characterCount(); ++i)
    if (characterRect(i).contains(point)) return i;
  return -1;
}

QString CellAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = offset;
  *endOffset = offset;
  return {};
}

QList<QObject*> ClientAccessible::shownChildren() const {
  // The table is not a widget, so the loop below would pass over it; its parts bring it into the
  // list. Children button, cell, cell, label come out as button, board, label.
  const auto* board = widget()->findChild<BoardTable*>(QString(), Qt::FindDirectChildrenOnly);
  QList<QObject*> shown;
  bool boardListed = false;
  for (QObject* o : widget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    // isHidden() is true only for a widget hidden itself, so children stay listed while the client
    // as a whole is not yet visible. An Announcer hides itself and is left out.
    if (!w || w->isWindow() || w->isHidden()) continue;
    if (board && board->isPart(w)) {
      // The board stands where its first part does.
      if (!boardListed) shown.append(const_cast<BoardTable*>(board));
      boardListed = true;
      continue;
    }
    shown.append(w);
  }
  return shown;
}

int ClientAccessible::childCount() const { return static_cast<int>(shownChildren().size()); }

QAccessibleInterface* ClientAccessible::child(int index) const {
  const QList<QObject*> shown = shownChildren();
  return index >= 0 && index < shown.size() ? Of(shown[index]) : nullptr;
}

// A cell gives -1 here, because its place is in the table and not directly in the client.
int ClientAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child || !child->object()) return -1;
  return static_cast<int>(shownChildren().indexOf(child->object()));
}

QString TextBoxAccessible::text(QAccessible::Text t) const {
  return t == QAccessible::Value ? box()->toPlainText() : QAccessibleWidget::text(t);
}

QAccessible::State TextBoxAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = true;
  s.multiLine = true;
  s.selectableText = true;
  return s;
}

// The editing interface is refused outright, in keeping with the read-only state; the text
// interface still offers reading, the caret and selection.
void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return nullptr;
  return QAccessibleWidget::interface_cast(type);
}

// The box has at most one selection, numbered 0. Start never exceeds end, whichever way it was
// made, and both are 0 when there is none.
void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const QTextCursor cursor = box()->textCursor();
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !cursor.hasSelection()) return;
  *startOffset = cursor.selectionStart();
  *endOffset = cursor.selectionEnd();
}

int TextBoxAccessible::selectionCount() const { return box()->textCursor().hasSelection() ? 1 : 0; }

void TextBoxAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex != 0) return;
  QTextCursor cursor = box()->textCursor();
  // textCursor() returns a copy, so a change shows in the box only once the cursor is set back.
  // The same goes for the setters below.
  cursor.clearSelection();
  box()->setTextCursor(cursor);
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const int n = characterCount();
  QTextCursor cursor = box()->textCursor();
  // The first move drops the anchor and the second keeps it, so the caret ends at `endOffset`,
  // even when that lies before the start.
  cursor.setPosition(std::clamp(startOffset, 0, n));
  cursor.setPosition(std::clamp(endOffset, 0, n), QTextCursor::KeepAnchor);
  box()->setTextCursor(cursor);
}

int TextBoxAccessible::cursorPosition() const { return box()->textCursor().position(); }

void TextBoxAccessible::setCursorPosition(int position) {
  QTextCursor cursor = box()->textCursor();
  cursor.setPosition(std::clamp(position, 0, characterCount()));
  box()->setTextCursor(cursor);
}

// Counted in cursor positions, the unit of all offsets here: "A", a line break and "B" make 3. The
// valid caret positions are 0 up to and including this count.
int TextBoxAccessible::characterCount() const {
  QTextCursor cursor(box()->document());
  cursor.movePosition(QTextCursor::End);
  return cursor.position();
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
  const int n = characterCount();
  QTextCursor cursor(box()->document());
  cursor.setPosition(std::clamp(startOffset, 0, n));
  cursor.setPosition(std::clamp(endOffset, 0, n), QTextCursor::KeepAnchor);
  // Qt marks paragraph breaks in a selection with a separator character of its own. Swapping one
  // character for one keeps the offsets true.
  return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

std::pair<int, int> TextBoxAccessible::PieceAt(int offset, QAccessible::TextBoundaryType boundary) const {
  // The lines are the box's as drawn: the cursor's moves follow its layout.
  QTextCursor cursor = box()->textCursor();
  // The position must lie between 0 and characterCount(), which the callers check. Only the copy
  // moves, so the user's caret stays put.
  cursor.setPosition(offset);
  return QAccessible::qAccessibleTextBoundaryHelper(cursor, boundary);
}

QString TextBoxAccessible::Piece(std::pair<int, int> piece, int* startOffset, int* endOffset) const {
  *startOffset = piece.first;
  *endOffset = piece.second;
  // A negative start stands for no piece: the text is empty and both offsets come out as -1.
  return piece.first < 0 ? QString() : text(piece.first, piece.second);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                        int* endOffset) const {
  if (offset < 0 || offset > characterCount()) return Piece({-1, -1}, startOffset, endOffset);
  return Piece(PieceAt(offset, boundary), startOffset, endOffset);
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                            int* endOffset) const {
  if (offset < 0 || offset > characterCount()) return Piece({-1, -1}, startOffset, endOffset);
  // By character in "abc", offset 2 is the piece 2 to 3, so the one before is looked up at 1 and
  // gives "b". A piece that starts at 0 has none before it.
  const std::pair<int, int> at = PieceAt(offset, boundary);
  // The piece that holds the last character before this one.
  return Piece(at.first > 0 ? PieceAt(at.first - 1, boundary) : std::pair{-1, -1}, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                           int* endOffset) const {
  const int n = characterCount();
  if (offset < 0 || offset > n) return Piece({-1, -1}, startOffset, endOffset);
  const std::pair<int, int> at = PieceAt(offset, boundary);
  // The first piece that begins at or after this one's end: the offset at
  // the end of a line or word still belongs to it.
  for (int next = at.second; next < n || (next == n && next > at.second); ++next) {
    const std::pair<int, int> piece = PieceAt(next, boundary);
    // A lookup at the current end may return the current piece again, so the search moves on until
    // one starts at or after that end. The text's very end is tried only when it lies past the
    // current piece, which lets an empty last line be found.
    if (piece.first >= at.second && piece != at) return Piece(piece, startOffset, endOffset);
  }
  return Piece({-1, -1}, startOffset, endOffset);
}

QRect TextBoxAccessible::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return {};
  QTextCursor cursor(box()->document());
  cursor.setPosition(offset);
  const QRect at = box()->cursorRect(cursor);
  // At least one pixel wide, so that a line break, which may have no width, still has a rectangle.
  const int width = QFontMetrics(box()->document()->defaultFont()).horizontalAdvance(text(offset, offset + 1));
  return QRect(box()->viewport()->mapToGlobal(at.topLeft()), QSize(std::max(width, 1), at.height()));
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = box()->viewport()->mapFromGlobal(point);
  // Text scrolled out of view has no character under the point, so points outside the viewport
  // stop here.
  if (!box()->viewport()->rect().contains(local)) return -1;
  // The cursor goes to the gap nearest the point: the character drawn there
  // is on one side of it.
  const int gap = box()->cursorForPosition(local).position();
  // On the right half of character 4 the nearest gap is 5: character 5 misses and 4 matches. At
  // gap 0 the second try is -1, whose empty rectangle contains nothing.
  for (const int offset : {gap, gap - 1})
    if (characterRect(offset).contains(point)) return offset;
  return -1;
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // No attributes are reported, so the whole text counts as one run, from 0 to its length; an
  // offset outside it gives -1 for both ends.
  const int n = characterCount();
  const bool on = offset >= 0 && offset <= n;
  *startOffset = on ? 0 : -1;
  *endOffset = on ? n : -1;
  return {};
}

Announcer::Announcer(QWidget* client) : QWidget(client), notification_(new QWidget(this)) {
  setObjectName("announcer");
  notification_->setObjectName("announcement");
  // Never drawn: a screen reader hears it, nobody sees it.
  hide();
}

void Announcer::say(const QString& message) {
  // Stored before the event goes out, because a reader that reacts to it asks the notification for
  // its name, which is this message. Saying the same words twice sends the event twice.
  message_ = message;
  QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  emit said(message_);
}

void InstallCellAccessibility() {
  // A local static is set up once, even with several threads calling, so repeated calls leave a
  // single factory installed.
  static const bool installed = [] {
    QAccessible::installFactory(CellFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace numcage
