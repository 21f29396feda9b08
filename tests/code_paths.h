// A fixture for tests that run once on the game's AVX2 code paths, where
// this processor has them, and once on the plain paths that other
// processors take. Derive from it and instantiate with NUMCAGE_ON_CODE_PATHS.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/fast/vector_unit.h"

namespace numcage::testing {

class OnEachCodePath : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { fast::UseAvx2Paths(GetParam()); }
  void TearDown() override { fast::UseAvx2Paths(true); }
};

inline std::string CodePathName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Avx2WhereAvailable" : "Plain";
}

}  // namespace numcage::testing

#define NUMCAGE_ON_CODE_PATHS(Suite) \
  INSTANTIATE_TEST_SUITE_P(CodePaths, Suite, ::testing::Values(true, false), ::numcage::testing::CodePathName)
