// The next puzzle made ahead in the page's Web Worker, a second instance of
// this same program: the job it is given (a size, whether the puzzle must
// have one solution only, and the random source's state, as the desktop's
// worker thread takes them), and the puzzle it gives
// back with the source's state after it. Both instances are one build, so
// the source's state travels as its bytes.
#pragma once

#include <optional>
#include <string>

#include "game/puzzle.h"
#include "game/random.h"

namespace numcage::web {

struct AheadPuzzle {
  bool oneSolution = false;
  RandomSource from, after;
  MadePuzzle puzzle;
};

// The job of making the puzzle of `size` from `source`, with
// `oneSolution` the first that has exactly one solution.
std::string AheadJob(int size, const RandomSource& source, bool oneSolution = false);

// Makes the puzzle of `job` (in the worker): the puzzle, the option it was
// made with and the states before and after it, as ReadAhead reads them; empty for a job it cannot
// read.
std::string MakeAhead(const std::string& job);

// A worker's answer, or nothing when it is no answer of MakeAhead's.
std::optional<AheadPuzzle> ReadAhead(const std::string& answer);

}  // namespace numcage::web
