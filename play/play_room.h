// The state of play and every handler of the game's one window, free of any
// toolkit. Each front end (the Qt window, the Win32 window, the browser page)
// owns one room, forwards its player's clicks, keys and menu items to the
// handlers here, and draws what the room says changed; what a handler needs
// of its front end (a box, a focus move, a spoken text, an address) it asks
// through the PlayView it was given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "front/board_keys.h"
#include "game/puzzle.h"
#include "game/random.h"
#include "play/ahead.h"

namespace numcage {

// The controls whose state the room decides.
enum class Control { kDone, kClearAll, kShow, kNotes, kUndo, kRedo };

// What changed since the front end last drew the room.
struct PlayChanges {
  // A new puzzle: the board's size, its areas' colours, clues and names, and
  // every cell.
  bool board = false;
  // Cells whose number or look changed.
  Table<bool> cells{};
  // Which cell is the selection.
  bool selection = false;
  // The area borders were drawn or taken away.
  bool borders = false;
  // Which of the controls are enabled, and whether notes mode is on.
  bool controls = false;
  // The Options menu's marks: the next size, the area borders, one solution
  // only.
  bool marks = false;

  bool Any() const;
};

// What a room asks of its front end. Each request comes after the front end
// has been shown every change made before it.
class PlayView {
 public:
  // Draw what `changes` names, reading the room's state.
  virtual void Show(const PlayChanges& changes) = 0;
  // Open an information box with one OK button. Once the player has closed
  // it, the front end calls the room's CloseBox: a modal box from inside
  // OpenBox, before it returns; until then the room takes no command.
  virtual void OpenBox(const std::string& title, const std::string& text) = 0;
  // Move the focus to cell (row, col), or to `control`.
  virtual void FocusCell(int row, int col) = 0;
  virtual void FocusControl(Control control) = 0;
  // Tell a screen reader `text`, unasked.
  virtual void Say(const std::string& text) = 0;
  // Open `address` in the player's browser.
  virtual void OpenAddress(const std::string& address) = 0;

  // Where the focus is now, as far as the room asks (Undo and Redo move it
  // or speak by it): on cell (row, col), on Undo, on Redo, or elsewhere.
  struct Focus {
    enum class On { kElsewhere, kCell, kUndo, kRedo } on = On::kElsewhere;
    int row = -1, col = -1;
  };
  virtual Focus FocusNow() const = 0;

 protected:
  ~PlayView() = default;
};

class PlayRoom {
 public:
  // `ahead` makes the next puzzle while the player plays; without one, New
  // makes its puzzle itself. Both must outlive the room.
  explicit PlayRoom(PlayView& view, AheadMaker* ahead = nullptr);
  PlayRoom(const PlayRoom&) = delete;
  PlayRoom& operator=(const PlayRoom&) = delete;

  // The random source seeded with `seed`, 5 x 5 chosen, the area borders as
  // `areaBorders` says, and the first New, which is not announced: the first
  // puzzle comes with the window, which a screen reader reads anyway.
  void FormCreate(std::uint32_t seed, bool areaBorders = false);

  // The handlers. None acts while a box is open.
  void mPuzzleNewClick();
  // A click on cell (row, col); one off the board does nothing.
  void laGridClick(int row, int col);
  void btNumberClick(int digit);
  void btClearClick();
  void btClearAllClick();
  void btDoneClick();
  void btShowClick();
  // "Notes": notes mode on if it was off, off if it was on (the key N too).
  void btNotesClick();
  // Notes mode as a two-state control now shows it: a control's own toggle
  // reports its state here, so that the control and the mode cannot differ
  // and setting the control from the mode does nothing more.
  void SetNotesMode(bool on);
  // Takes back the last step of play, or does it again: a number written
  // or rewritten (with the notes it took away), Clear, Clear all, a note
  // toggled. The step's cell becomes the highlighted selection; a screen
  // reader hears it (see Arrive). Nothing on a judged board.
  void btUndoClick();
  void btRedoClick();
  // The size items: the size of the next New, 4 to 6.
  void SetNextSize(int size);
  void mOptionsSize4Click() { SetNextSize(4); }
  void mOptionsSize5Click() { SetNextSize(5); }
  void mOptionsSize6Click() { SetNextSize(6); }
  // Options > Area borders: on, a band along every edge between two areas.
  void mOptionsBordersClick();
  // Options > One solution only: from the next New on, only puzzles whose
  // clues allow one solution, or again any.
  void mOptionsOneSolutionClick();
  void mHelpCopyrightClick();
  void mHelpWebsiteClick();
  void mHelpAboutClick();

  // Runs a board key's command (a number, Clear, an arrow as a click on the
  // neighbouring cell) and returns true; false for a command that is the
  // front end's own (the menu, Tab from a cell, none).
  bool RunBoardCommand(const keys::BoardCommand& command);

  // The open box has been closed: what its handler does afterwards runs now.
  void CloseBox();
  bool BoxOpen() const { return boxOpen_; }

