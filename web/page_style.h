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

// A cell's CSS border, as the desktop windows draw it: a one-pixel black
// outline, and with the area borders on a band of layout::kAreaBand along
// each of `sides` (front/area_edges.h), white on the black of a highlighted
// cell. Borders, not shadows, as forced colours keep borders and drop
// shadows. `width` and `colour` list the sides top, right, bottom, left.
struct CellBorder {
  std::string width, colour;
};
CellBorder CellBorders(std::uint8_t sides, bool highlighted);

// The page's text style alone (its font, colours and background), with which
// it says that the browser is too old for the game.
std::string TextStyle();

}  // namespace numcage::web
