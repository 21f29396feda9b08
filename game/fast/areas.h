// The area partition made fast: the same rules, draws and divisions as
// MakeAreas in game/areas.h, which the tests hold it to.
#pragma once

#include <array>
#include <cstdint>
#include <stop_token>

#include "game/areas.h"
#include "game/puzzle.h"
#include "game/random.h"

namespace numcage::fast {

// Area index of each cell at 8 * row + column; the partition keeps its free
// cells as the same bits of a 64-bit mask, so that the right neighbour is
// the next bit and the lower one eight bits on. Cells off the board hold -1.
using AreaGrid = std::array<std::int8_t, 64>;
constexpr int Cell(int r, int c) { return 8 * r + c; }

// The scan's recorded cell count of each index.
using ScanCounts = std::array<std::int32_t, kMaxScanEntries>;

// The chain rule's verdict for an attempt's grid and counts, computed many
// cells at a time where the processor allows: the cell before each cell of
// an index, in row-major order, must be its left or upper neighbour, so the
// areas are chains exactly when that holds for every cell but the first of
// each index in use. An index is in use when its count is at least 2.
// `board` has the bits of the N x N cells set.
bool IsChainedByLinks(int n, std::uint64_t board, const AreaGrid& grid, const ScanCounts& count, int areaCount);

// Exactly what numcage::MakeAreas makes from the same source state, with the
// source left in the same state. Each attempt's draws are read ahead, so it
// needs the program's own source. Returns the number of attempts, or 0 when
// `stop` was requested first, with `areas` and `counts` as they were.
std::uint64_t MakeAreas(int n, std::int32_t limit, TIntTable& areas, TCounts& counts, RandomSource& random,
                        const std::stop_token& stop = {});

}  // namespace numcage::fast
