// The game's one window: the puzzle state, the controls and every handler.
// Its parts live in rooms of their own: numcage_u1.cpp has the state's
// handlers, window_build.cpp builds the controls and the menu,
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
#include "game/puzzle_ahead.h"
#include "game/random.h"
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
using ColourTable = Table<TColor>;

// Milliseconds since the system started, cut to 32 bits: the seed of a new
// window's random source.
std::uint32_t SystemTickCount();

class TfNumcage : public QMainWindow {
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

  // Handlers. They read and write the fields below directly.
  void FormCreate();
  void mPuzzleNewClick();
  void mPuzzleExitClick();
  void laGridClick(int row, int col);
  void btNumberClick(int digit);
  void btClearClick();
  void btClearAllClick();
  void btDoneClick();
  void btShowClick();
  void mOptionsSize4Click();
  void mOptionsSize5Click();
  void mOptionsSize6Click();
  // Options > Area borders: on, a band along every edge between two areas.
  void mOptionsBordersClick();
  void mHelpCopyrightClick();
  void mHelpWebsiteClick();
  void mHelpAboutClick();
  // The board's keys: digits, Delete and Backspace, the arrows, and F10 for
  // the menu bar. Returns whether the key is one of them; it then goes no
  // further, whether or not a puzzle is in play.
  bool FormKeyPress(const QKeyEvent& event);

  // The puzzle state.
  std::int32_t iNextSize = 0;  // size of the next New: 4, 5 or 6
  std::int32_t iSize = 0;      // size of the puzzle on the board
  std::int32_t iSelRow = -1;   // selected cell, or -1 / -1 for none
  std::int32_t iSelCol = -1;
  bool bAreaBorders = false;   // Options > Area borders; off at every start
  IntTable aSolution{};
  IntTable aAreas{};
  TResults aResults;
  ColourTable aColours{};  // each cell's area colour: its normal background
  ShapeTable shGrids{};
  TextTable laGrids{};
  ClueTable laClues{};

  // The random source of every New; seeded once in FormCreate.
  RandomSource random;
  // Makes the puzzle that the next New at iNextSize will show, from the
  // source as the last New left it, while the player plays.
  PuzzleAhead puzzleAhead;

  // Controls, named as their objectName.
  TStaticText* StaticText1 = nullptr;
  QPlainTextEdit* edRules = nullptr;
  QPlainTextEdit* edHelp = nullptr;
  QPushButton* btShow = nullptr;
  QPushButton* btDone = nullptr;
  QPushButton *bt1 = nullptr, *bt2 = nullptr, *bt3 = nullptr, *bt4 = nullptr, *bt5 = nullptr, *bt6 = nullptr;
  QPushButton* btClear = nullptr;
  QPushButton* btClearAll = nullptr;
  TLabel* laResult = nullptr;
  QMenu *mPuzzle = nullptr, *mOptions = nullptr, *mOptionsSize = nullptr, *mHelp = nullptr;
  QAction *mPuzzleNew = nullptr, *mPuzzleExit = nullptr;
  QAction *mOptionsSize4 = nullptr, *mOptionsSize5 = nullptr, *mOptionsSize6 = nullptr;
  QAction* mOptionsBorders = nullptr;
  QAction *mHelpCopyright = nullptr, *mHelpWebsite = nullptr, *MenuItem1 = nullptr, *mHelpAbout = nullptr;

 private:
  void BuildLayout();
  void BuildMenu();
  void SetNextSize(int size);
  // Ticks the size item of iNextSize alone, and the borders' item when
  // bAreaBorders is on: the marks always say what the settings are.
  void ShowMarks();
  // Moves the focus to the first enabled control of the Tab order, or the
  // last one when `last`: on a judged board, Done and Clear all are not.
  void FocusTabStop(bool last);
  // Done, 1 to 6, Clear and Clear all: the Tab stops in their order.
  std::array<QPushButton*, 9> TabOrder() const { return {btDone, bt1, bt2, bt3, bt4, bt5, bt6, btClear, btClearAll}; }
  // Gives the board's cells their bands and the clues their places for
  // the present setting of bAreaBorders.
  void ShowAreaBorders();
  // Wraps a handler for a control's signal: it runs only while no modal box
  // is open, as for a click, whatever sent the signal (the accessibility bus
  // presses controls behind a modal box).
  template <class Handler>
  auto WhenReachable(Handler handler);
  // After a menu of the bar has closed without a choice (Escape), the bar
  // gives the keys back to the control that had them.
  void ReleaseMenuBar();
  // Acts as a click on the cell next to the selection, or on the top-left
  // cell when nothing is selected; nothing at the board's edge.
  void MoveSelection(int rowStep, int colStep);
  // Marks which cell is now the selection, for the cells' accessible state.
  void AnnounceSelection();
  // WriteNumber on the selection, and a screen reader hears what landed.
  void WriteAndSay(const QString& text);
  // Gives every cell of the board its normal look and the text `caption`
  // gives it.
  void RepaintBoard(const std::function<QString(int row, int col)>& caption);
  // Leaves no cell the target of the number buttons.
  void ClearSelection();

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

// The one window, for the cell routines below; set while a window exists.
extern TfNumcage* fNumcage;

// Selects or deselects the clicked cell: a highlighted cell (black fill) goes
// back to its normal look and leaves nothing selected; any other cell becomes
// the highlighted selection, and the cell selected before gets its normal look.
// Does nothing unless the window's "Done" button is enabled.
void SelectField(ShapeTable& shapes, TextTable& texts, const ColourTable& colours, ClueTable& clues, int row, int col,
                 std::int32_t& selRow, std::int32_t& selCol);

// Writes `text` into cell (row, col) and gives it its normal look; the
// selection stays. Does nothing when no cell is given (-1) or unless the
// window's "Done" button is enabled.
void WriteNumber(ShapeTable& shapes, TextTable& texts, const ColourTable& colours, ClueTable& clues, const QString& text,
                 int row, int col);

}  // namespace numcage
