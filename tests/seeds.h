// Seeds with a known character, for tests that need one.
#pragma once

#include <cstdint>

namespace numcage::testing {

// A 6 x 6 puzzle from a source with this seed takes about 1.9 million
// Latin-square attempts, eight times the mean: work on it is still under way
// long after it was asked for.
inline constexpr std::uint32_t kSlowSixSeed = 1261;

}  // namespace numcage::testing
