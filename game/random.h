// The program's one random source: the 32-bit Mersenne Twister MT19937 with
// its standard initialisation from a 32-bit seed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace numcage {

class RandomSource {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  explicit RandomSource(std::uint32_t seed = kDefaultSeed) { Seed(seed); }

  // Restarts the stream; the outputs that follow are exactly those of
  // std::mt19937 constructed with the same seed.
  void Seed(std::uint32_t seed);

  std::uint32_t Next() {
    if (pos_ == kStateSize) Refill();
    return out_[pos_++];
  }

  // A random integer 0..n - 1: the upper 32 bits of the 64-bit product of the
  // next output and n. n must be at least 1.
  std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>((std::uint64_t{Next()} * n) >> 32);
  }

  // Outputs per block: the state is twisted this many at a time.
  static constexpr int kBlockSize = 624;

  // The outputs that the next draws will return, up to the end of the current
  // block; never empty. For stages that read many draws ahead.
  std::span<const std::uint32_t> Pending() {
    if (pos_ == kStateSize) Refill();
    return {out_.data() + pos_, static_cast<std::size_t>(kStateSize - pos_)};
  }
  // Counts the first `count` outputs of Pending() as drawn.
  void Skip(std::size_t count) { pos_ += static_cast<int>(count); }

  // How many outputs have been drawn since the last Seed.
  std::uint64_t Drawn() const { return refills_ * kStateSize - kStateSize + static_cast<std::uint64_t>(pos_); }

 private:
  static constexpr int kStateSize = kBlockSize;

  // Twists the whole state at once and tempers all 624 outputs into out_, so
  // that a draw is a load and an increment.
  void Refill();

  std::array<std::uint32_t, kStateSize> state_{};
  std::array<std::uint32_t, kStateSize> out_{};
  int pos_ = kStateSize;
  std::uint64_t refills_ = 0;
};

}  // namespace numcage
