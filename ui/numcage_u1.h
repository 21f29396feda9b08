// The game's one window on Qt: its controls, which draw the room of play
// and forward the player's clicks, keys and items to it. numcage_u1.cpp
// draws the room, window_build.cpp builds the controls and the menu,
// window_keys.cpp runs the board's keys and window_placement.h keeps the
// frame on the desktop.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "game/puzzle.h"
#include "play/play_room.h"
#include "play/thread_ahead.h"
#include "ui/cell_accessible.h"
#include "ui/shell.h"
#include "ui/widgets.h"

class QAction;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace numcage {

class FramePlacement;

using ShapeTable = Table<TShape*>;
using TextTable = Table<TStaticText*>;
using ClueTable = Table<TLabel*>;

// Milliseconds since the system started, cut to 32 bits: the seed of a new
// window's random source.
std::uint32_t SystemTickCount();

class TfNumcage : public QMainWindow, private PlayView {
  Q_OBJECT
 public:
  // Builds the layout and runs FormCreate, so a puzzle is on the board when
  // the constructor returns. `tickCount` gives the random source's seed.
  explicit TfNumcage(Shell& shell, std::function<std::uint32_t()> tickCount = SystemTickCount,
                     QWidget* parent = nullptr);
  ~TfNumcage() override;

  // Sees every key pressed in this window before the focused control does,
  // so that the board's keys work whichever control has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

  void FormCreate();
  void mPuzzleExitClick();
  // The board's keys: digits, Delete and Backspace, the arrows, and F10 for
  // the menu bar. Returns whether the key is one of them; it then goes no
  // further, whether or not a puzzle is in play.
  bool FormKeyPress(const QKeyEvent& event);

  // Makes the puzzle that the next New will show, from the source as the
  // last New left it, while the player plays.
  ThreadAhead puzzleAhead;
  // The state of play and its handlers; the window draws it.
  PlayRoom room{*this, &puzzleAhead};

  ShapeTable shGrids{};
  TextTable laGrids{};
  ClueTable laClues{};

  // Controls, named as their objectName.
  TStaticText* StaticText1 = nullptr;
  QPlainTextEdit* edRules = nullptr;
  QPlainTextEdit* edHelp = nullptr;
  QPushButton* btShow = nullptr;
  QPushButton* btDone = nullptr;
  QPushButton *bt1 = nullptr, *bt2 = nullptr, *bt3 = nullptr, *bt4 = nullptr, *bt5 = nullptr, *bt6 = nullptr;
  QPushButton* btClear = nullptr;
  QPushButton* btClearAll = nullptr;
  // Checkable: down while notes mode is on.
  QPushButton* btNotes = nullptr;
  QPushButton* btUndo = nullptr;
  QPushButton* btRedo = nullptr;
  TLabel* laResult = nullptr;
  QMenu *mPuzzle = nullptr, *mOptions = nullptr, *mOptionsSize = nullptr, *mHelp = nullptr;
  QAction *mPuzzleNew = nullptr, *mPuzzleExit = nullptr;
  QAction *mOptionsSize4 = nullptr, *mOptionsSize5 = nullptr, *mOptionsSize6 = nullptr;
  QAction* mOptionsBorders = nullptr;
  QAction* mOptionsOneSolution = nullptr;
  QAction *mHelpCopyright = nullptr, *mHelpWebsite = nullptr, *MenuItem1 = nullptr, *mHelpAbout = nullptr;

 private:
  // What the room asks of the window.
  void Show(const PlayChanges& changes) override;
  void OpenBox(const std::string& title, const std::string& text) override;
  void FocusCell(int row, int col) override;
  void FocusControl(Control control) override;
  void Say(const std::string& text) override;
  void OpenAddress(const std::string& address) override;
  Focus FocusNow() const override;

  void BuildLayout();
  void BuildMenu();
  // Ticks the size item of the next size alone, and the borders' item when
  // the area borders are on: the marks always say what the settings are.
  void ShowMarks();
  // Moves the focus to the first enabled control of the Tab order, or the
  // last one when `last`: on a judged board, Done and Clear all are not.
  void FocusTabStop(bool last);
  // Done, 1 to 6, Clear, Clear all, Notes, Undo and Redo: the Tab stops in
  // their order.
  std::array<QPushButton*, 12> TabOrder() const {
    return {btDone, bt1, bt2, bt3, bt4, bt5, bt6, btClear, btClearAll, btNotes, btUndo, btRedo};
  }
  // The board of a new puzzle: its cells on or off the board, their names
  // and clues.
  void ShowBoard();
  // Draws cell (r, c) as the room has it: its fill, its inks, its number.
  void ShowCell(int r, int c);
  // Gives the board's cells their bands and the clues their places for
  // the present setting of the area borders.
  void ShowAreaBorders();
  // Wraps a handler for a control's signal: it runs only while no modal box
  // is open, as for a click, whatever sent the signal (the accessibility bus
  // presses controls behind a modal box).
  template <class Handler>
  auto WhenReachable(Handler handler);
  // After a menu of the bar has closed without a choice (Escape), the bar
  // gives the keys back to the control that had them.
  void ReleaseMenuBar();
  // Marks which cell is now the selection, for the cells' accessible state.
  void AnnounceSelection();

  Shell& shell_;
  BoardTable* board_ = nullptr;
  Announcer* announcer_ = nullptr;
  std::function<std::uint32_t()> tickCount_;
  FramePlacement* placement_ = nullptr;
  // Set once a close has been accepted: keys still queued for the window
  // then do nothing.
  bool closing_ = false;
  // The control that had the keys when a menu of the bar opened.
  QPointer<QWidget> keysBeforeMenu_;

 protected:
  void showEvent(QShowEvent* event) override;
  // Closing asks nothing; it only stops the work on a next puzzle.
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace numcage
