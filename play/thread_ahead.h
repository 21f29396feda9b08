// The desktop's puzzle made ahead: a worker thread; New waits inside Take
// for a puzzle still in the making.
#pragma once

#include "game/puzzle_ahead.h"
#include "play/ahead.h"

namespace numcage {

class ThreadAhead final : public AheadMaker {
 public:
  void Prepare(int size, bool oneSolution, const RandomSource& source) override {
    worker.Prepare(size, source, oneSolution);
  }
  bool Take(int size, bool oneSolution, RandomSource& source, MadePuzzle& puzzle) override {
    return worker.Take(size, source, puzzle, oneSolution);
  }

  PuzzleAhead worker;
};

}  // namespace numcage
