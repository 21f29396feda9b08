#include <gtest/gtest.h>

#include <vector>

#include "game/fast/area_links.h"
#include "game/generator.h"
#include "tests/board.h"
#include "tests/scripted_random.h"

namespace numcage {
namespace {

using testing::FormatBoard;
using testing::ParseBoard;
using testing::ScriptedRandom;
using Draws = std::vector<std::uint32_t>;

Draws Concat(std::initializer_list<Draws> parts) {
  Draws all;
  for (const Draws& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
Draws Repeat(const Draws& part, int times) {
  Draws all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The free cells met at N = 4 are (0,0) (0,2) (1,0) (1,1) (1,3) (2,1) (2,2)
// (3,0) (3,3): d and e for each, d alone in the last column.
const Draws kScanDraws = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0};
// Eight horizontal pairs: every free cell takes its right neighbour and closes.
const Draws kAllZeroFour(16, 0);

TEST(MakeAreas, ScriptedScanAndMergeGiveTheKnownDivision) {
  ScriptedRandom random(Concat({kScanDraws, {2, 0}}));
  IntTable areas{};
  AreaCounts counts;
  MakeAreas(4, 2, areas, counts, random);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(random.asked(), Draws(18, 3));
  EXPECT_EQ(FormatBoard(areas, 4), "0 0 1 1 / 2 3 3 4 / 2 5 6 4 / 2 5 6 6");
  EXPECT_EQ(counts, (AreaCounts{2, 2, 3, 2, 2, 2, 3, 1, 1, 0}));
}

TEST(MakeAreas, MergeThatBreaksTheChainRejectsTheAttempt) {
  // (3,0) joins its right neighbour's area: (2,1) (3,0) (3,1) is no chain.
  // The next attempt starts from scratch and is accepted.
  ScriptedRandom random(Concat({kScanDraws, {1, 0}, kAllZeroFour}));
  IntTable areas{};
  AreaCounts counts;
  MakeAreas(4, 2, areas, counts, random);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(FormatBoard(areas, 4), "0 0 1 1 / 2 2 3 3 / 4 4 5 5 / 6 6 7 7");
  EXPECT_EQ(counts, (AreaCounts{2, 2, 2, 2, 2, 2, 2, 2, 0}));
}

TEST(MakeAreas, UniformDrawsGivePairsInOneDirection) {
  struct Case {
    const char* name;
    std::uint32_t draw;
    std::size_t draws;
    const char* areas;
  };
  for (const Case& c : {Case{"all ones: vertical pairs", 1, 14, "0 1 2 3 / 0 1 2 3 / 4 5 6 7 / 4 5 6 7"},
                        Case{"all zeros: horizontal pairs", 0, 16, "0 0 1 1 / 2 2 3 3 / 4 4 5 5 / 6 6 7 7"}}) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random(Draws(c.draws, c.draw));
    IntTable areas{};
    AreaCounts counts;
    MakeAreas(4, 2, areas, counts, random);
    EXPECT_TRUE(random.exhausted());
    EXPECT_EQ(FormatBoard(areas, 4), c.areas);
    EXPECT_EQ(counts, (AreaCounts{2, 2, 2, 2, 2, 2, 2, 2, 0}));
  }
}

TEST(MakeAreas, TooManyIndicesRejectTheAttemptBeforeAnyMergeDraw) {
  // N = 6: rows 0-2 in horizontal pairs, then a scan that leaves (5,0) and
  // (5,5) single with 19 indices. Its merge would draw twice; instead the
  // next attempt follows at once: four-cell and two-cell runs in every row.
  const Draws tooMany = Concat({Draws(18, 0), {1, 0, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
  ScriptedRandom random(Concat({tooMany, Repeat({0, 1, 0, 1, 0, 0}, 6)}));
  IntTable areas{};
  AreaCounts counts;
  MakeAreas(6, 3, areas, counts, random);
  EXPECT_TRUE(random.exhausted());
  EXPECT_EQ(FormatBoard(areas, 6),
            "0 0 0 0 1 1 / 2 2 2 2 3 3 / 4 4 4 4 5 5 / 6 6 6 6 7 7 / 8 8 8 8 9 9 / 10 10 10 10 11 11");
  EXPECT_EQ(counts, (AreaCounts{4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 0}));
}

TEST(MakeAreas, AllOnesAtSizeSixIsRejectedForEver) {
  // Every attempt starts with a 2 x 2 block in the corner.
  ScriptedRandom random(Draws(5000, 1));
  IntTable areas = ParseBoard("7 7 / 7 7");
  AreaCounts counts{42};
  EXPECT_THROW(MakeAreas(6, 3, areas, counts, random), testing::ScriptExhausted);
  EXPECT_EQ(areas[0][0], 7) << "a rejected attempt must leave the table alone";
  EXPECT_EQ(counts, AreaCounts{42});
}

TEST(MakeAreas, CellsOutsideTheBoardKeepTheirIndices) {
  IntTable areas = ParseBoard("9 9 9 9 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9");
  ScriptedRandom random(kAllZeroFour);
  AreaCounts counts;
  MakeAreas(4, 2, areas, counts, random);
  EXPECT_EQ(FormatBoard(areas, 6),
            "0 0 1 1 9 9 / 2 2 3 3 9 9 / 4 4 5 5 9 9 / 6 6 7 7 9 9 / 9 9 9 9 9 9 / 9 9 9 9 9 9");
}

TEST(ChainTest, AcceptsChainsAndRejectsOtherShapes) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> cells;  // offsets from the area's first cell
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"run in one row", {{0, 0}, {0, 1}, {0, 2}}, true},
      {"run in one column", {{0, 0}, {1, 0}, {2, 0}}, true},
      {"down then right", {{0, 0}, {1, 0}, {1, 1}}, true},
      {"right then down", {{0, 0}, {0, 1}, {1, 1}}, true},
      {"three right then down", {{0, 0}, {0, 1}, {0, 2}, {1, 2}}, true},
      {"staircase", {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, true},
      {"down then a run", {{0, 0}, {1, 0}, {1, 1}, {1, 2}}, true},
      {"second row starts under the first cell", {{0, 0}, {0, 1}, {1, 0}}, false},
      {"second row starts left of the first cell", {{0, 0}, {1, -1}, {1, 0}}, false},
      {"2 x 2 block", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, false},
      {"pair on a diagonal", {{0, 0}, {1, 1}}, false},
      {"gap in a row", {{0, 0}, {0, 2}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The area under test is index 0, placed at (1, 1); the other cells of
    // each row form runs, one index each, which pass. That keeps to at most
    // 15 indices, as the stage does.
    fast::AreaGrid grid;
    grid.fill(-1);
    for (auto [dr, dc] : c.cells) grid[static_cast<std::size_t>(fast::BitAt(1 + dr, 1 + dc))] = 0;
    int next = 1;
    for (int r = 0; r < 6; ++r)
      for (int col = 0; col < 6; ++col) {
        auto& cell = grid[static_cast<std::size_t>(fast::BitAt(r, col))];
        if (cell >= 0) continue;
        const bool runGoesOn = col > 0 && grid[static_cast<std::size_t>(fast::BitAt(r, col - 1))] == next - 1 && next > 1;
        cell = static_cast<std::int8_t>(runGoesOn ? next - 1 : next++);
      }
    ASSERT_LE(next, kMaxAreas);
    EXPECT_EQ(IsChained(6, next, [&](int r, int col) { return grid[static_cast<std::size_t>(fast::BitAt(r, col))]; }),
              c.accepted);
    // The verdict by links asks only which indices are in use (a count of
    // at least 2), and here every index is.
    fast::ScanCounts counts{};
    std::fill_n(counts.begin(), next, 2);
    std::uint64_t board = 0;
    for (int r = 0; r < 6; ++r) board |= std::uint64_t{0x3F} << fast::BitAt(r, 0);
    EXPECT_EQ(fast::IsChainedByLinks(6, board, grid, counts, next), c.accepted);
  }
}

}  // namespace
}  // namespace numcage
