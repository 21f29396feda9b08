/*
 * Makes one puzzle ahead on a worker thread and hands it over only to a request with the same
 * size, option and source state. Prepare posts a job, Work makes it with the mutex released and
 * stores the result, and Take waits for a matching job or declines, whereupon NewPuzzle makes the
 * puzzle itself.
 */
#include "game/puzzle_ahead.h"

#include "game/generator.h"

namespace numcage {

PuzzleAhead::PuzzleAhead() : worker_([this] { Work(); }) {}

PuzzleAhead::~PuzzleAhead() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
    jobStop_.request_stop();
    job_.reset();
  }
  changed_.notify_all();
  // worker_ joins when it goes, first of all.
}

void PuzzleAhead::Prepare(int size, const RandomSource& source, bool oneSolution) {
  std::lock_guard lock(mutex_);
  if ((made_ && IsJob(made_->job, size, oneSolution, source)) || (job_ && IsJob(*job_, size, oneSolution, source)))
    return;
  made_.reset();
  jobStop_.request_stop();
  // A stop request cannot be taken back, so the new job needs a fresh source.
  jobStop_ = std::stop_source();
  // The serial keeps Work from clearing a newer job: when job 1 ends after job 2 was posted, 2 !=
  // 1 and job 2 stays.
  job_ = Job{size, oneSolution, source, ++jobs_};
  changed_.notify_all();
}

bool PuzzleAhead::Take(int size, RandomSource& source, MadePuzzle& puzzle, bool oneSolution) {
  std::unique_lock lock(mutex_);
  if (job_ && IsJob(*job_, size, oneSolution, source))
    changed_.wait(lock, [&] { return !job_ || !IsJob(*job_, size, oneSolution, source); });
  if (!made_ || !IsJob(made_->job, size, oneSolution, source)) return false;
  puzzle = std::move(made_->puzzle);
  source = made_->after;
  made_.reset();
  return true;
}

void PuzzleAhead::Stop() {
  std::unique_lock lock(mutex_);
  jobStop_.request_stop();
  job_.reset();
  made_.reset();
  changed_.wait(lock, [&] { return !making_; });
}

bool PuzzleAhead::Busy() const {
  std::lock_guard lock(mutex_);
  return making_;
}

void PuzzleAhead::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return quit_ || (job_ && !making_); });
    if (quit_) return;
    const Job job = *job_;
    const std::stop_token jobStop = jobStop_.get_token();
    making_ = true;
    lock.unlock();

    // Generation advances the copy in after; job.from stays unchanged to identify the request.
    Made made{job, MadePuzzle{}, job.from};
    const bool done = MakeNewPuzzle(job.size, job.oneSolution, made.puzzle, made.after, jobStop).made();

    lock.lock();
    making_ = false;
    // A stop that arrives once the puzzle is finished, but before the lock is retaken, still
    // discards it.
    if (done && !jobStop.stop_requested()) made_ = std::move(made);
    // The job is over, made or stopped; a new one may stand in its place.
    if (job_ && job_->serial == job.serial) job_.reset();
    changed_.notify_all();
  }
}

MadePuzzle NewPuzzle(int size, RandomSource& source, PuzzleAhead& ahead, bool oneSolution) {
  MadePuzzle made;
  if (ahead.Take(size, source, made, oneSolution)) return made;
  MakeNewPuzzle(size, oneSolution, made, source);
  return made;
}

}  // namespace numcage
