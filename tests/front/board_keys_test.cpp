// Which key does what on the board, whatever the toolkit.
#include "front/board_keys.h"

#include <gtest/gtest.h>

#include <utility>

namespace numcage::keys {
namespace {

// Each row is one call of MapBoardKey, and the command it returns is compared whole, so a wrong
// step or a stray number fails as surely as a wrong kind of command.
TEST(BoardKeys, EachKeyGivesItsCommand) {
  // Filled by position: Shift, Ctrl, Alt, Meta. In the table below {true, true} is therefore
  // Ctrl+Shift and {false, true, true} is Ctrl+Alt.
  const Modifiers none, shift{true}, control{false, true}, alt{false, false, true}, meta{false, false, false, true};
  // Also by position: the command, its number, the row step, the column step, so {kMove, 0, 0, -1}
  // goes one column left. The command made by default, nothing, is what a key the board does not
  // take must give.
  const BoardCommand number3{Command::kNumber, 3}, clear{Command::kClear}, nothing{};
  struct Case {
    const char* name;
    Key key;
    // Has a meaning for kDigit alone; the rows for other keys pass 0.
    int digit;
    Modifiers modifiers;
    // The Tab and Shift+Tab rows come with both values: true gives a focus command, false gives
    // nothing and leaves the key to the buttons.
    bool onCell;
    BoardCommand command;
  };
  const Case cases[] = {
      {"3 on the main row", Key::kDigit, 3, none, false, number3},
      {"3 with Shift, as the French digit row gives it", Key::kDigit, 3, shift, false, number3},
      {"1 and 6 are the ends", Key::kDigit, 6, none, false, {Command::kNumber, 6}},
      {"0 is no number of the board", Key::kDigit, 0, none, false, nothing},
      {"7 is no number of the board", Key::kDigit, 7, none, false, nothing},
      {"Ctrl+3 is someone else's", Key::kDigit, 3, control, false, nothing},
      {"Alt+3 is someone else's", Key::kDigit, 3, alt, false, nothing},
      {"Meta+3 is someone else's", Key::kDigit, 3, meta, false, nothing},
      {"Delete clears", Key::kDelete, 0, none, false, clear},
      {"Backspace clears", Key::kBackspace, 0, none, false, clear},
      {"Shift+Delete is not a board key", Key::kDelete, 0, shift, false, nothing},
      {"Left", Key::kLeft, 0, none, false, {Command::kMove, 0, 0, -1}},
      {"Right", Key::kRight, 0, none, false, {Command::kMove, 0, 0, 1}},
      {"Up", Key::kUp, 0, none, false, {Command::kMove, 0, -1, 0}},
      {"Down", Key::kDown, 0, none, false, {Command::kMove, 0, 1, 0}},
      {"Shift+Left is not a board key", Key::kLeft, 0, shift, false, nothing},
      {"F10 opens the menu", Key::kF10, 0, none, false, {Command::kOpenMenu}},
      {"N turns notes mode on or off", Key::kN, 0, none, false, {Command::kNotes}},
      {"Shift+N, a capital N, too", Key::kN, 0, shift, true, {Command::kNotes}},
      {"Ctrl+N is someone else's", Key::kN, 0, control, false, nothing},
      {"Ctrl+Z undoes", Key::kZ, 0, control, false, {Command::kUndo}},
      {"Ctrl+Shift+Z redoes", Key::kZ, 0, {true, true}, true, {Command::kRedo}},
      {"Ctrl+Y redoes", Key::kY, 0, control, false, {Command::kRedo}},
      {"Ctrl+Shift+Y is someone else's", Key::kY, 0, {true, true}, false, nothing},
      {"Ctrl+Alt+Z (AltGr) is someone else's", Key::kZ, 0, {false, true, true}, false, nothing},
      {"Ctrl+Meta+Z is someone else's", Key::kZ, 0, {false, true, false, true}, false, nothing},
      {"Z alone is no board key", Key::kZ, 0, none, false, nothing},
      {"Ctrl+3 stays someone else's", Key::kDigit, 3, control, false, nothing},
      {"Ctrl+F10 is someone else's", Key::kF10, 0, control, false, nothing},
      {"Tab from a cell goes to the first button", Key::kTab, 0, none, true, {Command::kFocusFirstButton}},
      {"Shift+Tab from a cell goes to the last", Key::kBacktab, 0, shift, true, {Command::kFocusLastButton}},
      {"Tab from a button is the buttons' own", Key::kTab, 0, none, false, nothing},
      {"Shift+Tab from a button is the buttons' own", Key::kBacktab, 0, shift, false, nothing},
      {"any other key", Key::kOther, 0, none, true, nothing},
  };
  // EXPECT lets the loop go on after a failure, so one run names every row that is wrong.
  for (const Case& c : cases) EXPECT_EQ(MapBoardKey(c.key, c.digit, c.modifiers, c.onCell), c.command) << c.name;
}

// On a board of 4 the step (0, 1) leads from (1, 2) to (1, 3), but from (0, 3) it would reach
// column 4, so there the call must return false. With nothing selected the step does not count:
// the answer is (0, 0), not the selection plus the step.
TEST(BoardKeys, AnArrowMovesToTheNeighbourOrTheTopLeftAndStopsAtTheEdge) {
  struct Case {
    const char* name;
    // A selection of -1, -1 means that no cell is selected.
    int selRow, selCol, rowStep, colStep;
    bool moves;
    // Compared only where moves is true; the zeros in the other rows are fillers.
    int row, col;
  };
  const Case cases[] = {
      {"nothing selected: the top-left cell", -1, -1, 0, 1, true, 0, 0},
      {"right", 1, 2, 0, 1, true, 1, 3},
      {"up", 1, 2, -1, 0, true, 0, 2},
      {"left at the left edge", 3, 0, 0, -1, false, 0, 0},
      {"down at the bottom edge of a 4 x 4 board", 3, 1, 1, 0, false, 0, 0},
      {"right at the right edge", 0, 3, 0, 1, false, 0, 0},
  };
  for (const Case& c : cases) {
    // -9 is no place on the board, so a call that returns true without setting both outputs fails
    // the comparison below.
    int row = -9, col = -9;
    EXPECT_EQ(MoveTarget(4, c.selRow, c.selCol, c.rowStep, c.colStep, row, col), c.moves) << c.name;
    // Where no move is expected, the test leaves open what the outputs hold.
    if (c.moves) {
      EXPECT_EQ(std::pair(row, col), std::pair(c.row, c.col)) << c.name;
    }
  }
}

}  // namespace
}  // namespace numcage::keys
