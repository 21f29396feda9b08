// The window's fixed layout in 96-dpi pixels (device-independent pixels on
// a scaled screen), relative to the client area below the menu bar unless
// said otherwise. Written here once: the window and the real-window tests
// include it, and the scripts that click the real window ask
// tools/layout-point. Free of any toolkit.
#pragma once

#include "game/puzzle.h"

namespace numcage::layout {

// Font heights in pixels, of the platform's default face: the window's own
// (the buttons, the text boxes), the heading's (bold), the cells' numbers
// (bold), and the small one of the clues and the result label.
inline constexpr int kWindowFontPixels = 17;
inline constexpr int kHeadingFontPixels = 20;
inline constexpr int kCellFontPixels = 25;
inline constexpr int kSmallFontPixels = 13;

// The text boxes' background; their text is black on it whatever the
// desktop's colours.
inline constexpr TColor kMemoColour = Rgb(255, 251, 240);

struct Box {
  int left, top, width, height;
  constexpr int CentreX() const { return left + width / 2; }
  constexpr int CentreY() const { return top + height / 2; }
};

// Where the window's frame opens on the screen, and its client area's size.
inline constexpr int kWindowLeft = 314;
inline constexpr int kWindowTop = 8;
inline constexpr int kClientWidth = 1040;
inline constexpr int kClientHeight = 590;

// objectName of the client area, which holds every control.
inline constexpr const char* kClientName = "client";

inline constexpr Box kTitle{317, 6, 406, 30};
inline constexpr Box kRules{8, 51, 1025, 150};
inline constexpr Box kHelp{400, 224, 633, 176};

// The board: cell (r, c) is the square of kCellSize at kBoardLeft + kCellSize
// * c, kBoardTop + kCellSize * r. Its number text leaves a strip of
// kCellStrip at the top and the bottom, which takes no clicks.
inline constexpr int kBoardLeft = 8;
inline constexpr int kBoardTop = 224;
inline constexpr int kCellSize = 60;
inline constexpr int kCellStrip = 10;
constexpr Box Cell(int r, int c) { return {kBoardLeft + kCellSize * c, kBoardTop + kCellSize * r, kCellSize, kCellSize}; }
constexpr Box CellText(int r, int c) {
  return {kBoardLeft + kCellSize * c, kBoardTop + kCellStrip + kCellSize * r, kCellSize, kCellSize - 2 * kCellStrip};
}
// The clue stands kClueInset inside its cell's top-left corner; with the area
// borders on, a band of kAreaBand along each side that faces another area,
// and the clue moved in by as much, so that it never touches the band.
inline constexpr int kClueInset = 2;
inline constexpr int kAreaBand = 3;
constexpr int ClueInset(bool areaBorders) { return areaBorders ? kAreaBand + kClueInset : kClueInset; }

// An empty cell's notes: note k (1 to 6) centred in a square of its own,
// 1 2 3 over 4 5 6, in the cell's own coordinates. They stand below the
// clue (kSmallFontPixels high at its inset, lower with the area borders on)
// and inside the area borders' bands, so that nothing covers them.
inline constexpr int kNoteFontPixels = 11;
inline constexpr int kNoteSize = 17;
inline constexpr int kNotesLeft = kAreaBand + 1;
inline constexpr int kNotesTop = kCellSize - kAreaBand - 1 - 2 * kNoteSize;
constexpr Box NoteBox(int k) {
  return {kNotesLeft + kNoteSize * ((k - 1) % 3), kNotesTop + kNoteSize * ((k - 1) / 3), kNoteSize, kNoteSize};
}

// Number button k (1 to 6) stands at kNumberLeft + kNumberPitch * (k - 1).
inline constexpr int kNumberLeft = 400;
inline constexpr int kNumberPitch = 48;
inline constexpr int kNumberSize = 31;
inline constexpr int kButtonRow = 419;
constexpr Box NumberButton(int k) { return {kNumberLeft + kNumberPitch * (k - 1), kButtonRow, kNumberSize, kNumberSize}; }
inline constexpr Box kClear{688, kButtonRow, 94, 31};
inline constexpr Box kClearAll{939, kButtonRow, 94, 31};
// Notes, Undo and Redo: a row of their own between the number buttons and
// Done.
inline constexpr int kToolRow = 460;
inline constexpr Box kNotes{400, kToolRow, 94, 31};
inline constexpr Box kUndo{502, kToolRow, 94, 31};
inline constexpr Box kRedo{604, kToolRow, 94, 31};
inline constexpr Box kDone{939, 512, 94, 31};
inline constexpr Box kShow{939, 553, 94, 31};
inline constexpr Box kResultLabel{400, 567, 35, 17};

}  // namespace numcage::layout
