#include "game/fast/fast_solution.h"

#include <array>
#include <bit>
#include <cstddef>

#include "game/fast/mapped_draws.h"
#include "game/fast/vector_unit.h"
#include "game/solution.h"

namespace numcage::fast {

namespace {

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
  void WriteSquare(int n, IntTable& solution) const {
    std::uint64_t before = 0;
    for (int r = 0; r < n - 1; ++r) {
      const std::uint64_t added = heldAfter[static_cast<std::size_t>(r)] ^ before;
      before = heldAfter[static_cast<std::size_t>(r)];
      for (int c = 0; c < n; ++c)
        solution[r][c] = std::countr_zero(static_cast<std::uint8_t>(added >> (8 * c))) + 1;
    }
    FillLastRow(n, solution);
  }
};

// Deals the current row of `deal` draw by draw: each number 1..N in turn goes
// into a free column drawn uniformly, and the first number whose column
// already holds it ends the attempt. Returns true when the last row to deal
// is done. For the rows that take more than kRowAhead draws.
bool DealRowByDraws(int n, Deal& deal, RandomSource& random) {
  // The only data-dependent branches are the clash and the end of the row:
  //   rowFree bit c: column c of the row is still empty;
  //   number: the next number to place, less one.
  const auto un = static_cast<std::uint32_t>(n);
  std::uint32_t rowFree = (1u << n) - 1u, number = 0;
  std::uint64_t held = deal.held;
  for (;;) {
    const auto c = random.Below(un);
    const std::uint32_t isFree = (rowFree >> c) & 1u;
    const std::uint32_t bit = 8 * c + number;
    if (isFree & static_cast<std::uint32_t>(held >> bit)) {
      deal.Clash();
      return false;
    }
    held |= std::uint64_t{isFree} << bit;
    // Clearing the bit of a taken column changes nothing, so this needs no
    // test of its own.
    rowFree &= ~(1u << c);
    number += isFree;
    if (rowFree == 0) {
      deal.held = held;
      return deal.FinishRow(n);
    }
  }
}


// The OR of the first n words, as a tree: it lies on the path from one row to
// the next.
template <int n>
[[gnu::always_inline]] inline std::uint64_t Any(const std::array<std::uint64_t, kMaxSize>& w) {
  const std::uint64_t four = (w[0] | w[1]) | (w[2] | w[3]);
  if constexpr (n == 4) return four;
  if constexpr (n == 5) return four | w[4];
  return four | (w[4] | w[5]);
}

// A worked example of one row step, N = 4, with the draws from `at` on
// reading 2 2 0 3 0 1. The streams of the four columns (bit i: draw i hit
// that column) and the first hit of each, as a bit:
//   column 0: 010100, first 000100      column 2: 000011, first 000001
//   column 1: 100000, first 100000      column 3: 001000, first 001000
// filling = 101101: all four columns are hit, the last by draw 5. A
// column's number is one more than the columns first hit before it, the set
// bits of filling below its own: column 2 gets 1, column 0 gets 2, column 3
// gets 3, column 1 gets 4, and numberBit is 8 * column + number - 1. Draw by
// draw the same row reads: 2 takes column 2 for 1; 2 again is taken and
// drawn again; 0 takes column 0 for 2; 3 takes column 3 for 3; 0 is taken;
// 1 takes column 1 for 4. The row uses 64 - countl_zero(filling) = 6 draws.
// Had a row above put 3 into column 3 already, held would have bit 8 * 3 + 2
// set: the clash is at column 3's first hit, draw 3, and the attempt ends
// after 4 draws, where the draw-by-draw reading meets it too.
//
// Deals rows from `draws` starting at draw `pos` of its span. For each column
// k, the lowest set bit of the stream of k from the row's first draw marks
// the draw that first hits column k: that draw fills it, with one more than
// the number of columns filled before. So a row takes a few bit operations
// per column however many draws it spans. Stops when a row neither clashes
// nor completes within the draws mapped; returns true when the last row is
// dealt.
template <int n>
[[gnu::always_inline]] inline bool DealRowsBody(Deal& deal, const MappedDraws& draws, std::size_t& pos) {
  // Copies rather than the caller's objects: stores through the references
  // might alias, and the compiler would go through memory on every row.
  const MappedDraws::Streams streams = draws.streams();
  Deal local = deal;
  std::size_t at = pos;
  bool done = false;
  for (;;) {
    // first[k]: the draw that first hits column k, as a bit; filling: all
    // of them. A column never hit within the draws mapped has first 0.
    std::array<std::uint64_t, kMaxSize> first{};
    for (int k = 0; k < n; ++k) {
      const std::uint64_t hits = streams.Read(static_cast<std::uint32_t>(k), at);
      first[static_cast<std::size_t>(k)] = hits & (0 - hits);
    }
    const std::uint64_t filling = Any<n>(first);
    // numberBit[k]: where held records the number that goes into column k,
    // less one for the columns filled before it. A column not hit would be
    // filled after all the others, so the numbers of the rest stand.
    std::array<int, kMaxSize> numberBit{};
    for (int k = 0; k < n; ++k)
      numberBit[static_cast<std::size_t>(k)] =
          8 * k + std::popcount(filling & (first[static_cast<std::size_t>(k)] - 1));
    // The first row of an attempt has nothing to clash with.
    if (local.row > 0) {
      std::array<std::uint64_t, kMaxSize> clashing{};
      for (int k = 0; k < n; ++k)
        clashing[static_cast<std::size_t>(k)] =
            (local.held >> numberBit[static_cast<std::size_t>(k)]) & 1u ? first[static_cast<std::size_t>(k)] : 0;
      const std::uint64_t clashes = Any<n>(clashing);
      if (clashes) {
        at += static_cast<std::size_t>(std::countr_zero(clashes)) + 1;
        local.Clash();
        continue;
      }
    }
    if (std::popcount(filling) != n) break;
    at += static_cast<std::size_t>(64 - std::countl_zero(filling));
    for (int k = 0; k < n; ++k) local.held |= std::uint64_t{1} << numberBit[static_cast<std::size_t>(k)];
    if (local.FinishRow(n)) {
      done = true;
      break;
    }
  }
  pos = at;
  deal = local;
  return done;
}

#if NUMCAGE_HAS_AVX2_PATHS
template <int n>
NUMCAGE_AVX2 bool DealRowsAvx2(Deal& deal, const MappedDraws& draws, std::size_t& pos) {
  return DealRowsBody<n>(deal, draws, pos);
}
#endif

// One copy for each size, so that the loops over the columns unroll.
bool DealRows(int n, Deal& deal, const MappedDraws& draws, std::size_t& pos) {
#if NUMCAGE_HAS_AVX2_PATHS
  if (HasAvx2()) {
    switch (n) {
      case 4: return DealRowsAvx2<4>(deal, draws, pos);
      case 5: return DealRowsAvx2<5>(deal, draws, pos);
      default: return DealRowsAvx2<6>(deal, draws, pos);
    }
  }
#endif
  switch (n) {
    case 4: return DealRowsBody<4>(deal, draws, pos);
    case 5: return DealRowsBody<5>(deal, draws, pos);
    default: return DealRowsBody<6>(deal, draws, pos);
  }
}

// Deals rows from `draws` (the source's draws mapped to columns 0..N-1, with
// their streams) for as long as each row clashes or completes within
// kRowAhead draws; leaves the source just after the last draw used. Returns
// true when the last row to deal is done, false when a row needs dealing
// draw by draw or `stop` was requested.
bool DealRowsAhead(int n, Deal& deal, RandomSource& random, MappedDraws& draws, const StopToken& stop) {
  for (;;) {
    if (stop.stop_requested()) return false;
    const std::size_t mapped = draws.Ahead(random, kRowAhead).size();
    std::size_t pos = 0;
    const bool done = DealRows(n, deal, draws, pos);
    random.Skip(pos);
    if (done) return true;
    // A row that needs more than kRowAhead draws is dealt draw by draw; one
    // that only ran into the end of the draws mapped so far is dealt again
    // from further ahead.
    if (pos + kRowAhead <= mapped) return false;
  }
}

}  // namespace

std::uint64_t MakeSolutionFast(int n, IntTable& solution, RandomSource& random, const StopToken& stop) {
  // About 238,000 attempts and 7 million draws at N = 6: rows are dealt
  // many draws at a time, and a row that takes longer than the look-ahead
  // draw by draw.
  Deal deal;
  MappedDraws draws(static_cast<std::uint32_t>(n), MappedDraws::kBytesAndStreams);
  while (!DealRowsAhead(n, deal, random, draws, stop) && !DealRowByDraws(n, deal, random))
    if (stop.stop_requested()) return 0;
  deal.WriteSquare(n, solution);
  return deal.attempts;
}

}  // namespace numcage::fast
