// The Options and Help menus.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "front/texts.h"
#include "game/generator.h"
#include "game/solution_count.h"
#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// Triggers menu items, most by QAction::trigger() and some by mouse events, and checks the
// window's room, its widgets and what the recording shell caught. A size item changes only
// room.iNextSize and the check marks; mPuzzleNew carries that value into room.iSize and builds the
// board from it, so tests look at both sides of a New. Message boxes and opened addresses land in
// shell.boxes and shell.addresses, where a test counts them before reading the first. Marks gives
// the three size marks in the order 4, 5, 6.
std::vector<bool> Marks(const TfNumcage& w) {
  return {w.mOptionsSize4->isChecked(), w.mOptionsSize5->isChecked(), w.mOptionsSize6->isChecked()};
}

TEST_F(WindowTest, SizeItemsChangeOnlyTheNextSize) {
  ClickCell(0, 0);
  PressNumber(2);
  ClickCell(1, 1);
  // Copies, not references: they must hold the puzzle as it was before the trigger, or the
  // comparisons below would compare the room with itself.
  const IntTable areas = window->room.aAreas;
  const TResults clues = window->room.aResults;
  window->mOptionsSize6->trigger();
  EXPECT_EQ(Marks(*window), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(window->room.iNextSize, 6);
  EXPECT_EQ(window->room.iSize, 5);
  EXPECT_EQ(window->room.aAreas, areas);
  EXPECT_EQ(window->room.aResults, clues);
  EXPECT_EQ(Text(0, 0), "2");
  EXPECT_TRUE(Highlighted(1, 1));
  EXPECT_EQ(window->room.iSelRow, 1);
  // The cell widgets exist for the full 6 x 6 grid at every size, so a grid grown too early would
  // show here as a visible corner cell.
  EXPECT_FALSE(window->shGrids[5][5]->isVisible());

  // The check still judges the board at size 5.
  window->mOptionsSize4->trigger();
  Enter(window->room.aSolution);
  Press(window->btDone);
  // ASSERT, because the next line indexes boxes[0] and would read past the end of an empty vector.
  ASSERT_EQ(shell.boxes.size(), 1u);
  EXPECT_EQ(shell.boxes[0].text, kSolvedText);

  window->mPuzzleNew->trigger();
  EXPECT_EQ(window->room.iSize, 4);
  EXPECT_FALSE(window->shGrids[4][0]->isVisible());
}

TEST_F(WindowTest, ExactlyOneSizeIsMarkedWhateverIsChosen) {
  // Choosing the marked item again must not unmark it, though Qt toggles
  // a checkable action before the handler runs.
  const std::pair<QAction*, std::vector<bool>> steps[] = {
      {window->mOptionsSize5, {false, true, false}}, {window->mOptionsSize4, {true, false, false}},
      {window->mOptionsSize4, {true, false, false}}, {window->mOptionsSize6, {false, false, true}},
      {window->mOptionsSize5, {false, true, false}}, {window->mOptionsSize5, {false, true, false}},
  };
  // The order of the steps matters. The window starts with 5 marked, so the first step already
  // repeats the marked item, and 4 and 5 are later chosen twice running. A bare toggle would leave
  // {false, false, false} after such a repeat.
  for (const auto& [item, marks] : steps) {
    item->trigger();
    EXPECT_EQ(Marks(*window), marks) << item->text().toStdString();
  }
}

// Items pressed behind a box (the accessibility bus presses what no click
// can reach) do nothing, and leave every mark as it was: one size mark, the
// size the next New makes, and the borders' mark as the bands are.
TEST_F(WindowTest, ItemsPressedBehindABoxLeaveEveryMarkAsItWas) {
  window->mOptionsBorders->trigger();
  ASSERT_TRUE(window->room.bAreaBorders);
  QMessageBox box(QMessageBox::Information, "Numcage", "a box", QMessageBox::Ok, window.get());
  // Shown with show() rather than exec(), which would wait in its own event loop until the box
  // closed and never reach the triggers below.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  // Without an active modal widget the triggers below would be ordinary choices, and the test
  // would no longer be about a box in the way.
  ASSERT_EQ(QApplication::activeModalWidget(), &box);
  for (QAction* item : {window->mOptionsSize6, window->mOptionsBorders, window->mOptionsSize4, window->mOptionsSize5})
    item->trigger();
  box.close();
  EXPECT_EQ(Marks(*window), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(window->room.iNextSize, 5);
  EXPECT_TRUE(window->mOptionsBorders->isChecked());
  EXPECT_TRUE(window->room.bAreaBorders);
  // The bands of the corner cell and its right and lower neighbours are ORed together, so a single
  // one of the three with a band is enough and the test does not depend on how the areas fall.
  EXPECT_NE(window->shGrids[0][0]->bands() | window->shGrids[0][1]->bands() | window->shGrids[1][0]->bands(), 0);
  // The marks and iNextSize could agree and still not be what New uses, so a real New confirms the
  // size.
  window->mPuzzleNew->trigger();
  EXPECT_EQ(window->room.iSize, 5);
}

TEST_F(WindowTest, MenuClicksReachTheHandlers) {
  // Open Options > Puzzle size > "6 x 6" with the mouse, then Puzzle > New.
  QMenuBar* bar = window->menuBar();
  // actionGeometry is in the coordinates of the bar itself, as mouseClick expects. The wait runs
  // the event loop until the menu is up; items clicked before that would not be reached.
  auto openFromBar = [&](QMenu* menu) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
  };
  auto clickItem = [](QMenu* menu, QAction* item) {
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  };
  openFromBar(window->mOptions);
  QTest::mouseMove(window->mOptions, window->mOptions->actionGeometry(window->mOptionsSize->menuAction()).center());
  clickItem(window->mOptions, window->mOptionsSize->menuAction());
  // The submenu need not be up when the click returns, so its item is clicked only once it is
  // visible.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->mOptionsSize->isVisible(); }));
  clickItem(window->mOptionsSize, window->mOptionsSize6);
  EXPECT_EQ(window->room.iNextSize, 6);
  openFromBar(window->mPuzzle);
  clickItem(window->mPuzzle, window->mPuzzleNew);
  EXPECT_EQ(window->room.iSize, 6);
  EXPECT_TRUE(window->shGrids[5][5]->isVisible());
}

// Checked by the mouse, the option reaches New and the puzzle made ahead:
// every board has one solution; unchecked, New makes the plain puzzle again.
TEST_F(WindowTest, OneSolutionOnlyByTheMouseAppliesFromTheNextNew) {
  QMenuBar* bar = window->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(window->mOptions->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->mOptions->isVisible(); }));
  QTest::mouseClick(window->mOptions, Qt::LeftButton, {},
                    window->mOptions->actionGeometry(window->mOptionsOneSolution).center());
  EXPECT_TRUE(window->room.bOneSolution);
  EXPECT_TRUE(window->mOptionsOneSolution->isChecked());
  // Several News in a row, as one puzzle with a single solution could come by luck; k in the
  // message tells which New failed.
  for (int k = 0; k < 6; ++k) {
    window->mPuzzleNew->trigger();
    EXPECT_EQ(CountSolutions(5, window->room.aAreas, window->room.aResults, 2), 1u) << k;
  }
  window->mOptionsOneSolution->trigger();
  EXPECT_FALSE(window->mOptionsOneSolution->isChecked());
  // The source must be copied before New runs. MakePuzzle advances the copy exactly as a plain New
  // should advance the room's own source, so equal clues and equal sources at the end show that
  // New made the same puzzle and drew no extra numbers.
  RandomSource twin = window->room.random;
  MadePuzzle plain;
  MakePuzzle(5, plain.solution, plain.areas, plain.results, twin, kProgramStages);
  window->mPuzzleNew->trigger();
  EXPECT_EQ(window->room.aResults, plain.results);
  EXPECT_TRUE(window->room.random == twin);
}

