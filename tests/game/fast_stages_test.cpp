// The fast stages against the stages as their rules read: same tables, same
// number of draws, over many seeds; once on the vector code paths (AVX2 where
// this processor has them, WebAssembly SIMD where the build targets it), once
// on the plain ones that other targets take.
// The fast stages read raw outputs of the program's source ahead, which a
// scripted source does not have, so the scripted tests run the plain stages
// and these tie the two together.
#include <gtest/gtest.h>

#include "tests/code_paths.h"

#include "game/generator.h"
#include "game/random.h"
#include "tests/board.h"

namespace numcage {
namespace {

using testing::FormatBoard;

class FastStages : public testing::OnEachCodePath {};
NUMCAGE_ON_CODE_PATHS(FastStages);

TEST_P(FastStages, MakeSolutionMatchesThePlainRules) {
  for (int n : {4, 5, 6}) {
    const int runs = n == 6 ? 15 : 1500;
    RandomSource quick(77), plain(77);
    for (int i = 0; i < runs; ++i) {
      IntTable a{}, b{};
      fast::MakeSolutionFast(n, a, quick);
      MakeSolution(n, b, plain);
      ASSERT_EQ(FormatBoard(a, 6), FormatBoard(b, 6)) << "size " << n << " run " << i;
      ASSERT_EQ(quick.Drawn(), plain.Drawn());
    }
  }
}

TEST_P(FastStages, MakeAreasMatchesThePlainRules) {
  for (int n : {4, 5, 6}) {
    const int runs = n == 6 ? 150 : 20000;
    RandomSource quick(78), plain(78);
    for (int i = 0; i < runs; ++i) {
      IntTable a{}, b{};
      AreaCounts ca, cb;
      fast::MakeAreasFast(n, AreaSizeLimit(n), a, ca, quick);
      MakeAreas(n, AreaSizeLimit(n), b, cb, plain);
      ASSERT_EQ(FormatBoard(a, 6), FormatBoard(b, 6)) << "size " << n << " run " << i;
      ASSERT_EQ(ca, cb);
      ASSERT_EQ(quick.Drawn(), plain.Drawn());
    }
  }
}

}  // namespace
}  // namespace numcage
