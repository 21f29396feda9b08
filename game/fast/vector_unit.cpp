/*
 * Decides at run time whether vector code may run, combining processor or build support with one
 * switch that both queries share.
 */
#include "game/fast/vector_unit.h"

namespace numcage::fast {

namespace {
bool vectorPathsOn = true;
}

bool HasAvx2() {
#if NUMCAGE_HAS_AVX2_PATHS
  // Tested once, on the first call; the switch is read every time.
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                          __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("lzcnt") &&
                          __builtin_cpu_supports("popcnt");
  return has && vectorPathsOn;
#else
  return false;
#endif
}

bool HasSimd128() { return NUMCAGE_HAS_SIMD128_PATHS && vectorPathsOn; }

void UseVectorPaths(bool use) { vectorPathsOn = use; }

}  // namespace numcage::fast
