// The Latin square stage made fast: the same rules, draws and squares as
// MakeSolution in game/solution.h, which the tests hold it to.
#pragma once

#include <cstdint>
#include "game/stop_token.h"

#include "game/puzzle.h"
#include "game/random.h"

namespace numcage::fast {

// Exactly what numcage::MakeSolution (the plain stage) makes from the same source state, with
// the source left in the same state. The rows are dealt from draws read
// ahead, so it needs the program's own source, whose outputs can be read
// before they are drawn. Returns the number of attempts, or 0 when `stop`
// was requested first, with `solution` as it was.
std::uint64_t MakeSolutionFast(int n, IntTable& solution, RandomSource& random, const StopToken& stop = {});

}  // namespace numcage::fast
