// A shown window on the offscreen platform with a recording desktop, and
// helpers that act on it as a player would.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "tests/ui/recording_shell.h"
#include "front/texts.h"
#include "ui/numcage_u1.h"
#include "ui/qt_text.h"

namespace numcage::testing {

inline constexpr std::uint32_t kFixedSeed = 4242;

// A count from the environment variable `name`, at least 1, or `fallback`.
inline int EnvCount(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::max(1, std::atoi(value)) : fallback;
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
    for (int r = 0; r < window->iSize; ++r)
      for (int c = 0; c < window->iSize; ++c) {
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
    return window->shGrids[r][c]->brushColor() == window->aColours[r][c] &&
           window->laGrids[r][c]->fontColor() == clBlack && window->laClues[r][c]->fontColor() == clBlack;
  }
  QString Text(int r, int c) const { return window->laGrids[r][c]->text(); }

  RecordingShell shell;
  std::unique_ptr<TfNumcage> window;
};

}  // namespace numcage::testing
