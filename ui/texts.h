// The fixed texts of the window and its information boxes.
#pragma once

#include <QString>
#include <QStringList>

namespace numcage {

// The verdicts of "Done".
inline constexpr const char* kSolvedText = "You have successfully solved this Numcage puzzle!";
inline constexpr const char* kNotSolvedText = "Sorry. Your numbers are no valid solution of this Numcage puzzle !";

// What a screen reader calls the table of the board's cells.
inline constexpr const char* kBoardName = "Board";
// What a screen reader hears, unasked, after Clear all, Show and New.
inline constexpr const char* kClearedAllText = "All cells empty";
inline constexpr const char* kSolutionShownText = "Solution shown";
// "New puzzle, 4 by 4".
QString NewPuzzleText(int size);

QStringList RulesLines();
QStringList HelpLines();

QString AboutTitle();
// Lines are separated by '\n'; the text has no line break at its end.
QString AboutText();
QString CopyrightText();

// What a screen reader hears as a board cell's name: its place (rows and
// columns from 1), its area's number among the board's `areas` areas, the
// area's clue and its size, e.g. "Row 1, column 2, area 3 of 7, 2-, 2 cells".
QString CellName(int row, int col, int area, int areas, const QString& clue, int cells);

// The puzzle website's page of puzzles, fixed when the program is built.
QString WebsiteAddress();

}  // namespace numcage
