// The New command on a shown window (Qt's offscreen platform unless told
// otherwise), widget refresh included: each command is timed from the menu
// action to the end of the repaint it causes. Three ways, at each size:
//   synchronous: the puzzle made ahead is dropped before each New, untimed,
//                so New makes its puzzle in the click, as it did before the
//                worker;
//   no pause:    one New right after the other;
//   pause:       the event loop runs for a pause between commands, as while
//                a player looks at the puzzle (NUMCAGE_BENCH_PAUSE_MS, 300).
// NUMCAGE_BENCH_COMMANDS sets the commands per run (200).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <vector>

#include "tools/env_count.h"
#include "ui/numcage_u1.h"

namespace numcage {
namespace {

class SilentShell : public Shell {
 public:
  void Inform(QWidget*, const QString&, const QString&) override {}
  bool OpenAddress(const QUrl&) override { return false; }
};

using tools::EnvCount;

enum Mode { kSynchronous = 0, kNoPause = 1, kPause = 2 };

void RunEventLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void BM_NewCommand(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int commands = std::max(1, EnvCount("NUMCAGE_BENCH_COMMANDS", 200));
  const int pauseMs = EnvCount("NUMCAGE_BENCH_PAUSE_MS", 300, 0);
  const auto mode = static_cast<Mode>(state.range(1));
  SilentShell shell;
  TfNumcage window(shell, [] { return 12345u; });
  window.show();
  QApplication::processEvents();
  QAction* sizes[] = {window.mOptionsSize4, window.mOptionsSize5, window.mOptionsSize6};
  sizes[state.range(0) - 4]->trigger();
  std::vector<double> ms, handler;
  std::uint64_t drawsBefore = 0;
  for (auto _ : state) {
    ms.clear();
    handler.clear();
    drawsBefore = window.room.random.Drawn();
    for (int i = 0; i < commands; ++i) {
      if (mode == kSynchronous) window.puzzleAhead.worker.Stop();
      if (mode == kPause) RunEventLoopFor(pauseMs);
      const auto t0 = Clock::now();
      window.mPuzzleNew->trigger();
      const auto t1 = Clock::now();
      QApplication::processEvents();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      handler.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  std::sort(handler.begin(), handler.end());
  auto at = [&](double q) { return ms[static_cast<std::size_t>(q * double(ms.size() - 1))]; };
  // The handler alone, before the repaint it causes.
  state.counters["handler_median_ms"] = handler[handler.size() / 2];
  state.counters["handler_p99_ms"] = handler[static_cast<std::size_t>(0.99 * double(handler.size() - 1))];
  state.counters["min_ms"] = ms.front();
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
  state.counters["draws/puzzle"] = double(window.room.random.Drawn() - drawsBefore) / commands;
  state.SetLabel(mode == kSynchronous ? "synchronous" : mode == kNoPause ? "no pause" : "pause");
}
BENCHMARK(BM_NewCommand)
    ->ArgsProduct({{4, 5, 6}, {kSynchronous, kNoPause, kPause}})
    ->ArgNames({"size", "mode"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numcage

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
