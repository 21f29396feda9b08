#include "web/page_style.h"

#include "front/area_edges.h"
#include "front/layout.h"

namespace numcage::web {

namespace {

using namespace layout;

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

std::string Colour(TColor colour) {
  return "rgb(" + std::to_string(Red(colour)) + "," + std::to_string(Green(colour)) + "," +
         std::to_string(Blue(colour)) + ")";
}

// `selector` at the desktop layout's box.
std::string At(const std::string& selector, const Box& box) {
  return selector + "{position:absolute;left:" + Px(box.left) + ";top:" + Px(box.top) + ";width:" + Px(box.width) +
         ";height:" + Px(box.height) + "}";
}

// `selector` in the narrow layout's grid, from column `first` (from 1) over
// `span` columns, in grid row `row`.
std::string Grid(const std::string& selector, int row, int first, int span) {
  return selector + "{grid-row:" + std::to_string(row) + ";grid-column:" + std::to_string(first) + " / span " +
         std::to_string(span) + "}";
}

}  // namespace

std::string CellShadow(std::uint8_t sides, bool selected) {
  const std::string ink = Colour(selected ? clWhite : clBlack);
  std::string shadow = "inset 0 0 0 1px " + Colour(clBlack);
  const std::string band = Px(kAreaBand);
  if (sides & kSideTop) shadow += ",inset 0 " + band + " 0 0 " + ink;
  if (sides & kSideBottom) shadow += ",inset 0 -" + band + " 0 0 " + ink;
  if (sides & kSideLeft) shadow += ",inset " + band + " 0 0 0 " + ink;
  if (sides & kSideRight) shadow += ",inset -" + band + " 0 0 0 " + ink;
  return shadow;
}

std::string StyleSheet() {
  std::string css;
  // What both layouts share.
  css += "html{color-scheme:light}body{margin:0;font-family:system-ui,sans-serif;font-size:" +
         Px(kWindowFontPixels) + ";background:" + Colour(Rgb(240, 240, 240)) + ";color:" + Colour(clBlack) + "}";
  css += "button{font:inherit;touch-action:manipulation}";
  css += "#laTitle{margin:0;font-size:" + Px(kHeadingFontPixels) + ";font-weight:bold;text-align:center}";
  css += ".memo{box-sizing:border-box;margin:0;padding:2px 4px;overflow:hidden;white-space:pre-wrap;border:1px solid " +
         Colour(Rgb(122, 122, 122)) + ";background:" + Colour(kMemoColour) + ";color:" + Colour(clBlack) + "}";
  css += "#board{display:flex;flex-direction:column;outline-offset:2px}.row{display:flex}";
  css += ".cell{position:relative;box-sizing:border-box;touch-action:manipulation;cursor:default;"
         "-webkit-tap-highlight-color:transparent;user-select:none}";
  css += ".cell:focus{outline:2px solid " + Colour(Rgb(0, 95, 204)) + ";outline-offset:-4px}";
  css += ".clue{position:absolute;font-size:" + Px(kSmallFontPixels) + ";line-height:1;pointer-events:none}";
  css += ".num{position:absolute;left:0;right:0;display:flex;align-items:center;justify-content:center;"
         "font-weight:bold;font-size:" + Px(kCellFontPixels) + ";pointer-events:none}";
  // An empty cell's notes: SVG text, scaled with its cell, which a reader's
  // minimum font size does not make larger than its box.
  css += ".notes{position:absolute;left:0;top:0;width:100%;height:100%;overflow:hidden;pointer-events:none}"
         ".notes text{font-size:" + Px(kNoteFontPixels) + ";text-anchor:middle;dominant-baseline:central;"
         "fill:currentColor}";
  // Notes pressed while notes mode is on.
  css += "#btNotes[aria-pressed=true]{background:" + Colour(Rgb(204, 228, 247)) + ";border:1px solid " +
         Colour(Rgb(0, 84, 153)) + ";border-radius:2px}";
  css += "#said{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap}";
  // The menu bar and its menus.
  css += "#menubar{display:flex;margin:0;padding:0 2px;list-style:none;background:" + Colour(Rgb(250, 250, 250)) +
         ";border-bottom:1px solid " + Colour(Rgb(200, 200, 200)) + "}";
  css += ".menu{position:absolute;z-index:2;margin:0;padding:2px 0;list-style:none;min-width:12em;background:" +
         Colour(clWhite) + ";border:1px solid " + Colour(Rgb(160, 160, 160)) + "}";
  css += ".menu .menu{left:100%;top:-3px}";
  css += "[role=menubar]>li,.menu>li{position:relative}";
  css += "[role=menuitem],[role=menuitemradio],[role=menuitemcheckbox]{display:block;padding:4px 12px 4px 24px;"
         "cursor:default;white-space:nowrap;touch-action:manipulation}";
  css += "[role=menubar]>li>[role=menuitem]{padding:4px 10px}";
  css += "[role=menuitem]:focus,[role=menuitemradio]:focus,[role=menuitemcheckbox]:focus{outline:none;background:" +
         Colour(Rgb(0, 120, 215)) + ";color:" + Colour(clWhite) + "}";
  // The mark is drawn only: the item's name is its text, its state aria-checked.
  css += "[aria-checked=true]::before{content:'\\2713' / '';position:absolute;left:8px}";
  css += "[role=separator]{height:1px;margin:3px 0;background:" + Colour(Rgb(200, 200, 200)) + "}";
  css += "[hidden]{display:none !important}";
  css += "dialog{max-width:30em}dialog h2{font-size:" + Px(kWindowFontPixels) + ";margin:0 0 8px}"
         "dialog p{white-space:pre-line;margin:0 0 12px}dialog form{text-align:right}";

  // At least 1040 pixels wide: the desktop window's client area.
  css += "@media (min-width:" + Px(kClientWidth) + "){";
  css += "#client{position:relative;width:" + Px(kClientWidth) + ";height:" + Px(kClientHeight) + "}";
  css += At("#laTitle", kTitle) + At("#edRules", kRules) + At("#edHelp", kHelp) + At("#btDone", kDone) +
         At("#btShow", kShow) + At("#btClear", kClear) + At("#btClearAll", kClearAll) + At("#btNotes", kNotes);
  for (int k = 1; k <= 6; ++k) css += At("#bt" + std::to_string(k), NumberButton(k));
  css += "#board{position:absolute;left:" + Px(kBoardLeft) + ";top:" + Px(kBoardTop) + "}";
  css += ".cell{width:" + Px(kCellSize) + ";height:" + Px(kCellSize) + "}";
  css += ".num{top:" + Px(kCellStrip) + ";height:" + Px(kCellSize - 2 * kCellStrip) + "}";
  css += "}";

  // Narrower: one column of six number-button columns.
  const int width = 6 * kNarrowColumn + 5 * kNarrowGap;
  css += "@media (max-width:" + Px(kClientWidth - 1) + "){";
  css += "#client{display:grid;grid-template-columns:repeat(6," + Px(kNarrowColumn) + ");gap:" + Px(kNarrowGap) +
         ";justify-content:center;padding:" + Px(kNarrowGap) + " 0;max-width:" + Px(width) + ";margin:0 auto}";
  css += "#client button{min-height:" + Px(kNarrowButtonHeight) + "}";
  // Notes in a row of its own below the numbers, over two columns, as Undo
  // and Redo will be beside it.
  css += Grid("#laTitle", 1, 1, 6) + Grid("#board", 2, 1, 6) + Grid("#btNotes", 4, 1, 2) + Grid("#btDone", 5, 1, 3) +
         Grid("#btShow", 5, 4, 3) + Grid("#btClear", 6, 1, 3) + Grid("#btClearAll", 6, 4, 3) +
         Grid("#edRules", 7, 1, 6) + Grid("#edHelp", 8, 1, 6);
  for (int k = 1; k <= 6; ++k) css += Grid("#bt" + std::to_string(k), 3, k, 1);
  css += "#board{justify-self:center}";
  css += ".cell{width:" + Px(kNarrowCell) + ";height:" + Px(kNarrowCell) + "}.num{top:0;bottom:0}";
  css += "}";

  // Forced colours drop the pressed fill: Notes pressed in the theme's
  // Highlight.
  css += "@media (forced-colors:active){#btNotes[aria-pressed=true]{forced-color-adjust:none;background:Highlight;"
         "color:HighlightText;border-color:ButtonText}}";
  return css;
}

}  // namespace numcage::web
