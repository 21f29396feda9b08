// Draws of the program's random source read ahead, each already mapped to a
// random integer 0..n - 1 and held in one byte, for stages that settle many
// draws at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "random.h"

namespace numcage {

class MappedDraws {
 public:
  // After the mapped draws come kPad bytes of kNoDraw, which every vector
  // table lookup turns into 0, so that a look-ahead past the end sees no
  // draws.
  static constexpr std::size_t kPad = 32;
  static constexpr std::uint8_t kNoDraw = 0x80;

  explicit MappedDraws(std::uint32_t n) : n_(n) {}

  // The next draws of `random`, at least `count` of them (count <=
  // RandomSource::kMaxAhead), without drawing them: the caller Skips the
  // ones it uses. One object serves one stream; a Seed in between is not
  // noticed.
  std::span<const std::uint8_t> Ahead(RandomSource& random, std::size_t count);

 private:
  std::uint32_t n_;
  alignas(32) std::array<std::uint8_t, RandomSource::kBlockSize + RandomSource::kMaxAhead + kPad> bytes_;
  // Stream numbers of the first draw mapped and of the one after the last.
  std::uint64_t from_ = 0, to_ = 0;
};

namespace detail {

// True when the processor runs the AVX2 code paths of the game.
bool HasAvx2();

}  // namespace detail

}  // namespace numcage
