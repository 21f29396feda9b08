// Puzzles pinned to seeds: any change of the random stream or of the order
// in which the stages draw changes them. Boards as FormatBoard writes them,
// clues as puzzle-dump does.
#pragma once

#include <cstdint>

namespace numcage::testing {

struct GoldenPuzzle {
  int n;
  std::uint32_t seed;
  const char* solution;
  const char* areas;
  const char* counts;
  const char* clues;
};

inline constexpr GoldenPuzzle kGoldenPuzzles[] = {
    {4, 20261222u, "1 4 2 3 / 2 3 1 4 / 4 1 3 2 / 3 2 4 1", "0 1 2 3 / 0 1 2 3 / 4 5 6 7 / 4 5 6 7",
     "2 2 2 2 2 2 2 2 0", "1- 7+ 2x 7+ 1- 3+ 12x 1- 0+"},
    {5, 20261222u, "1 2 3 4 5 / 2 5 4 1 3 / 5 1 2 3 4 / 3 4 1 5 2 / 4 3 5 2 1",
     "0 0 1 2 3 / 4 5 1 2 3 / 4 5 6 7 8 / 9 10 6 7 8 / 9 10 11 11 8", "2 2 2 2 2 2 2 2 3 2 2 2 1 0",
     "3+ 1- 4/ 8+ 3- 5/ 1- 8+ 7+ 1- 7+ 10x 0x 0+"},
    {6, 20261222u, "4 5 1 3 6 2 / 1 6 3 2 4 5 / 2 1 5 6 3 4 / 6 4 2 1 5 3 / 5 3 6 4 2 1 / 3 2 4 5 1 6",
     "0 0 1 1 1 1 / 2 2 3 3 4 5 / 6 6 6 6 4 5 / 7 7 7 7 8 9 / 10 10 10 10 8 9 / 11 11 11 11 12 12",
     "2 4 2 2 2 2 4 4 2 2 4 4 2",
     "1- 36x 5- 6x 7+ 9+ 14+ 48x 3- 2- 360x 120x 6x"},
};

}  // namespace numcage::testing
