// A fixture for tests that run once on the game's vector code paths (AVX2,
// where this processor has them; WebAssembly SIMD, where the build targets
// it) and once on the plain paths that other targets take. Derive from it and
// instantiate with NUMCAGE_ON_CODE_PATHS.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/fast/vector_unit.h"

namespace numcage::testing {

class OnEachCodePath : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { fast::UseVectorPaths(GetParam()); }
  void TearDown() override { fast::UseVectorPaths(true); }
};

inline std::string CodePathName(const ::testing::TestParamInfo<bool>& info) {
  if (!info.param) return "Plain";
  return NUMCAGE_HAS_SIMD128_PATHS ? "Simd128" : "Avx2WhereAvailable";
}

}  // namespace numcage::testing

#define NUMCAGE_ON_CODE_PATHS(Suite) \
  INSTANTIATE_TEST_SUITE_P(CodePaths, Suite, ::testing::Values(true, false), ::numcage::testing::CodePathName)
