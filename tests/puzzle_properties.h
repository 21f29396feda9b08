// Checks of what every generated puzzle must satisfy, for property tests.
// Each returns an empty string when the property holds, else what is wrong.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "game/areas.h"
#include "game/puzzle.h"

namespace numcage::testing {

inline bool IsLatinSquare(const IntTable& s, int n) {
  for (int i = 0; i < n; ++i) {
    unsigned row = 0, col = 0;
    for (int j = 0; j < n; ++j) {
      if (s[i][j] < 1 || s[i][j] > n || s[j][i] < 1 || s[j][i] > n) return false;
      row |= 1u << s[i][j];
      col |= 1u << s[j][i];
    }
    if (row != col || row != ((1u << (n + 1)) - 2)) return false;
  }
  return true;
}

// Index bounds, true counts of at least 2 for carried indices, counts 0 or 1
// for the others, and the row-major chain of every area.
inline std::string AreaFaults(const IntTable& areas, int n, const AreaCounts& counts) {
  const int L = static_cast<int>(counts.size());
  if (L < 1 || L > kMaxAreas) return "L = " + std::to_string(L);
  std::vector<int> cells(L, 0);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const int a = areas[r][c];
      if (a < 0 || a >= L) return "index out of range at " + std::to_string(r) + "," + std::to_string(c);
      ++cells[a];
    }
  if (!IsChained(n, L, [&](int r, int c) { return areas[r][c]; })) return "an area breaks its chain";
  for (int a = 0; a < L; ++a) {
    if (cells[a] > 0 && (cells[a] != counts[a] || cells[a] < 2))
      return "area " + std::to_string(a) + " has " + std::to_string(cells[a]) + " cells, count " + std::to_string(counts[a]);
    if (cells[a] == 0 && counts[a] != 0 && counts[a] != 1)
      return "empty index " + std::to_string(a) + " has count " + std::to_string(counts[a]);
  }
  return {};
}

// Every carried area's clue is reproduced from the solution numbers, '-' and
// '/' only on pairs, and indices without cells have Value 0.
inline std::string ClueFaults(const IntTable& solution, const IntTable& areas, int n, const TResults& results) {
  std::vector<std::vector<int>> numbers(results.size());
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) numbers[static_cast<std::size_t>(areas[r][c])].push_back(solution[r][c]);
  for (std::size_t a = 0; a < results.size(); ++a) {
    const auto& v = numbers[a];
    const TResult& res = results[a];
    const std::string where = "area " + std::to_string(a) + " " + std::to_string(res.Value) + res.Operation;
    if (v.empty()) {
      if (res.Value != 0) return where + " has no cells";
      continue;
    }
    long expected = 0;
    switch (res.Operation) {
      case '+': for (int x : v) expected += x; break;
      case 'x': expected = 1; for (int x : v) expected *= x; break;
      case '-':
        if (v.size() != 2) return where + " is not a pair";
        expected = std::abs(v[0] - v[1]);
        break;
      case '/':
        if (v.size() != 2 || v[0] % v[1] != 0) return where + " is no exact first/second pair";
        expected = v[0] / v[1];
        break;
      default: return where + " has an unknown operation";
    }
    if (expected != res.Value) return where + " should be " + std::to_string(expected);
  }
  return {};
}

}  // namespace numcage::testing
