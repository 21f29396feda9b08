/*
 * Builds the clue texts and names of a board's cells. The tables are walked row by row, so an
 * area's first cell in reading order places its clue and sets its number. Area indices go into the
 * vectors unchecked and must lie below their sizes.
 */
#include "front/board_names.h"

#include "front/texts.h"

namespace numcage {

std::string ClueText(const TResult& result) { return std::to_string(result.Value) + result.Operation; }

Table<std::string> BoardClues(int n, const IntTable& areas, const TResults& results) {
  Table<std::string> clues;
  std::vector<bool> placed(results.size(), false);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto k = static_cast<std::size_t>(areas[r][c]);
      if (placed[k]) continue;
      placed[k] = true;
      clues[r][c] = ClueText(results[k]);
    }
  return clues;
}

AreaNumbering NumberAreas(int n, const IntTable& areas, const AreaCounts& counts) {
  AreaNumbering numbering;
  numbering.number.assign(counts.size(), 0);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      int& number = numbering.number[static_cast<std::size_t>(areas[r][c])];
      // 0 means not met yet: a top row starting 3 3 0 numbers area 3 as 1 and area 0 as 2.
      if (number == 0) number = ++numbering.areas;
    }
  return numbering;
}

Table<std::string> CellNames(int n, const IntTable& areas, const TResults& results, const AreaCounts& counts) {
  // Numbered in full beforehand, as each CellName call takes the final total.
  const AreaNumbering numbering = NumberAreas(n, areas, counts);
  Table<std::string> names;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto k = static_cast<std::size_t>(areas[r][c]);
      names[r][c] = CellName(r + 1, c + 1, numbering.number[k], numbering.areas, ClueText(results[k]), counts[k]);
    }
  return names;
}

}  // namespace numcage
