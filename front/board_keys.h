// The board's keys: which key does what, for every front end. A front end
// names the key in these terms; the command that comes out is what it runs,
// as the buttons and clicks they stand for would be run. The board keys are
// taken whatever the phase of play (so that an arrow never moves the focus
// between buttons), and their commands act only while "Done" is enabled,
// as the buttons' do. Keys for an open menu or message box are theirs.
#pragma once

namespace numcage::keys {

// kN, kY and kZ are those letters in either case, as the keyboard layout
// gives them, or where it gives no Latin letter, the key in that letter's
// place.
enum class Key { kDigit, kDelete, kBackspace, kLeft, kRight, kUp, kDown, kF10, kTab, kBacktab, kN, kY, kZ, kOther };

// The keypad's own modifier is none of these: a keypad key is the key it
// names.
struct Modifiers {
  bool shift = false, control = false, alt = false, meta = false;
};

enum class Command {
  kNone,      // not a board key: it goes on to the control that has the focus
  kNumber,    // the number button `digit`
  kClear,     // "Clear"
  kMove,      // a click on the cell (rowStep, colStep) from the selection
  kOpenMenu,  // the first menu, open on its first item
  kNotes,     // "Notes": notes mode on or off
  // Tab from a cell: the first enabled Tab stop ("Done" in play, "1" on a
  // judged board); Shift+Tab: the last enabled one ("Clear all" in play).
  kFocusFirstButton,
  kFocusLastButton,
  kUndo,  // "Undo"
  kRedo,  // "Redo"
};

struct BoardCommand {
  Command command = Command::kNone;
  int digit = 0;
  int rowStep = 0, colStep = 0;
  friend bool operator==(const BoardCommand&, const BoardCommand&) = default;
};

// What `key` does; `digit` is its number for Key::kDigit. Ctrl, Alt and Meta
// make any key someone else's, but for Ctrl+Z (undo), Ctrl+Y and
// Ctrl+Shift+Z (redo), with Shift the only other modifier taken (a front
// end that follows a platform where Meta stands for Ctrl names it Ctrl). A digit 1 to 6 comes with whatever else its
// layout needs (Shift on the digit row of French, Belgian, Czech or
// Lithuanian keyboards; the keypad); Delete, Backspace, the arrows and F10
// take none but the keypad's; N (notes mode) takes Shift, which a capital N
// may come with. Tab and Shift+Tab are the board's only from a
// cell, which is no Tab stop.
BoardCommand MapBoardKey(Key key, int digit, Modifiers modifiers, bool focusOnCell);

// Where an arrow's Command::kMove goes from the selection (selRow, selCol)
// on an n x n board: the neighbour (rowStep, colStep) away; the top-left
// cell when nothing is selected (-1); false, nowhere, at the board's edge.
bool MoveTarget(int n, int selRow, int selCol, int rowStep, int colStep, int& row, int& col);

}  // namespace numcage::keys
