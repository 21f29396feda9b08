// The worker that makes the next puzzle ahead: what it hands over is what a
// synchronous New would have made, and it drops, restarts and stops on
// request.
#include <gtest/gtest.h>

#include "game/generator.h"
#include "game/puzzle_ahead.h"
#include "game/random.h"
#include "tests/seeds.h"

namespace numcage {
namespace {

using testing::kSlowSixSeed;

MadePuzzle MadeNow(int n, RandomSource& random, bool oneSolution = false) {
  MadePuzzle p;
  MakeNewPuzzle(n, oneSolution, p, random);
  return p;
}

void ExpectSame(const MadePuzzle& a, const MadePuzzle& b) {
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.solution, b.solution);
  EXPECT_EQ(a.areas, b.areas);
  EXPECT_EQ(a.results, b.results);
  EXPECT_EQ(a.counts, b.counts);
}

TEST(PuzzleAhead, HandsOverWhatASynchronousNewWouldMake) {
  PuzzleAhead ahead;
  RandomSource live(77), twin(77);
  for (int n : {5, 4, 6, 6, 5, 4}) {
    SCOPED_TRACE(n);
    ahead.Prepare(n, live);
    MadePuzzle taken;
    ASSERT_TRUE(ahead.Take(n, live, taken));
    ExpectSame(taken, MadeNow(n, twin));
    EXPECT_TRUE(live == twin) << "the source is left as the synchronous New leaves it";
    MadePuzzle again;
    EXPECT_FALSE(ahead.Take(n, live, again)) << "a puzzle is handed over once";
  }
}

// New's take-or-make: whatever was made ahead, the puzzle and the source
// state after it are the synchronous New's, with the option or without.
TEST(PuzzleAhead, NewPuzzleIsWhatASynchronousNewWouldMakeWhateverWasMadeAhead) {
  struct Case {
    const char* name;
    int prepared;  // the size made ahead, 0 for none
    bool preparedOne, askedOne;  // "one solution only" made ahead, asked of New
  };
  const Case cases[] = {
      {"made ahead for this size", 5, false, false},
      {"made ahead for another size", 4, false, false},
      {"nothing made ahead", 0, false, false},
      {"one solution, made ahead so", 5, true, true},
      {"one solution, made ahead without the option", 5, false, true},
      {"without the option, made ahead with it", 5, true, false},
      {"one solution, nothing made ahead", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PuzzleAhead ahead;
    // The two kinds of New give different puzzles from this seed.
    RandomSource live(92), twin(92);
    {
      RandomSource plain(92), one(92);
      MadeNow(5, plain);
      MadeNow(5, one, true);
      ASSERT_FALSE(plain == one) << "the seed's first 5 x 5 puzzle has more than one solution";
    }
    if (c.prepared) ahead.Prepare(c.prepared, live, c.preparedOne);
    ExpectSame(NewPuzzle(5, live, ahead, c.askedOne), MadeNow(5, twin, c.askedOne));
    EXPECT_TRUE(live == twin);
  }
}

TEST(PuzzleAhead, NothingFitsAnotherSizeOrAnotherSourceState) {
  PuzzleAhead ahead;
  RandomSource source(5);
  ahead.Prepare(5, source);
  RandomSource other(6);
  const RandomSource otherBefore = other;
  MadePuzzle taken;
  EXPECT_FALSE(ahead.Take(5, other, taken));
  EXPECT_TRUE(other == otherBefore);
  EXPECT_FALSE(ahead.Take(4, source, taken));
  EXPECT_TRUE(source == RandomSource(5));
  EXPECT_FALSE(ahead.Take(5, source, taken, true)) << "made without \"one solution only\"";
  EXPECT_TRUE(source == RandomSource(5));
  // Still there for the right question.
  EXPECT_TRUE(ahead.Take(5, source, taken));
  EXPECT_FALSE(source == RandomSource(5));
}

TEST(PuzzleAhead, AskingForAnotherPuzzleDropsTheWorkUnderWay) {
  PuzzleAhead ahead;
  RandomSource slow(kSlowSixSeed), quick(9);
  ahead.Prepare(6, slow);
  ahead.Prepare(4, quick);
  MadePuzzle taken;
  EXPECT_FALSE(ahead.Take(6, slow, taken)) << "the 6 x 6 work was dropped";
  RandomSource twin(9);
  ASSERT_TRUE(ahead.Take(4, quick, taken));
  ExpectSame(taken, MadeNow(4, twin));
  EXPECT_TRUE(quick == twin);
  // Asked for again, the slow puzzle is made from the start and is right.
  ahead.Prepare(6, slow);
  RandomSource slowTwin(kSlowSixSeed);
  ASSERT_TRUE(ahead.Take(6, slow, taken));
  ExpectSame(taken, MadeNow(6, slowTwin));
  EXPECT_TRUE(slow == slowTwin);
}

TEST(PuzzleAhead, StopAndDestructionEndTheWorkUnderWay) {
  RandomSource slow(kSlowSixSeed);
  {
    PuzzleAhead ahead;
    ahead.Prepare(6, slow);
    ahead.Stop();
    EXPECT_FALSE(ahead.Busy());
    MadePuzzle taken;
    EXPECT_FALSE(ahead.Take(6, slow, taken)) << "a stopped puzzle is not handed over";
    ahead.Prepare(6, slow);
    // Destroyed while it works: the destructor stops and joins the worker.
  }
  EXPECT_TRUE(slow == RandomSource(kSlowSixSeed)) << "the caller's source is never touched by the worker";
}

}  // namespace
}  // namespace numcage
