#include "game/solution_count.h"

#include <array>
#include <bit>
#include <vector>

#include "game/check.h"

namespace numcage {

namespace {

// A bit set of the numbers 1..N: bit v stands for v.
using Numbers = std::uint32_t;

struct Area {
  TResult clue;
  // The area's cells in row-major order, the order IsSolved folds them in.
  std::vector<std::array<int, 2>> cells;
  // The numbers that some filling of the area's cells, the Latin rule
  // aside, could put in one of them: worked out for areas of up to two cells
  // (every '-' and '/' area of a generated puzzle), all of 1..N for larger
  // ones.
  Numbers possible = 0;
  // Over the numbers written so far: how many, their sum and their product.
  int written = 0;
  std::int64_t sum = 0, product = 1;
};

// Backtracking over the empty cells, the one with the fewest candidates
// first; a candidate is a number that its row and column do not hold yet
// and that leaves its area able to meet its target.
class Counter {
 public:
  Counter(int n, const IntTable& areaOf, std::vector<Area> areas, std::uint64_t limit,
          const std::function<void(const IntTable&)>& found)
      : n_(n), areaOf_(areaOf), areas_(std::move(areas)), limit_(limit), found_(found) {
    for (Area& area : areas_) area.possible = PossibleNumbers(area);
  }

  std::uint64_t Count() {
    if (limit_ > 0) Search();
    return count_;
  }

 private:
  // Returns true once `limit` solutions have been found: the search stops.
  bool Search() {
    std::array<Numbers, kMaxScanEntries> areaAllows{};
    for (std::size_t a = 0; a < areas_.size(); ++a) areaAllows[a] = AreaAllows(areas_[a]);
    int bestRow = -1, bestCol = -1, fewest = n_ + 1;
    Numbers bestCandidates = 0;
    for (int r = 0; r < n_ && fewest > 0; ++r)
      for (int c = 0; c < n_; ++c) {
        if (grid_[r][c] != 0) continue;
        const Numbers candidates =
            AllNumbers() & ~rowHolds_[r] & ~columnHolds_[c] & areaAllows[static_cast<std::size_t>(areaOf_[r][c])];
        const int k = std::popcount(candidates);
        if (k < fewest) {
          fewest = k;
          bestRow = r;
          bestCol = c;
          bestCandidates = candidates;
          if (k == 0) break;
        }
      }
    if (bestRow < 0) {
      ++count_;
      if (found_) found_(grid_);
      return count_ >= limit_;
    }
    Area& area = areas_[static_cast<std::size_t>(areaOf_[bestRow][bestCol])];
    for (int v = 1; v <= n_; ++v) {
      if (!(bestCandidates & (Numbers{1} << v))) continue;
      Write(area, bestRow, bestCol, v);
      const bool stop = Search();
      Erase(area, bestRow, bestCol, v);
      if (stop) return true;
    }
    return false;
  }

  Numbers AllNumbers() const { return ((Numbers{1} << (n_ + 1)) - 1) & ~Numbers{1}; }

  // Whether the area's numbers, every cell written, give its target exactly
  // as IsSolved folds them.
  bool MeetsTarget(const Area& area) const {
    std::int32_t total = 0;
    bool met = false;
    for (const auto& [r, c] : area.cells) {
      if (!FoldAreaNumber(area.clue.Operation, met, total, grid_[r][c])) return false;
      met = true;
    }
    return total == area.clue.Value;
  }

  // Tries every filling of an area of one or two cells in the empty grid.
  Numbers PossibleNumbers(const Area& area) {
    if (area.cells.empty()) return 0;
    if (area.cells.size() > 2) return AllNumbers();
    Numbers possible = 0;
    const auto [r0, c0] = area.cells[0];
    for (int v = 1; v <= n_; ++v) {
      grid_[r0][c0] = v;
      if (area.cells.size() == 1) {
        if (MeetsTarget(area)) possible |= Numbers{1} << v;
        continue;
      }
      const auto [r1, c1] = area.cells[1];
      for (int w = 1; w <= n_; ++w) {
        grid_[r1][c1] = w;
        if (MeetsTarget(area)) possible |= (Numbers{1} << v) | (Numbers{1} << w);
      }
      grid_[r1][c1] = 0;
    }
    grid_[r0][c0] = 0;
    return possible;
  }

