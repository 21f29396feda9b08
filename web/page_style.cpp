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

// A button at the desktop layout's box, at least its size; anchored at its
// right edge when `fromRight`.
std::string AtButton(const std::string& selector, const Box& box, bool fromRight) {
  const std::string across = fromRight ? "right:" + Px(kClientWidth - box.left - box.width) : "left:" + Px(box.left);
  return selector + "{position:absolute;" + across + ";top:" + Px(box.top) + ";min-width:" + Px(box.width) +
         ";min-height:" + Px(box.height) + "}";
}

// `selector` in the narrow layout's grid, from column `first` (from 1) over
// `span` columns, in grid row `row`.
std::string Grid(const std::string& selector, int row, int first, int span) {
  return selector + "{grid-row:" + std::to_string(row) + ";grid-column:" + std::to_string(first) + " / span " +
         std::to_string(span) + "}";
}

}  // namespace

CellBorder CellBorders(std::uint8_t sides, bool highlighted) {
  const std::string outline = Px(1) + " ", band = Px(kAreaBand) + " ";
  const std::string black = Colour(clBlack) + " ", ink = Colour(highlighted ? clWhite : clBlack) + " ";
  CellBorder border;
  for (const std::uint8_t side : {kSideTop, kSideRight, kSideBottom, kSideLeft}) {
    border.width += (sides & side) ? band : outline;
    border.colour += (sides & side) ? ink : black;
  }
  border.width.pop_back();
  border.colour.pop_back();
  return border;
}

std::string TextStyle() {
  return "html{color-scheme:light}body{margin:0;font-family:system-ui,sans-serif;font-size:" + Px(kWindowFontPixels) +
         ";background:" + Colour(Rgb(240, 240, 240)) + ";color:" + Colour(clBlack) + "}";
}

