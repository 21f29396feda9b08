// A shown window on the offscreen platform with a recording desktop, and
// helpers that act on it as a player would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "front/texts.h"
#include "tests/ui/recording_shell.h"
#include "tools/env_count.h"
#include "ui/numcage_u1.h"
#include "ui/qt_text.h"

namespace numcage::testing {

inline constexpr std::uint32_t kFixedSeed = 4242;

using tools::EnvCount;

// The two ways a player closes the window: Puzzle > Exit, and the close
// request that the title bar's button sends, which the window must accept
// without asking.
struct CloseRoute {
  const char* name;
  std::function<void(TfNumcage&)> close;
};
inline std::vector<CloseRoute> CloseRoutes() {
  return {
      {"Puzzle > Exit", [](TfNumcage& w) { w.mPuzzleExit->trigger(); }},
      {"close request", [](TfNumcage& w) {
         QCloseEvent event;
         QApplication::sendEvent(&w, &event);
         EXPECT_TRUE(event.isAccepted()) << "the window asks nothing";
         if (event.isAccepted()) w.close();
       }},
  };
}

// Runs the event loop until something ends it, and returns its status; a
// loop still running after ten seconds ends with 99, which fails the caller
// instead of hanging it.
inline int ExecUntilQuit() {
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QApplication::exit(99); });
  guard.start(10000);
  return QApplication::exec();
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(kFixedSeed); }

 public:
  void Open(std::uint32_t seed) {
    window.reset();
    window = std::make_unique<TfNumcage>(shell, [seed] { return seed; });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  QWidget* client() const { return window->centralWidget(); }

  // Clicks whatever widget lies at `point` of the client area, as the
  // platform would deliver a real click there.
  void ClickAt(QPoint point) {
    QWidget* target = client()->childAt(point);
    if (!target) target = client();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client(), point));
  }
  QPoint CellOrigin(int r, int c) const { return window->shGrids[r][c]->geometry().topLeft(); }
  // Inside the cell's number text.
  void ClickCell(int r, int c) { ClickAt(CellOrigin(r, c) + QPoint(30, 30)); }
  void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void PressNumber(int digit) {
    QPushButton* buttons[] = {window->bt1, window->bt2, window->bt3, window->bt4, window->bt5, window->bt6};
    Press(buttons[digit - 1]);
  }
  void New(int size) {
    QAction* items[] = {window->mOptionsSize4, window->mOptionsSize5, window->mOptionsSize6};
    items[size - 4]->trigger();
    window->mPuzzleNew->trigger();
  }
  // Writes `numbers` (0 for none) into the board through cell clicks and the
  // number buttons.
  void Enter(const IntTable& numbers) {
    for (int r = 0; r < window->room.iSize; ++r)
      for (int c = 0; c < window->room.iSize; ++c) {
        if (numbers[r][c] <= 0) continue;
        ClickCell(r, c);
        PressNumber(numbers[r][c]);
      }
  }
  bool Highlighted(int r, int c) const {
    return window->shGrids[r][c]->brushColor() == clBlack && window->laGrids[r][c]->fontColor() == clWhite &&
           window->laClues[r][c]->fontColor() == clWhite;
  }
  bool NormalLook(int r, int c) const {
    return window->shGrids[r][c]->brushColor() == window->room.aColours[r][c] &&
           window->laGrids[r][c]->fontColor() == clBlack && window->laClues[r][c]->fontColor() == clBlack;
  }
  QString Text(int r, int c) const { return window->laGrids[r][c]->text(); }

  RecordingShell shell;
  std::unique_ptr<TfNumcage> window;
};

}  // namespace numcage::testing
