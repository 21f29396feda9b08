/*
 * Builds the longer texts and the ones that depend on numbers, returning each as a fresh string or
 * list of lines. The website address, version and release date are macros set by the build, and a
 * missing one stops compilation here. The functions keep no state and can be called in any order.
 */
#include "front/texts.h"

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

// Each element is one line of the box. The two literals of rule 3 have no comma between them, so
// they join into one element; a comma there would split the rule in two.
std::vector<std::string> RulesLines() {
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

std::vector<std::string> HelpLines() {
  return {
      "Numcage application help:",
      "",
      "Click the field, where you want to place a number, then click a number button to write it into the "
      "selected field. Use the \"Clear\" button to clear the selected field.",
      "",
      "When you have written all your numbers, push the \"Done\" button to check the solution.",
  };
}

std::string AboutTitle() { return "About \"Numcage\""; }

// NUMCAGE_VERSION and NUMCAGE_RELEASE_DATE must expand to quoted string literals, because they are
// joined to their neighbours at compile time; a bare number would not compile.
std::string AboutText() {
  return "Logic game: Numcage.\n"
         "Fill the grid fields with numbers from 1 to N, in a way, that the result of the given arithmetic "
         "operation applied "
         "to the numbers in each area equals the number given for this area.\n\n"
         "Version " NUMCAGE_VERSION ", by the Numcage developers, " NUMCAGE_RELEASE_DATE ".\n"
         "See also: Source and copyright.";
}

std::string CopyrightText() {
  return "Numcage is modelled on the arithmetic-area puzzles found on the \"Puzzlora\" website. "
         "Puzzles of this kind have been around for a long time, and their rules are believed to be in the "
         "public domain. This program is free and open source software: you may use, study, share and change "
         "it under the terms of the licence in its source repository.";
}

std::string RowName(int row) { return "Row " + std::to_string(row); }

// Starts with RowName, so a cell's name and its row's name stay worded alike. The numbers are used
// as given: the caller passes row, column and area already counted from 1.
std::string CellName(int row, int col, int area, int areas, const std::string& clue, int cells) {
  std::string name = RowName(row);
  name.append(", column ").append(std::to_string(col)).append(", area ");
  name.append(std::to_string(area)).append(" of ").append(std::to_string(areas)).append(", ").append(clue);
  return name.append(", ").append(std::to_string(cells)).append(" cells");
}

std::string CellValueText(const std::string& text) { return text.empty() ? "empty" : text; }

std::string NotesText(unsigned notes) {
  std::string text;
  // Bit 0 and bits above 9 are ignored. The empty text marks the first note found: for 36, bits 2
  // and 5, k = 2 appends "notes 2" and k = 5 appends " 5".
  for (int k = 1; k <= 9; ++k)
    if (notes & (1u << k)) text.append(text.empty() ? "notes " : " ").append(std::to_string(k));
  return text.empty() ? "no notes" : text;
}

std::string NewPuzzleText(int size) {
  const std::string n = std::to_string(size);
  return std::string("New puzzle, ").append(n).append(" by ").append(n);
}

std::string WebsiteAddress() { return NUMCAGE_WEBSITE_URL; }

std::string captions::SizeItem(int size) {
  const std::string n = std::to_string(size);
  return n + " x " + n;
}

}  // namespace numcage
