// A long sweep of the generator: many puzzles per size, every one checked
// against the rules, spread over the machine's cores. Not in the default run.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "game/generator.h"
#include "game/random.h"
#include "tests/board.h"
#include "tests/puzzle_properties.h"
#include "tools/env_count.h"

namespace numcage {
namespace {

// Worker threads take puzzles off one shared counter until the total is reached, and test each for
// a Latin square, for faults in its areas and clues, and for as many clues as areas. Each worker
// draws from its own source into its own tables and tallies, so the loop needs no lock; it merges
// them under the mutex once, after its last puzzle. A worker that meets a fault stops, while the
// others run on. The expectation and the printed figures come after the joins, when no thread
// writes the totals.
int Puzzles() { return tools::EnvCount("NUMCAGE_SWEEP_PUZZLES", 100000); }

class Sweep : public ::testing::TestWithParam<int> {};

TEST_P(Sweep, EveryPuzzleMeetsTheRules) {
  const int n = GetParam();
  const int total = Puzzles();
  // hardware_concurrency may return 0 when the count can't be told. Without the floor of 1 no
  // thread would start, and the test would pass with nothing checked.
  const int workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::atomic<int> next{0};
  std::mutex lock;
  std::string firstFault;
  Attempts most;
  double solutionSum = 0, areasSum = 0;
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w)
    threads.emplace_back([&, w] {
      // One source per worker, so the run is reproducible for a given
      // number of workers.
      RandomSource random(static_cast<std::uint32_t>(n * 1000 + w));
      IntTable solution{}, areas{};
      TResults results;
      AreaCounts counts;
      Attempts local;
      double solutionLocal = 0, areasLocal = 0;
      std::string fault;
      // fetch_add returns the value before the addition, so a total of 100 hands out 0 to 99 once
      // each, whichever worker asks, and a worker that gets 100 or more stops.
      while (next.fetch_add(1) < total && fault.empty()) {
        const Attempts a = MakePuzzle(n, solution, areas, results, random, kProgramStages, &counts);
        local.solution = std::max(local.solution, a.solution);
        local.areas = std::max(local.areas, a.areas);
        solutionLocal += double(a.solution);
        areasLocal += double(a.areas);
        if (!testing::IsLatinSquare(solution, n)) fault = "not a Latin square: " + testing::FormatBoard(solution, n);
        else if (auto f = testing::AreaFaults(areas, n, counts); !f.empty()) fault = f;
        else if (auto g = testing::ClueFaults(solution, areas, n, results); !g.empty()) fault = g;
        else if (results.size() != counts.size()) fault = "clue count differs from L";
      }
      std::lock_guard guard(lock);
      if (firstFault.empty()) firstFault = fault;
      most.solution = std::max(most.solution, local.solution);
      most.areas = std::max(most.areas, local.areas);
      solutionSum += solutionLocal;
      areasSum += areasLocal;
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(firstFault, "");
  std::printf("size %d: %d puzzles; Latin square attempts: mean %.0f, most %llu; area attempts: mean %.1f, most %llu\n",
              n, total, solutionSum / total, static_cast<unsigned long long>(most.solution), areasSum / total,
              static_cast<unsigned long long>(most.areas));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Sweep, ::testing::Values(4, 5, 6),
                         [](const auto& info) { return std::string(1, 'N').append(std::to_string(info.param)); });

}  // namespace
}  // namespace numcage
