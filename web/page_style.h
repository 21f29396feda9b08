// The page's looks, from the shared layout numbers and colours: at least
// 1040 CSS pixels wide, the desktop window's layout as it is; narrower (a
// phone), the controls in a column of their own sizes for touch.
#pragma once

#include <cstdint>
#include <string>

namespace numcage::web {

// The narrow layout's own numbers, in CSS pixels: a cell, a number button's
// column and the gap between columns. Cells stay at least 44 pixels, the
// size a finger needs; six columns fit a 390-pixel phone.
inline constexpr int kNarrowCell = 52;
inline constexpr int kNarrowColumn = 52;
inline constexpr int kNarrowGap = 8;
inline constexpr int kNarrowButtonHeight = 44;

// The style sheet of the whole page.
std::string StyleSheet();

// The page's text style alone (its font, colours and background), with which
// it says that the browser is too old for the game.
std::string TextStyle();

// A cell's CSS box-shadow: its one-pixel outline, and with the area borders
// on a band along each of `sides` (front/area_edges.h), white on the black
// of a selected cell.
std::string CellShadow(std::uint8_t sides, bool selected);

}  // namespace numcage::web
