/*
 * Reads the player's entries and judges a filled grid. IsSolved first has CellsAreLatin check
 * range and repeats, then folds each cell into its area's total through FoldAreaNumber and finally
 * compares the totals with the targets.
 */
#include "game/check.h"

#include <array>
#include <charconv>

namespace numcage {

std::int32_t EntryFromText(std::string_view text) {
  if (text.empty()) return -1;
  std::int32_t value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects overflow, trailing characters as in "4x", and negatives, so that "-1" cannot pass for
  // an empty cell.
  if (err != std::errc{} || end != text.data() + text.size() || value < 0) return 0;
  return value;
}

namespace {

bool CellsAreLatin(int n, const IntTable& entered) {
  bool ok = true;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const std::int32_t v = entered[r][c];
      if (v < 1 || v > n) {
        ok = false;
        continue;
      }
      for (int k = 0; k < n; ++k) {
        if (k != r && entered[k][c] == v) ok = false;
        if (k != c && entered[r][k] == v) ok = false;
      }
    }
  return ok;
}

}  // namespace

bool FoldAreaNumber(char operation, bool met, std::int32_t& total, std::int32_t v) {
  if (!met) {
    total = v;
    return true;
  }
  switch (operation) {
    case '+':
      total += v;
      return true;
    case 'x':
      total *= v;
      return true;
    case '-':
      total = total >= v ? total - v : v - total;
      return true;
    case '/': {
      const std::int32_t big = total >= v ? total : v;
      const std::int32_t small = total >= v ? v : total;
      // Needs non-zero numbers, which IsSolved ensures by checking the range first. 2 then 6 gives
      // 3; 4 then 6 leaves a remainder and fails.
      if (big % small != 0) return false;
      total = big / small;
      return true;
    }
  }
  return false;
}

bool IsSolved(int n, const IntTable& entered, const IntTable& areas, const TResults& results) {
  if (!CellsAreLatin(n, entered)) return false;
  std::array<std::int32_t, kMaxScanEntries> total{};
  std::array<bool, kMaxScanEntries> met{};
  if (results.size() > total.size()) return false;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto a = static_cast<std::size_t>(areas[r][c]);
      // Must precede the subscripts below; a negative index has become a huge one in the cast and
      // is caught too.
      if (a >= results.size()) return false;
      if (!FoldAreaNumber(results[a].Operation, met[a], total[a], entered[r][c])) return false;
      met[a] = true;
    }
  // Totals are complete only after the whole grid is read, so targets are compared last.
  for (std::size_t a = 0; a < results.size(); ++a)
    if (results[a].Value != total[a]) return false;
  return true;
}

}  // namespace numcage
