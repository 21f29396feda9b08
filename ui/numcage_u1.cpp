// The window's state and its handlers: the New command, the cells, the
// buttons and the menu items.
#include "ui/numcage_u1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <chrono>

#include "front/area_edges.h"
#include "front/board_names.h"
#include "front/cell_click.h"
#include "front/layout.h"
#include "front/texts.h"
#include "game/check.h"
#include "ui/qt_text.h"
#include "ui/window_placement.h"

namespace numcage {

TfNumcage* fNumcage = nullptr;

std::uint32_t SystemTickCount() {
  // steady_clock counts from boot on the platforms we build for.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(ms.count());
}

namespace {

void SetNormalLook(TShape* shape, TLabel* text, TLabel* clue, TColor colour) {
  shape->setBrushColor(colour);
  text->setFontColor(clBlack);
  clue->setFontColor(clBlack);
}

}  // namespace

TfNumcage::TfNumcage(Shell& shell, std::function<std::uint32_t()> tickCount, QWidget* parent)
    : QMainWindow(parent), shell_(shell), tickCount_(std::move(tickCount)) {
  fNumcage = this;
  InstallCellAccessibility();
  placement_ = new FramePlacement(this);
  BuildLayout();
  BuildMenu();
  FormCreate();
  qApp->installEventFilter(this);
}

TfNumcage::~TfNumcage() {
  if (fNumcage == this) fNumcage = nullptr;
}

void TfNumcage::closeEvent(QCloseEvent* event) {
  puzzleAhead.Stop();
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  closing_ = true;
  // The program is this window: it ends now, whatever is still queued, and
  // even if a menu or a box was open over the window.
  QCoreApplication::quit();
}

void TfNumcage::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  closing_ = false;
  placement_->Shown();
}

void TfNumcage::FormCreate() {
  // shGrids and laGrids were filled as the layout was built.
  const int inset = layout::ClueInset(false);
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      auto* clue = new TLabel(centralWidget());
      clue->setFont(PixelFont(font(), layout::kSmallFontPixels));
      clue->move(shGrids[r][c]->x() + inset, shGrids[r][c]->y() + inset);
      clue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      clue->fitToText();
      clue->hide();
      // Drawn over the shape and under the number text, which takes the clicks.
      clue->stackUnder(laGrids[r][c]);
      board_->addPart(clue);
      laClues[r][c] = clue;
    }
  random.Seed(tickCount_());
  iNextSize = 5;
  iSelRow = -1;
  iSelCol = -1;
  mPuzzleNew->trigger();
}

void TfNumcage::mPuzzleNewClick() {
  iSize = iNextSize;
  const int n = iSize;
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      const bool onBoard = r < n && c < n;
      shGrids[r][c]->setVisible(onBoard);
      laGrids[r][c]->setVisible(onBoard);
      // The board's clues are shown or hidden below, once each.
      if (onBoard) continue;
      laClues[r][c]->hide();
      // A name off the board would still tell the clue of an earlier puzzle.
      if (!laGrids[r][c]->accessibleName().isEmpty()) laGrids[r][c]->setAccessibleName(QString());
    }
  MadePuzzle made = NewPuzzle(n, random, puzzleAhead);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      aSolution[r][c] = made.solution[r][c];
      aAreas[r][c] = made.areas[r][c];
      aColours[r][c] = AreaColours[static_cast<std::size_t>(aAreas[r][c])];
    }
  aResults = std::move(made.results);
  RepaintBoard([](int, int) { return QString(); });
  // Each area's clue stands in its first cell in row-major order, and the
  // cells' names number the areas in that order.
  const Table<std::string> names = CellNames(n, aAreas, aResults, made.counts);
  const Table<std::string> clues = BoardClues(n, aAreas, aResults);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      laGrids[r][c]->setAccessibleName(ToQString(names[r][c]));
      TLabel* clue = laClues[r][c];
      if (clues[r][c].empty()) {
        clue->hide();
        continue;
      }
      clue->setText(ToQString(clues[r][c]));
      clue->fitToText();
      clue->show();
    }
  board_->setSize(n);
  ShowAreaBorders();
  // A cell of the last puzzle must not stay the target of the number buttons.
  ClearSelection();
  // The first puzzle comes with the window, which a screen reader reads.
  if (isVisible()) announcer_->say(ToQString(NewPuzzleText(n)));
  btDone->setEnabled(true);
  btClearAll->setEnabled(true);
  btShow->setEnabled(false);
  puzzleAhead.Prepare(iNextSize, random);
}

void TfNumcage::RepaintBoard(const std::function<QString(int, int)>& caption) {
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      SetNormalLook(shGrids[r][c], laGrids[r][c], laClues[r][c], aColours[r][c]);
      laGrids[r][c]->setCaption(caption(r, c));
    }
}

void TfNumcage::ClearSelection() {
  iSelRow = -1;
  iSelCol = -1;
  AnnounceSelection();
}

void TfNumcage::mPuzzleExitClick() { close(); }

void TfNumcage::laGridClick(int row, int col) {
  // A cell off the board is hidden and takes no clicks, but the
  // accessibility bus can still press it.
  if (row < 0 || row >= iSize || col < 0 || col >= iSize) return;
  SelectField(shGrids, laGrids, aColours, laClues, row, col, iSelRow, iSelCol);
  AnnounceSelection();
  // The focus follows the selection: a screen reader then reads the cell.
  if (iSelRow == row && iSelCol == col) laGrids[row][col]->setFocus(Qt::OtherFocusReason);
}

