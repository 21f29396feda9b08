// Which key does what on the board, whatever the toolkit.
#include "front/board_keys.h"

#include <gtest/gtest.h>

namespace numcage::keys {
namespace {

TEST(BoardKeys, EachKeyGivesItsCommand) {
  const Modifiers none, shift{true}, control{false, true}, alt{false, false, true}, meta{false, false, false, true},
      keypad{false, false, false, false, true};
  const BoardCommand number3{Command::kNumber, 3}, clear{Command::kClear}, nothing{};
  struct Case {
    const char* name;
    Key key;
    int digit;
    Modifiers modifiers;
    bool onCell;
    BoardCommand command;
  };
  const Case cases[] = {
      {"3 on the main row", Key::kDigit, 3, none, false, number3},
      {"3 with Shift, as the French digit row gives it", Key::kDigit, 3, shift, false, number3},
      {"3 on the keypad", Key::kDigit, 3, keypad, false, number3},
      {"1 and 6 are the ends", Key::kDigit, 6, none, false, {Command::kNumber, 6}},
      {"0 is no number of the board", Key::kDigit, 0, none, false, nothing},
      {"7 is no number of the board", Key::kDigit, 7, none, false, nothing},
      {"Ctrl+3 is someone else's", Key::kDigit, 3, control, false, nothing},
      {"Alt+3 is someone else's", Key::kDigit, 3, alt, false, nothing},
      {"Meta+3 is someone else's", Key::kDigit, 3, meta, false, nothing},
      {"Delete clears", Key::kDelete, 0, none, false, clear},
      {"keypad Delete clears", Key::kDelete, 0, keypad, false, clear},
      {"Backspace clears", Key::kBackspace, 0, none, false, clear},
      {"Shift+Delete is not a board key", Key::kDelete, 0, shift, false, nothing},
      {"Left", Key::kLeft, 0, none, false, {Command::kMove, 0, 0, -1}},
      {"Right", Key::kRight, 0, none, false, {Command::kMove, 0, 0, 1}},
      {"Up", Key::kUp, 0, none, false, {Command::kMove, 0, -1, 0}},
      {"Down on the keypad", Key::kDown, 0, keypad, false, {Command::kMove, 0, 1, 0}},
      {"Shift+Left is not a board key", Key::kLeft, 0, shift, false, nothing},
      {"F10 opens the menu", Key::kF10, 0, none, false, {Command::kOpenMenu}},
      {"Ctrl+F10 is someone else's", Key::kF10, 0, control, false, nothing},
      {"Tab from a cell goes to the first button", Key::kTab, 0, none, true, {Command::kFocusFirstButton}},
      {"Shift+Tab from a cell goes to the last", Key::kBacktab, 0, shift, true, {Command::kFocusLastButton}},
      {"Tab from a button is the buttons' own", Key::kTab, 0, none, false, nothing},
      {"Shift+Tab from a button is the buttons' own", Key::kBacktab, 0, shift, false, nothing},
      {"any other key", Key::kOther, 0, none, true, nothing},
  };
  for (const Case& c : cases) EXPECT_EQ(MapBoardKey(c.key, c.digit, c.modifiers, c.onCell), c.command) << c.name;
}

}  // namespace
}  // namespace numcage::keys
