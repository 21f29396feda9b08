// The area partition made fast: the same rules, draws and divisions as
// MakeAreas in game/areas.h, which the tests hold it to.
#pragma once

#include <cstdint>
#include "game/stop_token.h"

#include "game/puzzle.h"
#include "game/random.h"

namespace numcage::fast {

// Exactly what numcage::MakeAreas (the plain stage) makes from the same source state, with the
// source left in the same state. Each attempt's draws are read ahead, so it
// needs the program's own source. Returns the number of attempts, or 0 when
// `stop` was requested first, with `areas` and `counts` as they were.
std::uint64_t MakeAreasFast(int n, std::int32_t limit, IntTable& areas, AreaCounts& counts, RandomSource& random,
                        const StopToken& stop = {});

}  // namespace numcage::fast
