// The Latin square stage as its rules read: rows dealt number by number,
// the first clash throws the attempt away, the last row is computed.
#pragma once

#include <cstdint>
#include "game/stop_token.h"

#include "game/puzzle.h"
#include "game/random.h"

namespace numcage {

// The last row of a square whose rows 0 to N - 2 each hold 1 to N once, with
// no number twice in a column: every column lacks exactly one number, the
// one its sum falls short by.
inline void FillLastRow(int n, IntTable& solution) {
  for (int c = 0; c < n; ++c) {
    std::int32_t sum = 0;
    for (int r = 0; r < n - 1; ++r) sum += solution[r][c];
    solution[n - 1][c] = RowSums[n] - sum;
  }
}

// Fills the N x N block of `solution` with a random Latin square over 1..N,
// in place; cells outside the block are not touched. Serves any source of
// draws. Returns the number of attempts it took, or 0 when `stop` was
// requested first, with the block of no use.
template <RandomDraws R>
std::uint64_t MakeSolution(int n, IntTable& solution, R& random, const StopToken& stop = {}) {
  const auto un = static_cast<std::uint32_t>(n);
  for (std::uint64_t attempts = 1;; ++attempts) {
    if (attempts % kAttemptsBetweenStopChecks == 0 && stop.stop_requested()) return 0;
    bool success = true;
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) solution[r][c] = 0;
    // Rows 0 to N - 2, each number 1 to N in turn: a free column of the row
    // is drawn, and the number goes there unless the column holds it.
    for (int i = 0; i < n - 1 && success; ++i)
      for (int v = 1; v <= n && success; ++v) {
        int c;
        do c = static_cast<int>(random.Below(un));
        while (solution[i][c] != 0);
        for (int row = 0; row < n; ++row)
          if (solution[row][c] == v) success = false;
        if (success) solution[i][c] = v;
      }
    if (!success) continue;
    FillLastRow(n, solution);
    return attempts;
  }
}

}  // namespace numcage