  // The numbers that one more cell of the area may take. With one cell
  // left, those with which the full area meets its target; with more, of
  // the possible numbers, those that leave a '+' or 'x' area's target
  // within reach, every number still to come lying in 1..N.
  Numbers AreaAllows(Area& area) {
    const auto left = static_cast<int>(area.cells.size()) - area.written;
    if (left == 0) return 0;
    Numbers allows = 0;
    if (left == 1) {
      for (const auto& [r, c] : area.cells) {
        if (grid_[r][c] != 0) continue;
        for (int v = 1; v <= n_; ++v) {
          grid_[r][c] = v;
          if (MeetsTarget(area)) allows |= Numbers{1} << v;
        }
        grid_[r][c] = 0;
      }
      return allows;
    }
    const std::int64_t target = area.clue.Value;
    for (int v = 1; v <= n_; ++v) {
      if (!(area.possible & (Numbers{1} << v))) continue;
      bool reachable = true;
      if (area.clue.Operation == '+') {
        const std::int64_t sum = area.sum + v;
        reachable = sum + (left - 1) <= target && sum + std::int64_t{left - 1} * n_ >= target;
      } else if (area.clue.Operation == 'x') {
        const std::int64_t product = area.product * v;
        std::int64_t most = product;
        for (int i = 1; i < left && most < target; ++i) most *= n_;
        reachable = target > 0 && target % product == 0 && most >= target;
      }
      if (reachable) allows |= Numbers{1} << v;
    }
    return allows;
  }

  void Write(Area& area, int r, int c, int v) {
    grid_[r][c] = v;
    rowHolds_[r] |= Numbers{1} << v;
    columnHolds_[c] |= Numbers{1} << v;
    ++area.written;
    area.sum += v;
    area.product *= v;
  }

  void Erase(Area& area, int r, int c, int v) {
    grid_[r][c] = 0;
    rowHolds_[r] &= ~(Numbers{1} << v);
    columnHolds_[c] &= ~(Numbers{1} << v);
    --area.written;
    area.sum -= v;
    area.product /= v;
  }

  const int n_;
  const IntTable& areaOf_;
  std::vector<Area> areas_;
  const std::uint64_t limit_;
  const std::function<void(const IntTable&)>& found_;
  IntTable grid_{};
  std::array<Numbers, kMaxSize> rowHolds_{}, columnHolds_{};
  std::uint64_t count_ = 0;
};

}  // namespace

std::uint64_t FindSolutions(int n, const IntTable& areas, const TResults& results, std::uint64_t limit,
                            const std::function<void(const IntTable&)>& found) {
  // What IsSolved rejects whatever the numbers: too many indices, a cell of
  // no index, an index without cells whose target is not 0.
  if (!IsValidSize(n) || results.size() > kMaxScanEntries) return 0;
  std::vector<Area> list(results.size());
  for (std::size_t a = 0; a < results.size(); ++a) list[a].clue = results[a];
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto a = static_cast<std::size_t>(areas[r][c]);
      if (a >= list.size()) return 0;
      list[a].cells.push_back({r, c});
    }
  for (const Area& area : list)
    if (area.cells.empty() && area.clue.Value != 0) return 0;
  return Counter(n, areas, std::move(list), limit, found).Count();
}

std::uint64_t CountSolutions(int n, const IntTable& areas, const TResults& results, std::uint64_t limit) {
  return FindSolutions(n, areas, results, limit, {});
}

}  // namespace numcage
