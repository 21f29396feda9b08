#include "game/random.h"

#include <gtest/gtest.h>

#include <random>
#include <span>

namespace numcage {
namespace {

TEST(RandomSource, GivesTheStandardMt19937StreamForAnySeed) {
  for (std::uint32_t seed : {0u, 1u, 5489u, 123456789u, 0xFFFFFFFFu}) {
    RandomSource source(seed);
    std::mt19937 reference(seed);
    // Several refills, so that every branch of the twist is covered.
    for (int i = 0; i < 624 * 4 + 17; ++i) ASSERT_EQ(source.Next(), reference()) << "seed " << seed << " output " << i;
  }
}

TEST(RandomSource, ReseedingRestartsTheStream) {
  RandomSource source(7);
  const std::uint32_t first = source.Next();
  for (int i = 0; i < 1000; ++i) source.Next();
  source.Seed(7);
  EXPECT_EQ(source.Next(), first);
}

TEST(RandomSource, BelowTakesTheUpperHalfOfTheProduct) {
  RandomSource source(2024), copy(2024);
  for (std::uint32_t n : {1u, 2u, 3u, 6u, 1000u, 0xFFFFFFFFu}) {
    for (int i = 0; i < 200; ++i) {
      const std::uint64_t x = copy.Next();
      const std::uint32_t value = source.Below(n);
      ASSERT_EQ(value, static_cast<std::uint32_t>((x * n) >> 32));
      ASSERT_LT(value, n);
    }
  }
}

TEST(RandomSource, CountsItsDraws) {
  RandomSource source(1);
  EXPECT_EQ(source.Drawn(), 0u);
  for (int i = 0; i < 1500; ++i) source.Below(6);
  EXPECT_EQ(source.Drawn(), 1500u);
  source.Seed(2);
  EXPECT_EQ(source.Drawn(), 0u);
}

TEST(RandomSource, ReadingAheadKeepsTheStream) {
  // Reads ahead across block ends in steps that do not divide a block, and
  // mixes in plain draws: every output still comes in the standard order.
  RandomSource source(99);
  std::mt19937 reference(99);
  std::uint64_t drawn = 0;
  for (int round = 0; round < 400; ++round) {
    const std::size_t want = 1 + static_cast<std::size_t>(round * 37) % RandomSource::kMaxAhead;
    const std::span<const std::uint32_t> ahead = source.Ahead(want);
    ASSERT_GE(ahead.size(), want);
    const std::size_t used = want / 2 + 1;
    for (std::size_t i = 0; i < used; ++i) ASSERT_EQ(ahead[i], reference()) << "round " << round;
    source.Skip(used);
    ASSERT_EQ(source.Next(), reference()) << "round " << round;
    drawn += used + 1;
    ASSERT_EQ(source.Drawn(), drawn);
  }
}

}  // namespace
}  // namespace numcage
