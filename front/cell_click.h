// What a click on a board cell does to the selection and the cells' looks,
// for every front end. The look alone decides: a cell drawn highlighted goes
// back to its normal look and nothing is selected; any other cell becomes
// the one highlighted cell and the selection.
#pragma once

#include <cstdint>

namespace numcage {

// `highlighted(r, c)` reads whether cell (r, c) is drawn highlighted;
// `setLook(r, c, on)` draws it highlighted or in its normal look.
template <class Highlighted, class SetLook>
void ClickCell(int row, int col, std::int32_t& selRow, std::int32_t& selCol, Highlighted highlighted,
               SetLook setLook) {
  if (highlighted(row, col)) {
    setLook(row, col, false);
    selRow = -1;
    selCol = -1;
    return;
  }
  if (selRow != -1 && selCol != -1) setLook(selRow, selCol, false);
  setLook(row, col, true);
  selRow = row;
  selCol = col;
}

}  // namespace numcage
