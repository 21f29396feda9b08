/*
 * Picks one monitor for a frame, then shifts the wanted point until the frame lies in that
 * monitor's available area. PlaceOnMonitors takes the index from ChooseMonitor and passes that
 * monitor's area to FitOnScreen; no state is kept between calls.
 */
#include "front/placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace numcage::placement {

namespace {

bool Holds(const layout::Box& b, Point p) {
  // Right and bottom edges are exclusive, so a point on the seam of two adjoining monitors belongs
  // to one.
  return p.x >= b.left && p.x < b.left + b.width && p.y >= b.top && p.y < b.top + b.height;
}

bool HoldsWhole(const layout::Box& b, Size s) { return s.width <= b.width && s.height <= b.height; }

// Squared distance from the point to the nearest point of the box; 0 inside.
std::int64_t Distance(const layout::Box& b, Point p) {
  // The last coordinate inside is high - 1, hence the + 1: for 0 to 100, 99 gives 0 and 100 gives
  // 1.
  auto gap = [](int v, int low, int high) -> std::int64_t { return v < low ? low - v : v >= high ? v - high + 1 : 0; };
  const std::int64_t dx = gap(p.x, b.left, b.left + b.width), dy = gap(p.y, b.top, b.top + b.height);
  return dx * dx + dy * dy;
}

}  // namespace

Point FitOnScreen(const layout::Box& available, Size frame, Point wanted) {
  // The lower bound comes last so that it wins for an oversized frame: size 1000 in 0 to 800 turns
  // 50 into -200, then 0.
  auto fit = [](int want, int size, int low, int high) { return std::max(low, std::min(want, high - size)); };
  return {fit(wanted.x, frame.width, available.left, available.left + available.width),
          fit(wanted.y, frame.height, available.top, available.top + available.height)};
}

int ChooseMonitor(std::span<const Monitor> monitors, Size frame, Point wanted) {
  const int count = static_cast<int>(monitors.size());
  // Tests the full geometry, so a point under a panel still picks its monitor.
  for (int i = 0; i < count; ++i)
    if (Holds(monitors[i].geometry, wanted)) return i;
  auto nearest = [&](bool mustHoldWhole) {
    int best = -1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (int i = 0; i < count; ++i) {
      if (mustHoldWhole && !HoldsWhole(monitors[i].available, frame)) continue;
      const std::int64_t d = Distance(monitors[i].available, wanted);
      if (d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
    return best;
  };
  const int whole = nearest(true);
  return whole != -1 ? whole : nearest(false);
}

Point PlaceOnMonitors(std::span<const Monitor> monitors, Size frame, Point wanted) {
  const int i = ChooseMonitor(monitors, frame, wanted);
  return i == -1 ? wanted : FitOnScreen(monitors[static_cast<std::size_t>(i)].available, frame, wanted);
}

}  // namespace numcage::placement
