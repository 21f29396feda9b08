// The next puzzle, made on a worker thread while the player looks at the
// current one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "game/puzzle.h"
#include "game/random.h"

namespace numcage {

// One worker thread that makes the puzzle a New at a given size, with or
// without "one solution only", would make from a given state of the random
// source, and keeps it, with the source's state after it, until it is taken
// or another puzzle is asked for. It holds
// at most one puzzle, made or in the making. All members may be called from
// one other thread; the worker touches nothing but its own copies.
class PuzzleAhead {
 public:
  PuzzleAhead();
  // Stops the work under way and joins the worker.
  ~PuzzleAhead();
  PuzzleAhead(const PuzzleAhead&) = delete;
  PuzzleAhead& operator=(const PuzzleAhead&) = delete;

  // Starts making the puzzle of `size` (with `oneSolution`, the first that
  // has exactly one solution) from a copy of `source`. Work on any other
  // puzzle stops at its next look at the stop request, every
  // kAttemptsBetweenStopChecks attempts at most; asking again for the puzzle
  // already made or in the making changes nothing.
  void Prepare(int size, const RandomSource& source, bool oneSolution = false);

  // The puzzle of `size` and `oneSolution` from the state `source` is in:
  // when that is the one made or in the making, waits for it if need be,
  // moves it into `puzzle`, sets `source` to the state after it and returns
  // true. Otherwise returns false and changes nothing.
  bool Take(int size, RandomSource& source, MadePuzzle& puzzle, bool oneSolution = false);

  // Drops the puzzle asked for, made or in the making, and returns once the
  // worker has stopped working on it.
  void Stop();
  // Whether the worker is making a puzzle now.
  bool Busy() const;

 private:
  struct Job {
    int size = 0;
    bool oneSolution = false;
    RandomSource from;
    std::uint64_t serial = 0;  // tells apart two jobs asked for one after the other
  };
  struct Made {
    Job job;
    MadePuzzle puzzle;
    RandomSource after;
  };

  bool IsJob(const Job& job, int size, bool oneSolution, const RandomSource& source) const {
    return job.size == size && job.oneSolution == oneSolution && job.from == source;
  }
  void Work();

  mutable std::mutex mutex_;
  // A plain condition variable and a flag, not a wait on the thread's stop
  // token: under Wine that wait now and then missed the stop, and the
  // destructor's join never returned.
  std::condition_variable changed_;
  bool quit_ = false;
  // What the worker is asked to make, set until it is done or replaced.
  std::optional<Job> job_;
  // Whether the worker is busy with job_ (and not just about to start it).
  bool making_ = false;
  std::optional<Made> made_;
  std::uint64_t jobs_ = 0;
  // Stops the job under way when another replaces it.
  std::stop_source jobStop_;
  // Last, so that it stops and joins before the rest goes.
  std::jthread worker_;
};

// The New command's puzzle of `size`, with or without "one solution only",
// from `source`: the one `ahead` made when it is that one, else made now by
// MakeNewPuzzle; the same puzzle, and the same state of `source` after it,
// either way.
MadePuzzle NewPuzzle(int size, RandomSource& source, PuzzleAhead& ahead, bool oneSolution = false);

}  // namespace numcage
