#include "game/fast/vector_unit.h"

namespace numcage::fast {

namespace {
bool avx2PathsOn = true;
}

bool HasAvx2() {
#if NUMCAGE_HAS_AVX2_PATHS
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                          __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("lzcnt") &&
                          __builtin_cpu_supports("popcnt");
  return has && avx2PathsOn;
#else
  return false;
#endif
}

void UseAvx2Paths(bool use) { avx2PathsOn = use; }

}  // namespace numcage::fast
