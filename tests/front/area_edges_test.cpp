// Which sides of a cell face another area: where the area borders go.
#include "front/area_edges.h"

#include <gtest/gtest.h>

#include "tests/board.h"

namespace numcage {
namespace {

TEST(AreaEdges, OnlySidesFacingAnotherAreaInsideTheBoard) {
  const IntTable areas = testing::ParseBoard("0 0 1 / 2 0 1 / 2 3 3");
  struct Case {
    int r, c;
    std::uint8_t sides;
  };
  const Case cases[] = {
      {0, 0, kSideBottom},                          // the board's edge is no area edge
      {0, 1, kSideRight},                           // below it the same area
      {1, 1, kSideLeft | kSideRight | kSideBottom},
      {2, 1, kSideTop | kSideLeft},
      {2, 2, kSideTop},
  };
  for (const Case& c : cases) EXPECT_EQ(AreaEdges(3, areas, c.r, c.c), c.sides) << c.r << "," << c.c;
}

}  // namespace
}  // namespace numcage
