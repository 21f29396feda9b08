// Draws of the program's random source read ahead, each already mapped to a
// random integer 0..n - 1 and held in one byte, for stages that settle many
// draws at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "game/random.h"

namespace numcage::fast {

// How many draws the Latin square stage reads ahead for a row, mapped, as
// bit streams. It only tunes speed: a row that takes more draws is dealt
// draw by draw, with the same draws. At most 56, the bits that one read of a
// stream holds whatever its offset.
inline constexpr std::size_t kRowAhead = 56;

class MappedDraws {
 public:
  // What Ahead() prepares: the mapped draws as bytes, or as bytes and as bit
  // streams too.
  enum Mapping { kBytes, kBytesAndStreams };

  // After the mapped draws come kPad bytes of kNoDraw, a value no draw has,
  // so that the streams have no bits past the end; the stream words read
  // whole 32-byte groups.
  static constexpr std::size_t kPad = 32;
  static constexpr std::uint8_t kNoDraw = 0x80;

  // With kBytesAndStreams, streams() serves too; n must then be at most
  // kMaxStreams.
  explicit MappedDraws(std::uint32_t n, Mapping mapping = kBytes) : n_(n), withStreams_(mapping == kBytesAndStreams) {}

  // The next draws of `random`, at least `count` of them (count <=
  // RandomSource::kMaxAhead), without drawing them: the caller Skips the
  // ones it uses. One object serves one stream; a Seed in between is not
  // noticed.
  std::span<const std::uint8_t> Ahead(RandomSource& random, std::size_t count);

  // The mapped draws as bit streams, one for each value < n <= kMaxStreams:
  // bit i of Read(value, at) is set when draw `at` + i of the last Ahead()
  // span is `value`; at least kRowAhead bits are valid, and bits past the
  // mapped draws are 0. A plain view, so that a hot loop keeps it in registers.
  class Streams {
   public:
    std::uint64_t Read(std::uint32_t value, std::size_t at) const {
      const std::size_t bit = offset_ + at;
      std::uint64_t word;
      std::memcpy(&word, bits_ + value * kStreamBytes + bit / 8, sizeof word);
      return word >> (bit % 8);
    }

   private:
    friend class MappedDraws;
    Streams(const std::uint8_t* bits, std::size_t offset) : bits_(bits), offset_(offset) {}
    const std::uint8_t* bits_;
    std::size_t offset_;
  };
  Streams streams() const { return {streams_[0].data(), offset_}; }
  static constexpr std::uint32_t kMaxStreams = 6;

 private:
  static constexpr std::size_t kMapped = RandomSource::kBlockSize + RandomSource::kMaxAhead;
  // Each stream is 32-bit words, then zeros for a 64-bit read from the last
  // draw.
  static constexpr std::size_t kStreamBytes = (kMapped + kPad) / 8 + 8;

  std::uint32_t n_;
  bool withStreams_;
  alignas(32) std::array<std::uint8_t, kMapped + kPad> bytes_;
  alignas(32) std::array<std::array<std::uint8_t, kStreamBytes>, kMaxStreams> streams_;
  // Stream numbers of the first draw mapped and of the one after the last.
  std::uint64_t from_ = 0, to_ = 0;
  // Where the last Ahead() span starts in bytes_.
  std::size_t offset_ = 0;
};

}  // namespace numcage::fast
