// How many grids meet a puzzle's rules: the exact count behind "one
// solution only".
#pragma once

#include <cstdint>
#include <functional>

#include "game/puzzle.h"

namespace numcage {

// Calls `found` (when given) with every grid of the N x N block that
// IsSolved accepts for `areas` and `results`, each once, until `limit` of
// them have been found, and returns how many were: the number of
// solutions, or `limit` when there are at least that many. The grids hold
// 0 outside the block.
std::uint64_t FindSolutions(int n, const IntTable& areas, const TResults& results, std::uint64_t limit,
                            const std::function<void(const IntTable&)>& found);

// FindSolutions's count alone.
std::uint64_t CountSolutions(int n, const IntTable& areas, const TResults& results, std::uint64_t limit);

}  // namespace numcage
