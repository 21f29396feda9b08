// Solution counts written apart from game/solution_count.cpp, to hold it
// and the puzzles made with "one solution only" to: every Latin square
// judged by IsSolved, and a second counter that fills the cells in reading
// order and judges each area by its own arithmetic once its last cell is
// filled.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "game/check.h"
#include "game/puzzle.h"

namespace numcage::testing {

// Calls `each` with every Latin square of N x N (576 at 4, 161,280 at 5),
// cells filled in reading order.
inline void ForEachLatinSquare(int n, const std::function<void(const IntTable&)>& each) {
  IntTable grid{};
  std::function<void(int)> fill = [&](int cell) {
    if (cell == n * n) return each(grid);
    const int r = cell / n, c = cell % n;
    for (int v = 1; v <= n; ++v) {
      bool free = true;
      for (int k = 0; k < c; ++k) free = free && grid[r][k] != v;
      for (int k = 0; k < r; ++k) free = free && grid[k][c] != v;
      if (!free) continue;
      grid[r][c] = v;
      fill(cell + 1);
    }
    grid[r][c] = 0;
  };
  fill(0);
}

// The Latin squares that IsSolved accepts.
inline std::vector<IntTable> SolutionsByEveryLatinSquare(int n, const IntTable& areas, const TResults& results) {
  std::vector<IntTable> solutions;
  ForEachLatinSquare(n, [&](const IntTable& grid) {
    if (IsSolved(n, grid, areas, results)) solutions.push_back(grid);
  });
  return solutions;
}

// Whether an area's numbers, in reading order, give its clue: the sum, the
// product, and for a pair the larger less or divided by the smaller.
inline bool GivesTheClue(const std::vector<int>& v, TResult clue) {
  if (v.size() == 1) return v[0] == clue.Value;
  long value = 0;
  switch (clue.Operation) {
    case '+':
      for (int x : v) value += x;
      break;
    case 'x':
      value = 1;
      for (int x : v) value *= x;
      break;
    case '-':
      if (v.size() != 2) return false;
      value = std::abs(v[0] - v[1]);
      break;
    case '/': {
      if (v.size() != 2) return false;
      const int big = std::max(v[0], v[1]), small = std::min(v[0], v[1]);
      if (big % small != 0) return false;
      value = big / small;
      break;
    }
    default:
      return false;
  }
  return value == clue.Value;
}

// The number of solutions, up to `limit`, of a generated puzzle (every
// index without cells has target 0, every '-' and '/' area is a pair).
inline std::uint64_t CountInReadingOrder(int n, const IntTable& areas, const TResults& results, std::uint64_t limit) {
  // The cell at which each area is complete: its last in reading order.
  std::vector<int> last(results.size(), -1);
  for (int cell = 0; cell < n * n; ++cell) last[static_cast<std::size_t>(areas[cell / n][cell % n])] = cell;
  IntTable grid{};
  std::uint64_t count = 0;
  std::function<void(int)> fill = [&](int cell) {
    if (count >= limit) return;
    if (cell == n * n) {
      ++count;
      return;
    }
    const int r = cell / n, c = cell % n;
    const int area = areas[r][c];
    for (int v = 1; v <= n; ++v) {
      bool free = true;
      for (int k = 0; k < c; ++k) free = free && grid[r][k] != v;
      for (int k = 0; k < r; ++k) free = free && grid[k][c] != v;
      if (!free) continue;
      grid[r][c] = v;
      if (last[static_cast<std::size_t>(area)] == cell) {
        std::vector<int> numbers;
        for (int k = 0; k <= cell; ++k)
          if (areas[k / n][k % n] == area) numbers.push_back(grid[k / n][k % n]);
        if (!GivesTheClue(numbers, results[static_cast<std::size_t>(area)])) continue;
      }
      fill(cell + 1);
    }
    grid[r][c] = 0;
  };
  fill(0);
  return count;
}

}  // namespace numcage::testing
