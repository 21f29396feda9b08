// A click on a cell: the look decides between selecting and deselecting.
#include "front/cell_click.h"

#include <gtest/gtest.h>

#include <string>

#include "game/puzzle.h"

namespace numcage {
namespace {

// A 3 x 3 board's looks as a string of '.' (normal) and '#' (highlighted),
// row after row.
struct Looks {
  explicit Looks(const std::string& drawn) {
    for (int i = 0; i < 9; ++i) on[i / 3][i % 3] = drawn[static_cast<std::size_t>(i)] == '#';
  }
  std::string Drawn() const {
    std::string s;
    for (int i = 0; i < 9; ++i) s += on[i / 3][i % 3] ? '#' : '.';
    return s;
  }
  Table<bool> on{};
};

TEST(ClickCell, SelectsAnUnhighlightedCellAndDeselectsAHighlightedOne) {
  struct Case {
    const char* name;
    const char* before;
    int selRow, selCol;  // the selection before the click
    int row, col;        // the cell clicked
    const char* after;
    int wantRow, wantCol;
  };
  const Case cases[] = {
      {"nothing selected: the cell becomes the selection", ".........", -1, -1, 1, 2, ".....#...", 1, 2},
      {"another cell selected: it goes back to its look", "#........", 0, 0, 2, 2, "........#", 2, 2},
      {"the highlighted cell: nothing is selected", "....#....", 1, 1, 1, 1, ".........", -1, -1},
      {"the selection after a number took its highlight: selected again", ".........", 1, 1, 1, 1, "....#....",
       1, 1},
      {"a highlighted cell that is not the selection: its look decides", "..#......", -1, -1, 0, 2, ".........",
       -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Looks looks(c.before);
    std::int32_t selRow = c.selRow, selCol = c.selCol;
    ClickCell(
        c.row, c.col, selRow, selCol, [&](int r, int col) { return looks.on[r][col]; },
        [&](int r, int col, bool on) { looks.on[r][col] = on; });
    EXPECT_EQ(looks.Drawn(), c.after);
    EXPECT_EQ(selRow, c.wantRow);
    EXPECT_EQ(selCol, c.wantCol);
  }
}

}  // namespace
}  // namespace numcage
