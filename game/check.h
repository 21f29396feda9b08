// Judging the player's numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/puzzle.h"

namespace numcage {

// The number a cell's text stands for: -1 for an empty text, the value of a
// plain decimal text, and 0 (never a valid number) for anything else.
std::int32_t EntryFromText(std::string_view text);

// True when every entered number of the N x N block lies in 1..N, no number
// repeats in a row or a column, and every area's numbers give its target.
// `entered` holds -1 for an empty cell. Any grid that meets the rules passes,
// not only the generated solution.
//
// A '/' area is met when the larger of its numbers divided by the smaller is
// exactly the target, in whichever order they stand; a '-' area when the
// larger minus the smaller is the target.
bool IsSolved(int n, const IntTable& entered, const IntTable& areas, const TResults& results);

// Folds the number `v` of an area's next cell in row-major order into the
// area's running `total`, as IsSolved reads the area's operation. `met` says
// whether the area has had a number before. Returns false when no target can
// be met any more (a '/' pair whose numbers do not divide, an unknown
// operation on a second number).
bool FoldAreaNumber(char operation, bool met, std::int32_t& total, std::int32_t v);

}  // namespace numcage