TEST_F(WindowTest, AboutBoxShowsItsExactTitleAndText) {
  window->mHelpAbout->trigger();
  ASSERT_EQ(shell.boxes.size(), 1u);
  EXPECT_EQ(shell.boxes[0].title, "About \"Numcage\"");
  // The adjacent literals join into one string, so every line break counts, the empty line before
  // the version included.
  EXPECT_EQ(shell.boxes[0].text,
            "Logic game: Numcage.\n"
            "Fill the grid fields with numbers from 1 to N, in a way, that the result of the given arithmetic "
            "operation applied to the numbers in each area equals the number given for this area.\n"
            "\n"
            "Version 1.0, by the Numcage developers, December 2026.\n"
            "See also: Source and copyright.");
}

TEST_F(WindowTest, CopyrightBoxHasTheGameTitle) {
  window->mHelpCopyright->trigger();
  ASSERT_EQ(shell.boxes.size(), 1u);
  EXPECT_EQ(shell.boxes[0].title, "Numcage");
  EXPECT_TRUE(shell.boxes[0].text.contains("public domain"));
  EXPECT_TRUE(shell.boxes[0].text.contains("\"Puzzlora\""));
  EXPECT_FALSE(shell.boxes[0].text.contains('\n')) << "one paragraph";
}

TEST_F(WindowTest, WebsiteItemOpensTheConfiguredAddressAndIgnoresFailure) {
  const int size = window->room.iSize;
  const IntTable areas = window->room.aAreas;
  // The shell records the address before it returns openSucceeds, so the failing round adds an
  // entry too and the total is 2.
  for (bool succeeds : {true, false}) {
    shell.openSucceeds = succeeds;
    window->mHelpWebsite->trigger();
  }
  ASSERT_EQ(shell.addresses.size(), 2u);
  EXPECT_EQ(shell.addresses[0], QUrl(NUMCAGE_WEBSITE_URL));
  EXPECT_EQ(shell.addresses[0].scheme(), "https");
  EXPECT_TRUE(shell.boxes.empty()) << "a failure to open is silent";
  EXPECT_EQ(window->room.iSize, size);
  EXPECT_EQ(window->room.aAreas, areas);
}

TEST_F(WindowTest, MenuBarCaptionsUseTheMenusFont) {
  // A child widget normally inherits its parent's font, so the bar's font is compared with a
  // menu's, with the application's font for QMenu, and last with the window's, which it must
  // differ from.
  EXPECT_EQ(window->menuBar()->font(), window->mPuzzle->font());
  EXPECT_EQ(window->menuBar()->font(), QApplication::font("QMenu"));
  EXPECT_NE(window->menuBar()->font(), window->font()) << "the bar must not take the window's 17-pixel font";
}

}  // namespace
}  // namespace numcage::testing
