// The puzzle's data: per-cell tables, clues and the constant tables shared by
// generation, the check and the window.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace numcage {

// Largest board; every per-cell table has this shape and only its top-left
// N x N block (the board) is in use.
inline constexpr int kMaxSize = 6;
inline constexpr int kMinSize = 4;
// Every area index has its own colour, so a puzzle has at most this many.
inline constexpr int kMaxAreas = 15;
// The most entries the area scan can record, and so the most area indices
// of a partition: every area could open and close on its own cell, plus the
// empty entry the last close appends.
inline constexpr int kMaxScanEntries = kMaxSize * kMaxSize + 1;

template <class T>
using Table = std::array<std::array<T, kMaxSize>, kMaxSize>;
using IntTable = Table<std::int32_t>;

// 32-bit colour: red in the lowest byte, then green, then blue.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr std::uint8_t Red(TColor c) { return std::uint8_t(c); }
constexpr std::uint8_t Green(TColor c) { return std::uint8_t(c >> 8); }
constexpr std::uint8_t Blue(TColor c) { return std::uint8_t(c >> 16); }

// One area's clue: the target Value its numbers give under Operation,
// one of '+', 'x', '-', '/'.
struct TResult {
  char Operation = '+';
  std::int32_t Value = 0;
  friend bool operator==(const TResult&, const TResult&) = default;
};
// Element k is the clue of area index k.
using TResults = std::vector<TResult>;

// Recorded cell count of each area index, as the area partition leaves it.
using AreaCounts = std::vector<std::int32_t>;

// A whole puzzle as the generation stages leave it. The tables hold the
// puzzle in their N x N block and 0 elsewhere; `counts` are the areas'
// recorded cell counts.
struct MadePuzzle {
  int size = 0;
  IntTable solution{}, areas{};
  TResults results;
  AreaCounts counts;
};

// Drawn from by index: 0..1 for areas other than pairs, 0..5 for pairs, so
// that a pair gets '-' and '/' twice as often as '+' and 'x'.
inline constexpr std::array<char, 6> Operations = {'+', 'x', '-', '/', '-', '/'};

// 1 + 2 + ... + N, indexed by N; entries below kMinSize are unused.
inline constexpr std::array<std::int32_t, kMaxSize + 1> RowSums = {0, 0, 0, 0, 10, 15, 21};

// Area index k is always shown in colour k; none of them is black, which
// marks the highlighted cell.
inline constexpr std::array<TColor, kMaxAreas> AreaColours = {
    Rgb(250, 235, 215),  // antique white
    Rgb(240, 255, 240),  // honeydew
    Rgb(152, 251, 152),  // pale green
    Rgb(173, 255, 47),   // green yellow
    Rgb(240, 230, 140),  // khaki
    Rgb(255, 215, 0),    // gold
    Rgb(255, 255, 0),    // yellow
    Rgb(255, 127, 80),   // coral
    Rgb(255, 192, 203),  // pink
    Rgb(216, 191, 216),  // thistle
    Rgb(230, 230, 250),  // lavender
    Rgb(175, 238, 238),  // pale turquoise
    Rgb(176, 224, 230),  // powder blue
    Rgb(135, 206, 250),  // light sky blue
    Rgb(220, 220, 220),  // gainsboro
};

// Area size limit of the partition: the cell count from which an open area
// stops taking cells during the scan.
constexpr std::int32_t AreaSizeLimit(int n) { return n == 6 ? 3 : 2; }

// How many attempts a generation stage may run between two looks at a stop
// request: it bounds how late a stop is seen, a few microseconds at most.
inline constexpr std::uint64_t kAttemptsBetweenStopChecks = 256;

constexpr bool IsValidSize(int n) { return n >= kMinSize && n <= kMaxSize; }

}  // namespace numcage
