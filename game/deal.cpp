#include "deal.h"

#include "vector_unit.h"

namespace numcage::detail {

namespace {

// The OR of the first n words, as a tree: it lies on the path from one row to
// the next.
template <int n>
[[gnu::always_inline]] inline std::uint64_t Any(const std::array<std::uint64_t, kMaxSize>& w) {
  const std::uint64_t four = (w[0] | w[1]) | (w[2] | w[3]);
  if constexpr (n == 4) return four;
  if constexpr (n == 5) return four | w[4];
  return four | (w[4] | w[5]);
}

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

}  // namespace

bool DealRowsAhead(int n, Deal& deal, RandomSource& random, MappedDraws& draws, const std::stop_token& stop) {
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

}  // namespace numcage::detail
