// The New command with the next puzzle made ahead: against a synchronous
// twin of the same seed, over random sequences of New, size items and
// pauses that give the worker no time, some or plenty.
#include <chrono>
#include <random>
#include <thread>

#include "game/generator.h"
#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// What today's synchronous New makes, step by step, from the same seed.
struct Twin {
  explicit Twin(std::uint32_t seed) : random(seed) {}
  void New() {
    size = nextSize;
    MakePuzzle(size, solution, areas, results, random, kProgramStages);
  }
  RandomSource random;
  int size = 5, nextSize = 5;
  IntTable solution{}, areas{};
  TResults results;
};

TEST_F(WindowTest, NewShowsWhatASynchronousNewWouldWhateverTheTiming) {
  const int runs = EnvCount("NUMCAGE_AHEAD_RUNS", 8);
  int news = 0, taken = 0;
  for (int run = 0; run < runs; ++run) {
    const auto seed = static_cast<std::uint32_t>(900 + run);
    Open(seed);
    Twin twin(seed);
    twin.New();  // the start-up puzzle
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int step = 0; step < 30; ++step) {
      const int kind = pick(100);
      std::string what;
      if (kind < 45) {
        // Whether the worker's puzzle was used shows in nothing but time;
        // count the News that found it ready, as a sign the test tries both.
        taken += !window->puzzleAhead.worker.Busy();
        window->mPuzzleNew->trigger();
        twin.New();
        ++news;
        what = "new at " + std::to_string(twin.size);
      } else if (kind < 70) {
        const int size = 4 + pick(3);
        QAction* items[] = {window->mOptionsSize4, window->mOptionsSize5, window->mOptionsSize6};
        items[size - 4]->trigger();
        twin.nextSize = size;
        what = "size " + std::to_string(size);
      } else {
        const int us = pick(3) == 0 ? 0 : pick(4000);
        std::this_thread::sleep_for(std::chrono::microseconds(us));
        what = "pause " + std::to_string(us) + " us";
      }
      SCOPED_TRACE("run " + std::to_string(run) + " step " + std::to_string(step) + ": " + what);
      ASSERT_EQ(window->room.iSize, twin.size);
      ASSERT_EQ(window->room.aSolution, twin.solution);
      ASSERT_EQ(window->room.aAreas, twin.areas);
      ASSERT_EQ(window->room.aResults, twin.results);
      ASSERT_TRUE(window->room.random == twin.random) << "the source is not where the synchronous New leaves it";
    }
  }
  EXPECT_GT(news, runs * 5);
  EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace numcage::testing
