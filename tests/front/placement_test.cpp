// The window's place on a desktop of one or more monitors.
#include "front/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace numcage {
namespace {

// The frame keeps the wanted place if it fits and otherwise moves left or up by just the overlap.
// The left and top edges win over the right and bottom ones when the frame is larger than the
// area.
TEST(WindowPlacement, FitsTheFrameOnTheAvailableArea) {
  using placement::FitOnScreen;
  struct Case {
    const char* name;
    // A box is left, top, width, height, so {60, 30, 1540, 970} ends at 1600 across and 1000 down.
    layout::Box available;
    placement::Size frame;
    placement::Point place;
  };
  const placement::Point wanted{314, 8};
  // The frame's right edge falls at 314 + 1042 = 1356, so a width of 1356 just fits, while 1280
  // leaves 1280 - 1042 = 238. A width of 1000 would give -42, which is held at the left edge, 0.
  const Case cases[] = {
      {"fits: stays where it should", {0, 0, 1600, 1000}, {1042, 634}, {314, 8}},
      {"just fits on the right and below", {0, 0, 1356, 642}, {1042, 634}, {314, 8}},
      {"too wide for the right: moves just far enough left", {0, 0, 1280, 720}, {1042, 634}, {238, 8}},
      {"too low: moves just far enough up", {0, 0, 1600, 630}, {1042, 625}, {314, 5}},
      {"a panel on the left and top", {60, 30, 1540, 970}, {1042, 634}, {314, 30}},
      {"wider than the screen: the left edge", {0, 0, 1000, 1000}, {1042, 634}, {0, 8}},
      {"larger than the screen: the top-left corner", {0, 24, 1000, 600}, {1042, 634}, {0, 24}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitOnScreen(c.available, c.frame, wanted), c.place) << c.name;
}

TEST(WindowPlacement, ChoosesTheMonitorThatHoldsThePlaceOrElseOneWhereTheFrameFits) {
  using placement::Monitor;
  // A monitor is its full bounds and then the part free for windows; here both are the same, and
  // only the panel case sets them apart.
  auto whole = [](layout::Box b) { return Monitor{b, b}; };
  struct Case {
    const char* name;
    // The order matters to the caller, yet the cases expect the place and the fit to decide, not
    // being first.
    std::vector<Monitor> monitors;  // the primary first
    placement::Point place;
  };
  const placement::Size frame{1042, 634};
  // With two monitors that hold the frame, the wanted place is 2000 - 314 = 1686 from the first
  // and 200 - 8 = 192 from the second, so the second is taken and only the top moves, to 200.
  const Case cases[] = {
      {"one monitor", {whole({0, 0, 1600, 1000})}, {314, 8}},
      {"the monitor that holds the place, though not the primary",
       {whole({1600, 0, 1920, 1080}), whole({0, 0, 1600, 1000})}, {314, 8}},
      {"the monitor that holds the place, even where the frame does not fit",
       {whole({0, 0, 800, 600}), whole({800, 0, 1920, 1080})}, {0, 0}},
      {"no monitor holds it: a small primary beside one that holds the frame",
       {whole({400, 400, 400, 400}), whole({800, 0, 1200, 1000})}, {800, 8}},
      {"no monitor holds it: of two that hold the frame, the nearer",
       {whole({2000, 0, 1600, 1000}), whole({0, 200, 1600, 1000})}, {314, 200}},
      {"no monitor holds the frame: the nearest, fitted",
       {whole({0, 300, 800, 600}), whole({-2000, -2000, 640, 480})}, {0, 300}},
      {"the monitor's panel is left out of the fit",
       {Monitor{{0, 0, 1600, 1000}, {0, 40, 1600, 960}}}, {314, 40}},
      {"no monitors: where it should stand", {}, {314, 8}},
  };
  // The wanted place is the same in every case, so the monitors alone make the difference.
  for (const Case& c : cases)
    EXPECT_EQ(placement::PlaceOnMonitors(c.monitors, frame, {314, 8}), c.place) << c.name;
}

}  // namespace
}  // namespace numcage
