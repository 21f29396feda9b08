// What a screen reader calls each cell of a board: its place, and its area
// numbered from 1 in the reading order of the areas' first cells, with the
// area's clue and size. For every front end.
#pragma once

#include <string>
#include <vector>

#include "game/puzzle.h"

namespace numcage {

// An area's clue as the board shows it: "12+", "2/".
std::string ClueText(const TResult& result);

// The board's areas in reading order of their first cells.
struct AreaNumbering {
  // Area index -> its number from 1; 0 for an index no cell carries.
  std::vector<int> number;
  int areas = 0;  // how many areas the board has
};

// The clue each cell of the n x n board shows: its area's, in the area's
// first cell in reading order; nothing in the others.
Table<std::string> BoardClues(int n, const IntTable& areas, const TResults& results);

// From the n x n block of `areas`, whose indices run below counts.size().
AreaNumbering NumberAreas(int n, const IntTable& areas, const AreaCounts& counts);

// The names of the n x n cells, [row][column]; `counts` are the generator's
// recorded cell counts, which are the areas' sizes.
Table<std::string> CellNames(int n, const IntTable& areas, const TResults& results, const AreaCounts& counts);

}  // namespace numcage
