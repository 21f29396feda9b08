// The New command on a shown window (Qt's offscreen platform unless told
// otherwise), widget refresh included: each command is timed from the menu
// action to the end of the repaint it causes.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <vector>

#include "numcage_u1.h"

namespace numcage {
namespace {

class SilentShell : public Shell {
 public:
  void Inform(QWidget*, const QString&, const QString&) override {}
  bool OpenAddress(const QUrl&) override { return false; }
};

constexpr int kCommands = 500;

void BM_NewCommand(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  SilentShell shell;
  TfNumcage window(shell, [] { return 12345u; });
  window.show();
  QApplication::processEvents();
  QAction* sizes[] = {window.mOptionsSize4, window.mOptionsSize5, window.mOptionsSize6};
  sizes[state.range(0) - 4]->trigger();
  std::vector<double> ms;
  std::uint64_t drawsBefore = 0;
  for (auto _ : state) {
    ms.clear();
    drawsBefore = window.random.Drawn();
    for (int i = 0; i < kCommands; ++i) {
      const auto t0 = Clock::now();
      window.mPuzzleNew->trigger();
      QApplication::processEvents();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[static_cast<std::size_t>(q * double(ms.size() - 1))]; };
  state.counters["min_ms"] = ms.front();
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
  state.counters["draws/puzzle"] = double(window.random.Drawn() - drawsBefore) / kCommands;
}
BENCHMARK(BM_NewCommand)->DenseRange(4, 6)->Iterations(1)->Unit(benchmark::kMillisecond);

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
