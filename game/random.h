// The program's one random source: the 32-bit Mersenne Twister MT19937 with
// its standard initialisation from a 32-bit seed.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

namespace numcage {

// What a generation stage asks of its source of draws:
//   std::uint32_t Below(std::uint32_t n)   // a random integer 0..n - 1
// The program's RandomSource is one; tests script their own.
template <class R>
concept RandomDraws = requires(R& r, std::uint32_t n) {
  { r.Below(n) } -> std::convertible_to<std::uint32_t>;
};

class RandomSource {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;
  // Outputs per block: the state is twisted this many at a time.
  static constexpr int kBlockSize = 624;
  // The most outputs that Ahead() can be asked for.
  static constexpr std::size_t kMaxAhead = 128;

  explicit RandomSource(std::uint32_t seed = kDefaultSeed) { Seed(seed); }

  // Restarts the stream; the outputs that follow are exactly those of
  // std::mt19937 constructed with the same seed.
  void Seed(std::uint32_t seed);

  std::uint32_t Next() {
    if (pos_ == end_) Extend();
    return out_[pos_++];
  }

  // A random integer 0..n - 1: the upper 32 bits of the 64-bit product of the
  // next output and n. n must be at least 1.
  std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>((std::uint64_t{Next()} * n) >> 32);
  }

  // The outputs that the next draws will return, in order: at least `count`
  // of them (count <= kMaxAhead) and as many more as are ready. For stages
  // that read their draws ahead; Skip then counts those used as drawn.
  std::span<const std::uint32_t> Ahead(std::size_t count) {
    if (end_ - pos_ < count) Extend();
    return {out_.data() + pos_, end_ - pos_};
  }
  void Skip(std::size_t count) { pos_ += count; }

  // How many outputs have been drawn since the last Seed.
  std::uint64_t Drawn() const { return blocks_ * kBlockSize - (end_ - pos_); }

  // Equal sources give the same draws from here on. A copy is equal to its
  // original; two sources that reached one state by different ways may
  // compare unequal.
  friend bool operator==(const RandomSource&, const RandomSource&) = default;

 private:
  // Twists the whole state at once and tempers its 624 outputs into `to`,
  // so that a draw is a load and an increment.
  void TwistInto(std::uint32_t* to);
  // Moves the outputs not yet drawn to the front and the next block after
  // them.
  void Extend();

  std::array<std::uint32_t, kBlockSize> state_{};
  std::array<std::uint32_t, kBlockSize + kMaxAhead> out_{};
  std::size_t pos_ = 0, end_ = 0;
  std::uint64_t blocks_ = 0;
};

}  // namespace numcage
