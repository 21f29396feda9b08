// Where the window's frame opens on a desktop of one or more monitors. Free
// of any toolkit: a front end passes its monitors' areas in and moves its
// frame to the point that comes out.
#pragma once

#include <span>

#include "front/layout.h"

namespace numcage::placement {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0, height = 0;
};

struct Monitor {
  layout::Box geometry;   // the whole monitor on the virtual desktop
  layout::Box available;  // less the panels and docks
};

// Where a frame of `frame` size goes when it should stand at `wanted`: there
// when it fits in `available`; otherwise, along each axis where it sticks
// out, moved just far enough to fit, and to the area's left or top edge
// where it is larger than the area.
Point FitOnScreen(const layout::Box& available, Size frame, Point wanted);

// The monitor the frame is fitted to: the one whose geometry holds `wanted`;
// else, of those whose available area holds the frame whole, the one nearest
// to `wanted`; else the nearest of all. Ties go to the earlier monitor, so
// list the primary first. Returns -1 for no monitors.
int ChooseMonitor(std::span<const Monitor> monitors, Size frame, Point wanted);

// FitOnScreen on the monitor ChooseMonitor picks; `wanted` itself when there
// are no monitors.
Point PlaceOnMonitors(std::span<const Monitor> monitors, Size frame, Point wanted);

}  // namespace numcage::placement
