// A count that a test or a benchmark takes from the environment.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace numcage::tools {

// The whole number in the environment variable `name`, at least `least`;
// `fallback` when it is not set.
inline int EnvCount(const char* name, int fallback, int least = 1) {
  const char* value = std::getenv(name);
  return value ? std::max(least, std::atoi(value)) : fallback;
}

}  // namespace numcage::tools
