// The puzzle the next New will make, made ahead while the player plays: by a
// worker thread on the desktop, by a Web Worker in the page.
#pragma once

#include "game/puzzle.h"
#include "game/random.h"

namespace numcage {

class AheadMaker {
 public:
  virtual ~AheadMaker() = default;
  // Asked after every New and every change of what the next New makes: the
  // puzzle of `size` (with `oneSolution`, the first with one solution only)
  // from the state `source`.
  virtual void Prepare(int size, bool oneSolution, const RandomSource& source) = 0;
  // New's puzzle of `size` and `oneSolution` from `source`: when it is the
  // one made ahead (a maker may wait for it), moves it into `puzzle`, sets
  // `source` to the state after it and returns true; otherwise returns false
  // and changes nothing, and New makes the puzzle itself.
  virtual bool Take(int size, bool oneSolution, RandomSource& source, MadePuzzle& puzzle) = 0;
};

}  // namespace numcage
