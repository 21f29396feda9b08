// Which sides of a board cell face a cell of another area: where the area
// borders are drawn. Free of any toolkit.
#pragma once

#include <cstdint>

#include "game/puzzle.h"

namespace numcage {

enum CellSide : std::uint8_t { kSideTop = 1, kSideRight = 2, kSideBottom = 4, kSideLeft = 8 };

// The sides of cell (r, c) of an n x n board that face a neighbour in
// another area, as a set of CellSide bits; the board's outer edge is none.
constexpr std::uint8_t AreaEdges(int n, const IntTable& areas, int r, int c) {
  const auto differs = [&](int r2, int c2) { return r2 >= 0 && r2 < n && c2 >= 0 && c2 < n && areas[r2][c2] != areas[r][c]; };
  std::uint8_t sides = 0;
  if (differs(r - 1, c)) sides |= kSideTop;
  if (differs(r, c + 1)) sides |= kSideRight;
  if (differs(r + 1, c)) sides |= kSideBottom;
  if (differs(r, c - 1)) sides |= kSideLeft;
  return sides;
}

}  // namespace numcage
