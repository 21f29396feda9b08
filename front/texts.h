// The fixed texts of the window, its information boxes and what a screen
// reader hears, as UTF-8, for every front end.
#pragma once

#include <string>
#include <vector>

namespace numcage {

// The verdicts of "Done".
inline constexpr const char* kSolvedText = "You have successfully solved this Numcage puzzle!";
inline constexpr const char* kNotSolvedText = "Sorry. Your numbers are no valid solution of this Numcage puzzle !";

// The window's title, and the title of the verdict and copyright boxes.
inline constexpr const char* kGameTitle = "Numcage";

// The window's captions: the heading over the rules, the hidden result
// label, the buttons (the number buttons show their digit).
namespace captions {
inline constexpr const char* kHeading = "Logic game: Numcage.";
inline constexpr const char* kResult = "Result";
inline constexpr const char* kShow = "Show";
inline constexpr const char* kDone = "Done";
inline constexpr const char* kClear = "Clear";
inline constexpr const char* kClearAll = "Clear all";
inline constexpr const char* kNotes = "Notes";
inline constexpr const char* kUndo = "Undo";
inline constexpr const char* kRedo = "Redo";
// The menu tree: Puzzle (New, Exit), Options (Puzzle size with one item a
// size, Area borders), Help (Source and copyright, the website, a
// separator, About).
inline constexpr const char* kPuzzleMenu = "Puzzle";
inline constexpr const char* kNew = "New";
inline constexpr const char* kExit = "Exit";
inline constexpr const char* kOptionsMenu = "Options";
inline constexpr const char* kPuzzleSize = "Puzzle size";
inline constexpr const char* kAreaBorders = "Area borders";
// The check item to come after Area borders: New makes only puzzles with
// exactly one solution (MakeNewPuzzle's oneSolution).
inline constexpr const char* kOneSolutionOnly = "One solution only";
inline constexpr const char* kHelpMenu = "Help";
inline constexpr const char* kCopyright = "Source and copyright";
inline constexpr const char* kWebsite = "\"Puzzlora\" website";
inline constexpr const char* kAbout = "About";
// The size item for N: "4 x 4".
std::string SizeItem(int size);
// The button that closes an information box, where a front end draws the
// box itself.
inline constexpr const char* kOk = "OK";
}  // namespace captions

// What the browser page says in place of the game where the browser lacks
// what the game's WebAssembly is built with.
inline constexpr const char* kBrowserTooOldText =
    "Numcage needs a newer browser: this one lacks WebAssembly SIMD or WebAssembly exceptions, which the game is "
    "built with. Please update it, or open this page in another browser.";

// What a screen reader calls the table of the board's cells.
inline constexpr const char* kBoardName = "Board";
// What a screen reader hears, unasked, after Clear all, Show and New.
inline constexpr const char* kClearedAllText = "All cells empty";
inline constexpr const char* kSolutionShownText = "Solution shown";
// After Clear all is undone.
inline constexpr const char* kAllCellsBackText = "All cells back";
// What a screen reader hears when notes mode is turned on or off.
inline constexpr const char* kNotesOnText = "Notes on";
inline constexpr const char* kNotesOffText = "Notes off";
// A cell's notes, `notes` holding bit k for note k: "notes 2 5" in
// ascending order, or "no notes".
std::string NotesText(unsigned notes);
// "New puzzle, 4 by 4".
std::string NewPuzzleText(int size);

std::vector<std::string> RulesLines();
std::vector<std::string> HelpLines();

std::string AboutTitle();
// Lines are separated by '\n'; the text has no line break at its end.
std::string AboutText();
std::string CopyrightText();

// What a screen reader hears as a board cell's name: its place (rows and
// columns from 1), its area's number among the board's `areas` areas, the
// area's clue and its size, e.g. "Row 1, column 2, area 3 of 7, 2-, 2 cells".
std::string CellName(int row, int col, int area, int areas, const std::string& clue, int cells);

// What a screen reader calls row `row` (from 1) of the board: "Row 1".
std::string RowName(int row);

// What a board cell with this text reads as its value: the number, or
// "empty".
std::string CellValueText(const std::string& text);

// The puzzle website's page of puzzles, fixed when the program is built.
std::string WebsiteAddress();

}  // namespace numcage
