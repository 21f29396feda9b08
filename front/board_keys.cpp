/*
 * Turns a key into a board command and an arrow's step into a cell, keeping no state. MapBoardKey
 * settles Ctrl, Alt and Meta first, then the keys that accept Shift, then those that refuse it.
 * MoveTarget adds a kMove step to the selection.
 */
#include "front/board_keys.h"

namespace numcage::keys {

BoardCommand MapBoardKey(Key key, int digit, Modifiers modifiers, bool focusOnCell) {
  if (modifiers.control && !modifiers.alt && !modifiers.meta) {
    if (key == Key::kZ) return {modifiers.shift ? Command::kRedo : Command::kUndo};
    if (key == Key::kY && !modifiers.shift) return {Command::kRedo};
    return {};
  }
  if (modifiers.control || modifiers.alt || modifiers.meta) return {};
  switch (key) {
    case Key::kDigit:
      if (digit >= 1 && digit <= 6) return {Command::kNumber, digit};
      return {};
    case Key::kN:
      return {Command::kNotes};
    case Key::kY:
    case Key::kZ:
      return {};
    case Key::kTab:
      return focusOnCell && !modifiers.shift ? BoardCommand{Command::kFocusFirstButton} : BoardCommand{};
    case Key::kBacktab:
      return focusOnCell ? BoardCommand{Command::kFocusLastButton} : BoardCommand{};
    default:
      break;
  }
  // Must follow the first switch, since a digit or N may come with Shift; the keys below give no
  // command with it.
  if (modifiers.shift) return {};
  switch (key) {
    case Key::kDelete:
    case Key::kBackspace:
      return {Command::kClear};
    case Key::kLeft:
      return {Command::kMove, 0, 0, -1};
    case Key::kRight:
      return {Command::kMove, 0, 0, 1};
    case Key::kUp:
      return {Command::kMove, 0, -1, 0};
    case Key::kDown:
      return {Command::kMove, 0, 1, 0};
    case Key::kF10:
      return {Command::kOpenMenu};
    default:
      return {};
  }
}

bool MoveTarget(int n, int selRow, int selCol, int rowStep, int colStep, int& row, int& col) {
  if (selRow == -1 || selCol == -1) {
    row = col = 0;
    return true;
  }
  row = selRow + rowStep;
  col = selCol + colStep;
  // Even on false, row and col are overwritten: a step right from (0, 3) with n = 4 leaves col at
  // 4.
  return row >= 0 && row < n && col >= 0 && col < n;
}

}  // namespace numcage::keys
