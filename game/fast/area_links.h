// The fast area stage's grid and its chain test by links, for the stage
// itself and for the tests that hold the test to the chain rule.
#pragma once

#include <array>
#include <cstdint>

#include "game/puzzle.h"

namespace numcage::fast {

// Area index of each cell at BitAt(row, column); the partition keeps its
// free cells as the same bits of a 64-bit mask, so that the right neighbour
// is the next bit and the lower one eight bits on. Cells off the board hold -1.
using AreaGrid = std::array<std::int8_t, 64>;
constexpr int BitAt(int r, int c) { return 8 * r + c; }

// The scan's recorded cell count of each index.
using ScanCounts = std::array<std::int32_t, kMaxScanEntries>;

// The chain rule's verdict for an attempt's grid and counts, computed many
// cells at a time where the processor allows: the cell before each cell of
// an index, in row-major order, must be its left or upper neighbour, so the
// areas are chains exactly when that holds for every cell but the first of
// each index in use. An index is in use when its count is at least 2.
// `board` has the bits of the N x N cells set.
bool IsChainedByLinks(int n, std::uint64_t board, const AreaGrid& grid, const ScanCounts& count, int areaCount);

}  // namespace numcage::fast
