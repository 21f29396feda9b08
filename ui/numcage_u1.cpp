// The window drawing the room of play, and carrying out what it asks.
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
#include "front/layout.h"
#include "ui/qt_text.h"
#include "ui/window_placement.h"

namespace numcage {

std::uint32_t SystemTickCount() {
  // steady_clock counts from boot on the platforms we build for.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(ms.count());
}

TfNumcage::TfNumcage(Shell& shell, std::function<std::uint32_t()> tickCount, QWidget* parent)
    : QMainWindow(parent), shell_(shell), tickCount_(std::move(tickCount)) {
  InstallCellAccessibility();
  placement_ = new FramePlacement(this);
  BuildLayout();
  BuildMenu();
  FormCreate();
  qApp->installEventFilter(this);
}

TfNumcage::~TfNumcage() = default;

void TfNumcage::closeEvent(QCloseEvent* event) {
  puzzleAhead.worker.Stop();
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
  room.FormCreate(tickCount_());
}

void TfNumcage::Show(const PlayChanges& changes) {
  if (changes.board) ShowBoard();
  for (int r = 0; r < room.iSize; ++r)
    for (int c = 0; c < room.iSize; ++c)
      if (changes.board || changes.cells[r][c]) ShowCell(r, c);
  if (changes.board || changes.borders) ShowAreaBorders();
  if (changes.board || changes.selection) AnnounceSelection();
  if (changes.controls) {
    btDone->setEnabled(room.Enabled(Control::kDone));
    btClearAll->setEnabled(room.Enabled(Control::kClearAll));
    btShow->setEnabled(room.Enabled(Control::kShow));
    btNotes->setChecked(room.bNotes);
    for (const auto& [button, control] : {std::pair{btUndo, Control::kUndo}, std::pair{btRedo, Control::kRedo}}) {
      const bool enabled = room.Enabled(control);
      // Disabled under the focus, it hands the focus straight to the
      // selected cell, or to Done: Qt would pass it to the next in the
      // chain, the other of the two, which a screen reader would speak.
      if (!enabled && button->hasFocus()) {
        if (room.iSelRow != -1 && room.iSelCol != -1)
          laGrids[room.iSelRow][room.iSelCol]->setFocus(Qt::OtherFocusReason);
        else
          btDone->setFocus(Qt::OtherFocusReason);
      }
      button->setEnabled(enabled);
    }
  }
  if (changes.marks) ShowMarks();
}

void TfNumcage::ShowBoard() {
  const int n = room.iSize;
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      const bool onBoard = r < n && c < n;
      shGrids[r][c]->setVisible(onBoard);
      laGrids[r][c]->setVisible(onBoard);
      TLabel* clue = laClues[r][c];
      if (!onBoard) {
        clue->hide();
        // A name off the board would still tell the clue of an earlier puzzle.
        if (!laGrids[r][c]->accessibleName().isEmpty()) laGrids[r][c]->setAccessibleName(QString());
        continue;
      }
      laGrids[r][c]->setAccessibleName(ToQString(room.names[r][c]));
      if (room.clues[r][c].empty()) {
        clue->hide();
        continue;
      }
      clue->setText(ToQString(room.clues[r][c]));
      clue->fitToText();
      clue->show();
    }
  board_->setSize(n);
}

void TfNumcage::ShowCell(int r, int c) {
  shGrids[r][c]->setBrushColor(room.Fill(r, c));
  laGrids[r][c]->setFontColor(room.Ink(r, c));
  laClues[r][c]->setFontColor(room.Ink(r, c));
  laGrids[r][c]->setCaption(ToQString(room.Text(r, c)));
  shGrids[r][c]->setNotes(room.numbers[r][c] ? 0 : room.notes[r][c]);
  // The name tells the notes of an empty cell; its value, the number.
  const QString name = ToQString(room.names[r][c] + room.NotesSuffix(r, c));
  if (laGrids[r][c]->accessibleName() != name) laGrids[r][c]->setAccessibleName(name);
}

void TfNumcage::ShowAreaBorders() {
  const int inset = layout::ClueInset(room.bAreaBorders);
  for (int r = 0; r < room.iSize; ++r)
    for (int c = 0; c < room.iSize; ++c) {
      shGrids[r][c]->setBands(room.bAreaBorders ? AreaEdges(room.iSize, room.aAreas, r, c) : 0);
      laClues[r][c]->move(shGrids[r][c]->x() + inset, shGrids[r][c]->y() + inset);
    }
}

void TfNumcage::AnnounceSelection() {
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) laGrids[r][c]->setSelectedCell(r == room.iSelRow && c == room.iSelCol);
}

void TfNumcage::ShowMarks() {
  mOptionsSize4->setChecked(room.iNextSize == 4);
  mOptionsSize5->setChecked(room.iNextSize == 5);
  mOptionsSize6->setChecked(room.iNextSize == 6);
  mOptionsBorders->setChecked(room.bAreaBorders);
  mOptionsOneSolution->setChecked(room.bOneSolution);
}

void TfNumcage::OpenBox(const std::string& title, const std::string& text) {
  shell_.Inform(this, ToQString(title), ToQString(text));
  room.CloseBox();
}

void TfNumcage::FocusCell(int row, int col) { laGrids[row][col]->setFocus(Qt::OtherFocusReason); }

void TfNumcage::FocusControl(Control control) {
  if (control == Control::kShow) btShow->setFocus(Qt::OtherFocusReason);
  if (control == Control::kDone) btDone->setFocus(Qt::OtherFocusReason);
}

void TfNumcage::Say(const std::string& text) { announcer_->say(ToQString(text)); }

void TfNumcage::OpenAddress(const std::string& address) {
  // A desktop without a browser is no error of the game's: ignore the result.
  (void)shell_.OpenAddress(QUrl(ToQString(address)));
}

PlayView::Focus TfNumcage::FocusNow() const {
  QWidget* focus = QApplication::focusWidget();
  if (focus == btUndo) return {Focus::On::kUndo};
  if (focus == btRedo) return {Focus::On::kRedo};
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c)
      if (focus == laGrids[r][c]) return {Focus::On::kCell, r, c};
  return {};
}

void TfNumcage::mPuzzleExitClick() { close(); }

}  // namespace numcage