  bool Enabled(Control control) const;
  // What cell (r, c) shows: its number, or nothing.
  std::string Text(int r, int c) const;
  // What a screen reader hears of the cell's value: the number, or "empty".
  std::string ValueText(int r, int c) const;
  // What the cell holds: its number, its notes ("notes 2 5"), or "empty".
  std::string HoldsText(int r, int c) const;
  // What the notes of an empty cell add to its name: ", notes 2 5"; nothing
  // for a cell with a number or without notes.
  std::string NotesSuffix(int r, int c) const;
  // The cell's name and its value, as a front end that names a cell by its
  // text tells it: "Row 1, column 2, area 3 of 7, 2-, 2 cells, empty", and
  // its notes: "..., empty, notes 2 5".
  std::string NameAndValue(int r, int c) const;
  // Whether note `digit` (1 to 6) is in cell (r, c); notes are drawn only
  // in an empty cell.
  bool HasNote(int r, int c, int digit) const { return (notes[r][c] >> digit) & 1u; }
  // The colour the cell is drawn in: black when highlighted, else its area's.
  TColor Fill(int r, int c) const { return highlighted[r][c] ? clBlack : aColours[r][c]; }
  // The colour of its texts on that fill.
  TColor Ink(int r, int c) const { return highlighted[r][c] ? clWhite : clBlack; }

  // The puzzle state.
  std::int32_t iNextSize = 5;  // size of the next New: 4, 5 or 6
  std::int32_t iSize = 0;      // size of the puzzle on the board
  std::int32_t iSelRow = -1;   // selected cell, or -1 / -1 for none
  std::int32_t iSelCol = -1;
  bool bAreaBorders = false;   // Options > Area borders
  bool bOneSolution = false;   // Options > One solution only; off at every start
  IntTable aSolution{};
  IntTable aAreas{};
  TResults aResults;
  Table<TColor> aColours{};       // each cell's area colour: its normal look
  IntTable numbers{};             // the player's numbers, 0 for an empty cell
  Table<unsigned> notes{};        // the player's notes, bit k for note k
  bool bNotes = false;            // notes mode: a number toggles a note
  Table<bool> highlighted{};      // drawn black: the selection's look
  Table<std::string> clues{};     // the clue in an area's first cell, else empty
  Table<std::string> names{};     // what a screen reader calls each cell

  // The random source of every New.
  RandomSource random;

 private:
  // What Done, Clear all and Show allow: a board in play takes numbers and a
  // verdict; a judged board is frozen, and after a wrong verdict Show may
  // reveal the solution once.
  enum class Phase { kInPlay, kJudged, kShowable };

  // Collects the changes of one handler, and of the handlers it runs, and
  // shows them to the front end once the outermost has finished.
  class Batch;

  // The player's numbers and notes, as a step of play changes them.
  struct Board {
    IntTable numbers{};
    Table<unsigned> notes{};
    friend bool operator==(const Board&, const Board&) = default;
  };
  // One step of play: the board before and after it, and its cell (-1 for
  // Clear all, which has none).
  struct Step {
    Board before, after;
    int row = -1, col = -1;
  };

  Board Snapshot() const { return {numbers, notes}; }
  // Keeps what a handler changed since `before` as a step, unless it
  // changed nothing; a new step drops what could be redone.
  void Record(const Board& before, int row, int col);
  // Puts `board` on the board, marking the cells that change.
  void Restore(const Board& board);
  // Undo (`control` kUndo) or Redo: moves the last step of `from` to `to`
  // and puts its board back, before or after it.
  void Replay(std::vector<Step>& from, std::vector<Step>& to, Control control);
  // After Undo or Redo of `step`: its cell selected and highlighted (even if
  // it was), and heard: with the focus on another cell, the focus moves to
  // it; on that cell, what it now holds is said; on Undo or Redo, which keep
  // it, its name and what it holds. Clear all selects nothing and says
  // `clearAllText`.
  void Arrive(const Step& step, const PlayView::Focus& focus, const char* clearAllText);

  void NewPuzzle(bool announce);
  // Selects or deselects the clicked cell: a highlighted cell goes back to
  // its normal look and leaves nothing selected; any other cell becomes the
  // highlighted selection, and the cell selected before gets its normal look.
  // Does nothing unless the board is in play.
  void SelectField(int row, int col);
  // Writes `number` (0: none) into the selected cell and gives it its normal
  // look; the selection stays. Does nothing without a selection or unless
  // the board is in play. Returns whether it wrote.
  bool WriteNumber(int number);
  // Notes mode's number: toggles note `digit` in the selected cell if it
  // holds no number, and says the cell's notes.
  void ToggleNote(int digit);
  void ClearSelection();
  void AskAhead();
  void Inform(const std::string& title, const std::string& text, std::function<void()> afterwards = {});
  void Flush();
  void CellChanged(int r, int c) { pending_.cells[r][c] = true; }

  PlayView& view_;
  AheadMaker* ahead_;
  Phase phase_ = Phase::kInPlay;
  bool boxOpen_ = false;
  std::vector<Step> undo_, redo_;
  std::function<void()> afterBox_;
  int depth_ = 0;
  PlayChanges pending_;
};

}  // namespace numcage
