// Closing the window ends the event loop at once, with nothing asked: through
// Puzzle > Exit and through a close request as the title bar's button sends.
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <thread>

#include "tests/seeds.h"

#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// Closing while the worker makes a slow 6 x 6 puzzle ends the loop as
// promptly, and the worker stops.
TEST_F(WindowTest, ExitAndTheCloseButtonEndTheEventLoop) {
  for (const CloseRoute& route : CloseRoutes()) {
    SCOPED_TRACE(route.name);
    Open(kFixedSeed);
    ClickCell(0, 0);
    PressNumber(1);  // a puzzle in play does not hold it up
    window->room.random = RandomSource(kSlowSixSeed);
    window->mOptionsSize6->trigger();
    QElapsedTimer started;
    started.start();
    while (!window->puzzleAhead.worker.Busy() && started.elapsed() < 10000) std::this_thread::yield();
    ASSERT_TRUE(window->puzzleAhead.worker.Busy()) << "the worker never started on the 6 x 6 puzzle";
    QTimer::singleShot(0, window.get(), [&] { route.close(*window); });
    EXPECT_EQ(ExecUntilQuit(), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->puzzleAhead.worker.Busy()) << "the worker goes on after the window closed";
    EXPECT_TRUE(shell.boxes.empty());
  }
}

}  // namespace
}  // namespace numcage::testing
