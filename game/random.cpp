#include "game/random.h"

#include <algorithm>

namespace numcage {

namespace {
constexpr int kShift = 397;  // the recurrence's middle word offset
constexpr std::uint32_t kMatrixA = 0x9908B0DFu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7FFFFFFFu;

inline std::uint32_t Twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
  const std::uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
  // A mask rather than a multiply: SSE2 has no 32-bit vector multiply.
  return far ^ (y >> 1) ^ ((0u - (y & 1u)) & kMatrixA);
}

inline std::uint32_t Temper(std::uint32_t y) {
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}
}  // namespace

void RandomSource::Seed(std::uint32_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kBlockSize; ++i) {
    const std::uint32_t prev = state_[i - 1];
    state_[i] = 1812433253u * (prev ^ (prev >> 30)) + static_cast<std::uint32_t>(i);
  }
  pos_ = end_ = 0;
  blocks_ = 0;
}

void RandomSource::TwistInto(std::uint32_t* to) {
  constexpr int kSplit = kBlockSize - kShift;
  // Three twist loops so that none has a data-dependent index, then one
  // tempering loop: the compiler vectorises all four.
  for (int i = 0; i < kSplit; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i + kShift]);
  for (int i = kSplit; i < kBlockSize - 1; ++i) state_[i] = Twist(state_[i], state_[i + 1], state_[i - kSplit]);
  state_[kBlockSize - 1] = Twist(state_[kBlockSize - 1], state_[0], state_[kShift - 1]);
  for (int i = 0; i < kBlockSize; ++i) to[i] = Temper(state_[i]);
  ++blocks_;
}

void RandomSource::Extend() {
  const std::size_t left = end_ - pos_;
  std::copy(out_.begin() + static_cast<std::ptrdiff_t>(pos_), out_.begin() + static_cast<std::ptrdiff_t>(end_), out_.begin());
  TwistInto(out_.data() + left);
  pos_ = 0;
  end_ = left + kBlockSize;
}

}  // namespace numcage