void TfNumcage::AnnounceSelection() {
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) laGrids[r][c]->setSelectedCell(r == iSelRow && c == iSelCol);
}

void TfNumcage::btNumberClick(int digit) { WriteAndSay(QString::number(digit)); }

void TfNumcage::btClearClick() { WriteAndSay(QString()); }

void TfNumcage::WriteAndSay(const QString& text) {
  const bool lands = btDone->isEnabled() && iSelRow != -1 && iSelCol != -1;
  WriteNumber(shGrids, laGrids, aColours, laClues, text, iSelRow, iSelCol);
  if (lands) announcer_->say(ToQString(CellValueText(text.toStdString())));
}

void TfNumcage::btClearAllClick() {
  if (!btClearAll->isEnabled()) return;
  RepaintBoard([](int, int) { return QString(); });
  ClearSelection();
  announcer_->say(kClearedAllText);
}

void TfNumcage::btDoneClick() {
  if (!btDone->isEnabled()) return;
  // The highlighted cell keeps its look until Show or New.
  ClearSelection();
  IntTable entered{};
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) entered[r][c] = EntryFromText(laGrids[r][c]->text().toStdString());
  const bool solved = IsSolved(iSize, entered, aAreas, aResults);
  // Frozen before the box opens: nothing reaches the board while it is
  // open, and no route checks this puzzle twice.
  btDone->setEnabled(false);
  btClearAll->setEnabled(false);
  shell_.Inform(this, kGameTitle, solved ? kSolvedText : kNotSolvedText);
  if (solved) return;
  btShow->setEnabled(true);
  // Show is no Tab stop, so the keyboard would never reach it otherwise:
  // it has the keys when the box has closed, and Space reveals.
  btShow->setFocus(Qt::OtherFocusReason);
}

void TfNumcage::btShowClick() {
  if (!btShow->isEnabled()) return;
  RepaintBoard([this](int r, int c) { return QString::number(aSolution[r][c]); });
  btShow->setEnabled(false);
  announcer_->say(kSolutionShownText);
}

void TfNumcage::SetNextSize(int size) {
  iNextSize = size;
  // The handler sets the marks: the items do not keep a mark of their own.
  ShowMarks();
  puzzleAhead.Prepare(iNextSize, random);
}

void TfNumcage::ShowMarks() {
  mOptionsSize4->setChecked(iNextSize == 4);
  mOptionsSize5->setChecked(iNextSize == 5);
  mOptionsSize6->setChecked(iNextSize == 6);
  mOptionsBorders->setChecked(bAreaBorders);
}

void TfNumcage::mOptionsBordersClick() {
  // Qt has toggled the mark before this runs: the mark is the setting.
  bAreaBorders = mOptionsBorders->isChecked();
  ShowAreaBorders();
}

void TfNumcage::ShowAreaBorders() {
  const int inset = layout::ClueInset(bAreaBorders);
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      shGrids[r][c]->setBands(bAreaBorders ? AreaEdges(iSize, aAreas, r, c) : 0);
      laClues[r][c]->move(shGrids[r][c]->x() + inset, shGrids[r][c]->y() + inset);
    }
}

void TfNumcage::mOptionsSize4Click() { SetNextSize(4); }
void TfNumcage::mOptionsSize5Click() { SetNextSize(5); }
void TfNumcage::mOptionsSize6Click() { SetNextSize(6); }

void TfNumcage::mHelpCopyrightClick() { shell_.Inform(this, kGameTitle, ToQString(CopyrightText())); }

void TfNumcage::mHelpWebsiteClick() {
  // A desktop without a browser is no error of the game's: ignore the result.
  (void)shell_.OpenAddress(QUrl(ToQString(WebsiteAddress())));
}

void TfNumcage::mHelpAboutClick() { shell_.Inform(this, ToQString(AboutTitle()), ToQString(AboutText())); }

void SelectField(ShapeTable& shapes, TextTable& texts, const ColourTable& colours, ClueTable& clues, int row, int col,
                 std::int32_t& selRow, std::int32_t& selCol) {
  if (!fNumcage || !fNumcage->btDone->isEnabled()) return;
  ClickCell(
      row, col, selRow, selCol, [&](int r, int c) { return shapes[r][c]->brushColor() == clBlack; },
      [&](int r, int c, bool on) {
        if (!on) return SetNormalLook(shapes[r][c], texts[r][c], clues[r][c], colours[r][c]);
        shapes[r][c]->setBrushColor(clBlack);
        texts[r][c]->setFontColor(clWhite);
        clues[r][c]->setFontColor(clWhite);
      });
}

void WriteNumber(ShapeTable& shapes, TextTable& texts, const ColourTable& colours, ClueTable& clues, const QString& text,
                 int row, int col) {
  if (!fNumcage || !fNumcage->btDone->isEnabled()) return;
  if (row == -1 || col == -1) return;
  texts[row][col]->setCaption(text);
  SetNormalLook(shapes[row][col], texts[row][col], clues[row][col], colours[row][col]);
}

}  // namespace numcage