std::string StyleSheet() {
  // The focus ring: dark on the area colours, light on a highlighted cell's
  // black, at least 3:1 against each, and inside the area-border bands with
  // a pixel of the fill between them.
  const TColor ringOnColour = Rgb(0, 60, 150), ringOnBlack = Rgb(80, 160, 255);
  const int ringWidth = 2, ringInset = kAreaBand + 1 + ringWidth;
  std::string css;
  // What both layouts share.
  css += TextStyle();
  css += "button{font:inherit;touch-action:manipulation}";
  css += "#laTitle{margin:0;font-size:" + Px(kHeadingFontPixels) + ";font-weight:bold;text-align:center}";
  // A text box scrolls what it cannot hold, as large text may not fit.
  css += ".memo{box-sizing:border-box;margin:0;padding:2px 4px;overflow:auto;overflow-wrap:anywhere;"
         "white-space:pre-wrap;border:1px solid " + Colour(Rgb(122, 122, 122)) + ";background:" + Colour(kMemoColour) +
         ";color:" + Colour(clBlack) + "}";
  css += "#board{display:flex;flex-direction:column;outline-offset:2px}.row{display:flex}";
  // A cell's own border comes from the page's state; until then (the page's
  // frame, before its game has loaded), the plain outline.
  const CellBorder plain = CellBorders(0, false);
  css += ".cell{position:relative;box-sizing:border-box;touch-action:manipulation;cursor:default;"
         "-webkit-tap-highlight-color:transparent;user-select:none;--border-width:" + plain.width +
         ";--border-colour:" + plain.colour + "}";
  // The outline and the bands over the fill, from the cell's edges: the
  // clue and the number stand where the desktop windows draw them.
  css += ".cell::after{content:'';position:absolute;inset:0;border-style:solid;border-width:var(--border-width);"
         "border-color:var(--border-colour);pointer-events:none}";
  // The ring for the keys alone: a cell selected by the mouse shows its
  // selection, which is the ring's job.
  css += ".cell:focus{outline:none}.cell:focus-visible{outline:" + Px(ringWidth) + " solid " + Colour(ringOnColour) +
         ";outline-offset:-" + Px(ringInset) + "}.cell.highlighted:focus-visible{outline-color:" +
         Colour(ringOnBlack) + "}";
  css += ".clue{position:absolute;font-size:" + Px(kSmallFontPixels) +
         ";line-height:1;white-space:nowrap;transform-origin:0 0;pointer-events:none}";
  css += ".num{position:absolute;left:0;right:0;display:flex;align-items:center;justify-content:center;"
         "font-weight:bold;font-size:" + Px(kCellFontPixels) + ";pointer-events:none}";
  // An empty cell's notes: SVG text, scaled with its cell, as a minimum font
  // size enlarges HTML text but leaves SVG text as it is: a note stays in its
  // box.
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
  // The box within the narrowest screen, beside its information icon.
  css += "dialog{max-width:min(30em,calc(100% - 2em - 6px));overflow-wrap:anywhere}dialog h2{font-size:" +
         Px(kWindowFontPixels) + ";margin:0 0 8px}"
         "#boxBody{display:flex;gap:12px;align-items:flex-start}"
         "#boxIcon{flex:none;width:32px;height:32px}#boxIcon circle{fill:" + Colour(Rgb(28, 95, 184)) +
         "}#boxIcon path{fill:" + Colour(clWhite) + "}"
         "dialog p{white-space:pre-line;margin:0 0 12px}dialog form{text-align:right}";

  // At least 1040 pixels wide: the desktop window's client area. The
  // buttons grow with large text, those of the right-hand column leftwards.
  css += "@media (min-width:" + Px(kClientWidth) + "){";
  css += "#client{position:relative;width:" + Px(kClientWidth) + ";height:" + Px(kClientHeight) + "}";
  css += At("#laTitle", kTitle) + At("#edRules", kRules) + At("#edHelp", kHelp);
  for (int k = 1; k <= 6; ++k) css += AtButton("#bt" + std::to_string(k), NumberButton(k), false);
  css += AtButton("#btClear", kClear, false) + AtButton("#btClearAll", kClearAll, true) +
         AtButton("#btDone", kDone, true) + AtButton("#btShow", kShow, true) + AtButton("#btNotes", kNotes, false) +
         AtButton("#btUndo", kUndo, false) + AtButton("#btRedo", kRedo, false);
  css += "#client button{white-space:nowrap}";
  css += "#board{position:absolute;left:" + Px(kBoardLeft) + ";top:" + Px(kBoardTop) + "}";
  css += ".cell{width:" + Px(kCellSize) + ";height:" + Px(kCellSize) + "}";
  css += ".num{top:" + Px(kCellStrip) + ";bottom:" + Px(kCellStrip) + "}";
  css += "}";

  // Narrower, however little (a scaled screen may be 1039.2 pixels wide):
  // one column of six number-button columns, which narrow down to a
  // 320-pixel screen.
  const int width = 6 * kNarrowColumn + 5 * kNarrowGap, margin = kNarrowGap / 2;
  css += "@media not all and (min-width:" + Px(kClientWidth) + "){";
  css += "#client{box-sizing:border-box;display:grid;grid-template-columns:repeat(6,minmax(0," + Px(kNarrowColumn) +
         "));gap:" + Px(kNarrowGap) + ";justify-content:center;padding:" + Px(kNarrowGap) + " " + Px(margin) +
         ";max-width:" + Px(width + 2 * margin) + ";margin:0 auto}";
  css += "#client button{min-height:" + Px(kNarrowButtonHeight) + "}";
  // Notes, Undo and Redo in a row below the numbers, two columns each.
  css += Grid("#laTitle", 1, 1, 6) + Grid("#board", 2, 1, 6) + Grid("#btNotes", 4, 1, 2) + Grid("#btUndo", 4, 3, 2) +
         Grid("#btRedo", 4, 5, 2) + Grid("#btDone", 5, 1, 3) +
         Grid("#btShow", 5, 4, 3) + Grid("#btClear", 6, 1, 3) + Grid("#btClearAll", 6, 4, 3) +
         Grid("#edRules", 7, 1, 6) + Grid("#edHelp", 8, 1, 6);
  for (int k = 1; k <= 6; ++k) css += Grid("#bt" + std::to_string(k), 3, k, 1);
  css += "#board{justify-self:center}";
  css += ".cell{width:" + Px(kNarrowCell) + ";height:" + Px(kNarrowCell) + "}.num{top:0;bottom:0}";
  // The menus open under their titles, the last one against the screen's
  // right edge, and Puzzle size inside its menu: nothing past the screen.
  css += "#menubar{position:relative}#menubar>li{position:static}#menubar>li:last-child>.menu{right:" + Px(2) +
         "}.menu .menu{position:static;min-width:0;border:0;padding:0 0 0 " + Px(12) + "}";
  css += "}";

  // Forced colours (a high-contrast theme) drop the fills and the shadows:
  // the board in the theme's colours, the selection in its Highlight.
  css += "@media (forced-colors:active){";
  css += ".cell{forced-color-adjust:none;background:Canvas !important;color:CanvasText !important}"
         ".cell::after{border-color:CanvasText !important}"
         ".cell.highlighted{background:Highlight !important;color:HighlightText !important}"
         ".cell.highlighted::after{border-color:HighlightText !important}"
         ".cell:focus-visible{outline-color:Highlight}.cell.highlighted:focus-visible{outline-color:HighlightText}";
  css += "[role=menuitem]:focus,[role=menuitemradio]:focus,[role=menuitemcheckbox]:focus{forced-color-adjust:none;"
         "background:Highlight;color:HighlightText}";
  css += "#boxIcon{forced-color-adjust:none}#boxIcon circle{fill:CanvasText}#boxIcon path{fill:Canvas}";
  // Notes pressed, whose fill the theme drops, in its Highlight.
  css += "#btNotes[aria-pressed=true]{forced-color-adjust:none;background:Highlight;color:HighlightText;"
         "border-color:ButtonText}";
  css += "}";
  return css;
}

}  // namespace numcage::web
