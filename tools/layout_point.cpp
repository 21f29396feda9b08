// layout-point WHAT: prints where a control of the window's layout stands,
// as "x y", its centre in the client area's 96-dpi pixels; for the scripts
// that click the real window, so that they read the layout from its one
// place instead of working it out again.
//   layout-point cell ROW COL     a board cell, from 0
//   layout-point number K         number button K, 1 to 6
//   layout-point clear | clear-all | done | show
//   layout-point client           the client area's width and height
//   layout-point area-colour K    area K's fill, as "red green blue"
//   layout-point note-box K       note K's square (1 to 6) in a cell's own
//                                 pixels, as "left top width height"
#include <charconv>
#include <cstdio>
#include <string_view>

#include "front/layout.h"
#include "game/puzzle.h"

namespace {

bool Number(const char* text, int low, int high, int& value) {
  const std::string_view s(text);
  const auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
  return err == std::errc{} && end == s.data() + s.size() && value >= low && value <= high;
}

int Print(const numcage::layout::Box& box) {
  std::printf("%d %d\n", box.CentreX(), box.CentreY());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace numcage::layout;
  const std::string_view what = argc > 1 ? argv[1] : "";
  int a = 0, b = 0;
  if (what == "cell" && argc == 4 && Number(argv[2], 0, 5, a) && Number(argv[3], 0, 5, b)) return Print(Cell(a, b));
  if (what == "number" && argc == 3 && Number(argv[2], 1, 6, a)) return Print(NumberButton(a));
  if (what == "area-colour" && argc == 3 && Number(argv[2], 0, numcage::kMaxAreas - 1, a)) {
    const numcage::TColor colour = numcage::AreaColours[static_cast<std::size_t>(a)];
    std::printf("%d %d %d\n", numcage::Red(colour), numcage::Green(colour), numcage::Blue(colour));
    return 0;
  }
  if (what == "note-box" && argc == 3 && Number(argv[2], 1, 6, a)) {
    const Box box = NoteBox(a);
    std::printf("%d %d %d %d\n", box.left, box.top, box.width, box.height);
    return 0;
  }
  if (argc == 2) {
    if (what == "clear") return Print(kClear);
    if (what == "clear-all") return Print(kClearAll);
    if (what == "done") return Print(kDone);
    if (what == "show") return Print(kShow);
    if (what == "client") {
      std::printf("%d %d\n", kClientWidth, kClientHeight);
      return 0;
    }
  }
  std::fprintf(stderr, "usage: layout-point cell ROW COL | number K | clear | clear-all | done | show | client | "
               "area-colour K | note-box K\n");
  return 2;
}
