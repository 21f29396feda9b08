#include "game/fast/mapped_draws.h"

#include <gtest/gtest.h>

#include "tests/code_paths.h"

namespace numcage::fast {
namespace {

class MappedDrawsTest : public numcage::testing::OnEachCodePath {};
NUMCAGE_ON_CODE_PATHS(MappedDrawsTest);

// Every byte is the draw Below(n) would give, every stream bit says whether
// that draw is its value, and past the draws mapped there is nothing, for
// look-aheads that cross block ends.
TEST_P(MappedDrawsTest, GivesTheDrawsBelowAsBytesAndStreams) {
  for (std::uint32_t n : {3u, 6u}) {
    RandomSource source(7), plain(7);
    MappedDraws mapped(n, MappedDraws::kBytesAndStreams);
    for (int round = 0; round < 60; ++round) {
      const std::span<const std::uint8_t> ahead = mapped.Ahead(source, kRowAhead);
      ASSERT_GE(ahead.size(), kRowAhead);
      const MappedDraws::Streams streams = mapped.streams();
      RandomSource copy = plain;
      for (std::size_t i = 0; i < ahead.size(); ++i) ASSERT_EQ(ahead[i], copy.Below(n)) << "draw " << i;
      for (std::size_t at : {std::size_t{0}, std::size_t{3}, ahead.size() - 40, ahead.size() - 1}) {
        for (std::uint32_t v = 0; v < n; ++v) {
          const std::uint64_t bits = streams.Read(v, at);
          for (std::size_t i = 0; i < kRowAhead; ++i) {
            const bool expected = at + i < ahead.size() && ahead[at + i] == v;
            ASSERT_EQ((bits >> i) & 1u, expected ? 1u : 0u) << "n " << n << " value " << v << " at " << at << "+" << i;
          }
        }
      }
      // Use most of what was read, so that the next look-ahead crosses into
      // a new block every few rounds.
      const std::size_t used = ahead.size() > 200 ? ahead.size() - 20 : ahead.size() / 2;
      source.Skip(used);
      for (std::size_t i = 0; i < used; ++i) plain.Next();
    }
  }
}

}  // namespace
}  // namespace numcage::fast
