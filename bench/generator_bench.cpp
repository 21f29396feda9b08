// Generation speed: whole puzzles, each stage alone, and the random source's
// cost per draw beside the standard library's engine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <random>

#include "game/generator.h"
#include "game/random.h"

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

}  // namespace
}  // namespace numcage
