/*
 * Builds the window's fixed English texts afresh on each call and keeps no state. The address,
 * version and release date come from macros set by the build, and compilation stops if one is not
 * defined. Two functions put numbers into their text; the others take no arguments.
 */
#include "ui/texts.h"

#ifndef NUMCAGE_WEBSITE_URL
#error "NUMCAGE_WEBSITE_URL must be defined by the build"
#endif
#ifndef NUMCAGE_VERSION
#error "NUMCAGE_VERSION must be defined by the build"
#endif
#ifndef NUMCAGE_RELEASE_DATE
#error "NUMCAGE_RELEASE_DATE must be defined by the build"
#endif

namespace numcage {

// Each list entry is one line of the box. Rule 3 is two literals with no comma between them, which
// the compiler joins; a comma there would split the rule into two entries.
QStringList RulesLines() {
  return {
      "Numcage rules:",
      "",
      "1. In each field of the NxN grid, write numbers from 1 to N.",
      "2. In each row and each column (but not in each area), each number must be written exactly once.",
      "3. With the numbers of each area, the given result must be obtained by applying the given arithmetic "
      "operation.",
      "4. If no operation is given, any of addition, subtraction, multiplication or division may be used.",
  };
}

QStringList HelpLines() {
  return {
      "Numcage application help:",
      "",
      "Click the field, where you want to place a number, then click a number button to write it into the "
      "selected field. Use the \"Clear\" button to clear the selected field.",
      "",
      "When you have written all your numbers, push the \"Done\" button to check the solution.",
  };
}

QString AboutTitle() { return "About \"Numcage\""; }

// The version and date macros must expand to string literals, since they are joined to their
// neighbours at compile time. The leading QString makes each + a QString operation; two bare
// literals cannot be added.
QString AboutText() {
  return QString("Logic game: Numcage.\n") +
         "Fill the grid fields with numbers from 1 to N, in a way, that the result of the given arithmetic "
         "operation applied " +
         "to the numbers in each area equals the number given for this area.\n\n" +
         "Version " NUMCAGE_VERSION ", by the Numcage developers, " NUMCAGE_RELEASE_DATE ".\n" +
         "See also: Source and copyright.";
}

QString CopyrightText() {
  return "Numcage is modelled on the arithmetic-area puzzles found on the \"Puzzlora\" website. "
         "Puzzles of this kind have been around for a long time, and their rules are believed to be in the "
         "public domain. This program is free and open source software: you may use, study, share and change "
         "it under the terms of the licence in its source repository.";
}

// The numbers go in as given, so a caller that counts from 0 must add 1 first: index 0 has to
// arrive as 1 to read "Row 1".
QString CellName(int row, int col, int area, int areas, const QString& clue, int cells) {
  // Joined piece by piece: New names every cell, and arg() parses its
  // pattern each time.
  return QStringLiteral("Row ") + QString::number(row) + QStringLiteral(", column ") + QString::number(col) +
         QStringLiteral(", area ") + QString::number(area) + QStringLiteral(" of ") + QString::number(areas) +
         QStringLiteral(", ") + clue + QStringLiteral(", ") + QString::number(cells) + QStringLiteral(" cells");
}

// The board is square, so the size is used twice: 5 gives "New puzzle, 5 by 5".
QString NewPuzzleText(int size) {
  return QStringLiteral("New puzzle, ") + QString::number(size) + QStringLiteral(" by ") + QString::number(size);
}

QString WebsiteAddress() { return NUMCAGE_WEBSITE_URL; }

}  // namespace numcage
