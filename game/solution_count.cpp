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
      : n_(n), areaOf_(areaOf), areas_(std::move(areas)), limit_(limit), found_(found) {}

  std::uint64_t Count() {
    if (limit_ > 0) Search();
    return count_;
  }

 private:
  // Returns true once `limit` solutions have been found: the search stops.
  bool Search() {
    int bestRow = -1, bestCol = -1, fewest = n_ + 1;
    Numbers bestCandidates = 0;
    for (int r = 0; r < n_; ++r)
      for (int c = 0; c < n_; ++c) {
        if (grid_[r][c] != 0) continue;
        const Numbers candidates = LatinCandidates(r, c);
        const int k = std::popcount(candidates);
        if (k < fewest) {
          fewest = k;
          bestRow = r;
          bestCol = c;
          bestCandidates = candidates;
        }
      }
    if (bestRow < 0) {
      ++count_;
      if (found_) found_(grid_);
      return count_ >= limit_;
    }
    for (int v = 1; v <= n_; ++v) {
      if (!(bestCandidates & (Numbers{1} << v))) continue;
      Area& area = areas_[static_cast<std::size_t>(areaOf_[bestRow][bestCol])];
      Write(area, bestRow, bestCol, v);
      const bool stop = AreaCanMeetItsTarget(area) && Search();
      Erase(area, bestRow, bestCol, v);
      if (stop) return true;
    }
    return false;
  }

  Numbers LatinCandidates(int r, int c) const {
    const Numbers all = ((Numbers{1} << (n_ + 1)) - 1) & ~Numbers{1};
    return all & ~rowHolds_[r] & ~columnHolds_[c];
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

  // A full area is judged exactly as IsSolved judges it. Of a partly written
  // one, only '+' and 'x' are judged: every number still to come lies in
  // 1..N, which bounds the sum and the product.
  bool AreaCanMeetItsTarget(const Area& area) const {
    const auto left = static_cast<int>(area.cells.size()) - area.written;
    const std::int64_t target = area.clue.Value;
    if (left == 0) {
      std::int32_t total = 0;
      bool met = false;
      for (const auto& [r, c] : area.cells) {
        if (!FoldAreaNumber(area.clue.Operation, met, total, grid_[r][c])) return false;
        met = true;
      }
      return total == area.clue.Value;
    }
    switch (area.clue.Operation) {
      case '+':
        return area.sum + left <= target && area.sum + std::int64_t{left} * n_ >= target;
      case 'x': {
        if (target <= 0 || target % area.product != 0) return false;
        std::int64_t most = area.product;
        for (int i = 0; i < left && most < target; ++i) most *= n_;
        return most >= target;
      }
    }
    return true;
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
