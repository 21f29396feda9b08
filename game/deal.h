// The Latin square stage's attempt in progress, shared by its two ways of
// dealing rows: draw by draw from any random source, or a row at a time from
// the program's random source, whose draws can be read ahead.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stop_token>

#include "mapped_draws.h"
#include "puzzle.h"
#include "random.h"

namespace numcage::detail {

// Rows 0..N-2 are dealt; the last row is computed from them.
struct Deal {
  // Bit 8c + (v - 1): column c holds v in a row finished in this attempt.
  std::uint64_t held = 0;
  int row = 0;
  std::uint64_t attempts = 1;
  // `held` as each row r of the attempt left it.
  std::array<std::uint64_t, kMaxSize> heldAfter{};

  // The attempt is over; the next one starts from an empty block.
  void Clash() {
    held = 0;
    row = 0;
    ++attempts;
  }
  // The current row is dealt; true when it was the last one to deal.
  bool FinishRow(int n) {
    heldAfter[static_cast<std::size_t>(row)] = held;
    return ++row == n - 1;
  }

  // Writes the finished square into the N x N block of `solution`.
  void WriteSquare(int n, TIntTable& solution) const {
    std::uint64_t before = 0;
    for (int r = 0; r < n - 1; ++r) {
      const std::uint64_t added = heldAfter[static_cast<std::size_t>(r)] ^ before;
      before = heldAfter[static_cast<std::size_t>(r)];
      for (int c = 0; c < n; ++c)
        solution[r][c] = std::countr_zero(static_cast<std::uint8_t>(added >> (8 * c))) + 1;
    }
    for (int c = 0; c < n; ++c) {
      std::int32_t sum = 0;
      for (int r = 0; r < n - 1; ++r) sum += solution[r][c];
      solution[n - 1][c] = RowSums[n] - sum;
    }
  }
};

// Deals rows from `draws` (the source's draws mapped to columns 0..N-1, with
// their streams) for as long as each row clashes or completes within
// kRowAhead draws; leaves the source just after the last draw used. Returns
// true when the last row to deal is done, false when a row needs dealing
// draw by draw or `stop` was requested (looked at every few attempts).
inline constexpr std::size_t kRowAhead = 56;
bool DealRowsAhead(int n, Deal& deal, RandomSource& random, MappedDraws& draws, const std::stop_token& stop);

}  // namespace numcage::detail
