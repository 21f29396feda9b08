// Generation speed: whole puzzles, each stage alone, the random source's
// cost per draw beside the standard library's engine, puzzles with one
// solution only and the count behind them, and New's take of the puzzle
// made ahead.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/generator.h"
#include "game/puzzle_ahead.h"
#include "game/random.h"
#include "tools/env_count.h"

namespace numcage {
namespace {

void ReportDraws(benchmark::State& state, const RandomSource& random) {
  const auto draws = static_cast<double>(random.Drawn());
  state.counters["draws/puzzle"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
  state.counters["time/draw"] = benchmark::Counter(draws, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Generate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  RandomSource random(1);
  IntTable solution{}, areas{};
  TResults results;
  for (auto _ : state) {
    MakePuzzle(n, solution, areas, results, random, kProgramStages);
    benchmark::DoNotOptimize(results.data());
  }
  ReportDraws(state, random);
}
BENCHMARK(BM_Generate)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_MakeSolution(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  RandomSource random(2);
  IntTable solution{};
  for (auto _ : state) {
    fast::MakeSolutionFast(n, solution, random);
    benchmark::DoNotOptimize(solution[0].data());
  }
  ReportDraws(state, random);
}
BENCHMARK(BM_MakeSolution)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_MakeAreas(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  RandomSource random(3);
  IntTable areas{};
  AreaCounts counts;
  counts.reserve(40);
  for (auto _ : state) {
    fast::MakeAreasFast(n, AreaSizeLimit(n), areas, counts, random);
    benchmark::DoNotOptimize(areas[0].data());
  }
  ReportDraws(state, random);
}
BENCHMARK(BM_MakeAreas)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMicrosecond);

void BM_MakeResults(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  RandomSource random(4);
  IntTable solution{}, areas{};
  AreaCounts counts;
  fast::MakeSolutionFast(n, solution, random);
  fast::MakeAreasFast(n, AreaSizeLimit(n), areas, counts, random);
  random.Seed(4);
  TResults results;
  for (auto _ : state) {
    MakeResults(n, solution, areas, counts, results, random);
    benchmark::DoNotOptimize(results.data());
  }
  ReportDraws(state, random);
}
BENCHMARK(BM_MakeResults)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kNanosecond);

// "A random integer 0..5", in batches so that the harness's own cost per
// iteration does not count; items are draws.
template <class Engine, class Draw>
void DrawBatches(benchmark::State& state, Engine engine, Draw draw) {
  constexpr int kBatch = 1024;
  for (auto _ : state) {
    std::uint32_t sum = 0;
    for (int i = 0; i < kBatch; ++i) sum += draw(engine);
    benchmark::DoNotOptimize(sum);
  }
  const double draws = double(state.iterations()) * kBatch;
  state.SetItemsProcessed(static_cast<std::int64_t>(draws));
  state.counters["time/draw"] = benchmark::Counter(draws, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawRandomSource(benchmark::State& state) {
  DrawBatches(state, RandomSource(5), [](RandomSource& r) { return r.Below(6); });
}
BENCHMARK(BM_DrawRandomSource);

void BM_DrawStdMt19937(benchmark::State& state) {
  DrawBatches(state, std::mt19937(5),
              [](std::mt19937& e) { return static_cast<std::uint32_t>((std::uint64_t{e()} * 6) >> 32); });
}
BENCHMARK(BM_DrawStdMt19937);

// Whole 6 x 6 generation against the same number of bare draws, in paired
// rounds: each round times some puzzles from one seed, then as many bare
// draws from the same seed. A neighbour's load on the machine tends to hit
// both halves of a round alike, so the counters are medians over rounds.
void BM_GenerateVsBareDraws(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  constexpr int kRounds = 21, kPuzzles = 20;
  std::vector<double> ratios, genPerDraw, barePerDraw;
  double genTime = 0, bareTimeSum = 0, draws = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const auto seed = static_cast<std::uint32_t>(600 + round);
      RandomSource random(seed);
      IntTable solution{}, areas{};
      TResults results;
      const auto t0 = Clock::now();
      for (int i = 0; i < kPuzzles; ++i) MakePuzzle(6, solution, areas, results, random, kProgramStages);
      const auto t1 = Clock::now();
      const std::uint64_t roundDraws = random.Drawn();
      RandomSource bare(seed);
      std::uint32_t sink = 0;
      for (std::uint64_t i = 0; i < roundDraws; ++i) sink += bare.Below(6);
      benchmark::DoNotOptimize(sink);
      const auto t2 = Clock::now();
      const double gen = std::chrono::duration<double>(t1 - t0).count();
      const double bareTime = std::chrono::duration<double>(t2 - t1).count();
      ratios.push_back(gen / bareTime);
      genPerDraw.push_back(gen * 1e9 / static_cast<double>(roundDraws));
      barePerDraw.push_back(bareTime * 1e9 / static_cast<double>(roundDraws));
      genTime += gen;
      bareTimeSum += bareTime;
      draws += static_cast<double>(roundDraws);
    }
    state.SetIterationTime(genTime);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  state.counters["gen/bare"] = median(ratios);
  state.counters["gen/bare_all"] = genTime / bareTimeSum;
  state.counters["gen/bare_min"] = *std::min_element(ratios.begin(), ratios.end());
  state.counters["gen/bare_max"] = *std::max_element(ratios.begin(), ratios.end());
  state.counters["gen_ns/draw"] = median(genPerDraw);
  state.counters["bare_ns/draw"] = median(barePerDraw);
  state.counters["draws/puzzle"] = draws / (kRounds * kPuzzles);
}
BENCHMARK(BM_GenerateVsBareDraws)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The spread of a list of times, in milliseconds.
void ReportSpread(benchmark::State& state, std::vector<double> ms, const std::string& prefix = "") {
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[static_cast<std::size_t>(q * double(ms.size() - 1))]; };
  state.counters[prefix + "p50_ms"] = at(0.5);
  state.counters[prefix + "p99_ms"] = at(0.99);
  state.counters[prefix + "max_ms"] = ms.back();
}

// One-solution puzzles of New after New from one seed, each timed whole
// (every candidate made and counted), and the count alone on each candidate.
// NUMCAGE_BENCH_PUZZLES sets the one-solution puzzles per size (1000 at
// 4 x 4 and 5 x 5, 200 at 6 x 6).
void BM_MakeOneSolutionPuzzle(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int n = static_cast<int>(state.range(0));
  const int puzzles = tools::EnvCount("NUMCAGE_BENCH_PUZZLES", n == 6 ? 200 : 1000);
  std::vector<double> ms, countMs;
  std::uint64_t candidates = 0;
  for (auto _ : state) {
    RandomSource random(1);
    MadePuzzle made;
    for (int i = 0; i < puzzles; ++i) {
      const auto t0 = Clock::now();
      candidates += MakeNewPuzzle(n, true, made, random).puzzles;
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // The count alone, on the candidates of the same sequence.
    RandomSource again(1);
    for (std::uint64_t i = 0; i < candidates; ++i) {
      MakeNewPuzzle(n, false, made, again);
      const auto t0 = Clock::now();
      benchmark::DoNotOptimize(CountSolutions(n, made.areas, made.results, 2));
      countMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
  }
  ReportSpread(state, ms);
  ReportSpread(state, countMs, "count_");
  state.counters["candidates/puzzle"] = static_cast<double>(candidates) / puzzles;
}
BENCHMARK(BM_MakeOneSolutionPuzzle)->Arg(4)->Arg(5)->Arg(6)->Iterations(1)->Unit(benchmark::kMillisecond);

// New's take of the puzzle made ahead by the worker thread, with a pause
// before each New as a player gives it (NUMCAGE_BENCH_PAUSE_MS, 2000), the
// next puzzle asked for right after: the puzzle's part of New, without the
// widget refresh that the window's New benchmark adds. NUMCAGE_BENCH_COMMANDS
// sets the News per run (60).
void BM_NewTakeAfterAPause(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int n = static_cast<int>(state.range(0));
  const bool oneSolution = state.range(1) != 0;
  const int commands = tools::EnvCount("NUMCAGE_BENCH_COMMANDS", 60);
  const int pauseMs = tools::EnvCount("NUMCAGE_BENCH_PAUSE_MS", 2000, 0);
  std::vector<double> ms;
  for (auto _ : state) {
    PuzzleAhead ahead;
    RandomSource random(12345);
    ahead.Prepare(n, random, oneSolution);
    for (int i = 0; i < commands; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
      const auto t0 = Clock::now();
      const MadePuzzle made = NewPuzzle(n, random, ahead, oneSolution);
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      benchmark::DoNotOptimize(made.results.data());
      ahead.Prepare(n, random, oneSolution);
    }
  }
  ReportSpread(state, ms);
  state.SetLabel(oneSolution ? "one solution only" : "any");
}
BENCHMARK(BM_NewTakeAfterAPause)
    ->Args({4, 0})
    ->Args({6, 0})
    ->Args({6, 1})
    ->ArgNames({"size", "one"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numcage
