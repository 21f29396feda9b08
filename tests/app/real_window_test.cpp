// Starts the built program on a real X server and plays it with the mouse
// and keyboard, looking at what it draws.
#include <QSet>
#include <random>

#include "front/layout.h"
#include "game/puzzle.h"
#include "tests/app/x11_session.h"
#include "tools/env_count.h"

namespace numcage::testing {
namespace {

using layout::kClientHeight;
using layout::kClientWidth;

QSet<QRgb> AreaColourSet() {
  QSet<QRgb> set;
  for (TColor c : AreaColours) set.insert(qRgb(Red(c), Green(c), Blue(c)));
  return set;
}

bool IsBlack(QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; }

// Centres of the controls the sessions below press, in client coordinates.
QPoint Centre(const layout::Box& b) { return {b.CentreX(), b.CentreY()}; }
QPoint CellCentre(int r, int c) { return Centre(layout::Cell(r, c)); }
QPoint NumberButton(int k) { return Centre(layout::NumberButton(k)); }
const QPoint kClear = Centre(layout::kClear), kClearAll = Centre(layout::kClearAll);
const QPoint kDone = Centre(layout::kDone), kShow = Centre(layout::kShow);

void Press(Game& game, QPoint p) { game.Click(p.x(), p.y()); }
// Whether the cell centred at `cell` is drawn highlighted: its fill, beside
// the number, black.
bool Highlighted(Game& game, QPoint cell) { return IsBlack(game.ClientPixel(game.Shot(), cell.x() - 25, cell.y())); }

// Waits until the window shows its board: the program then takes input.
void WaitForBoard(Game& game) {
  const QSet<QRgb> areaColours = AreaColourSet();
  const QPoint cell = CellCentre(0, 0);
  EXPECT_TRUE(WaitFor([&] { return areaColours.contains(game.ClientPixel(game.Shot(), cell.x(), cell.y())); }, 10000))
      << "the board was not drawn";
}

// The program's error output must hold no sanitizer report; it is read once
// the program has ended.
void ExpectCleanExit(Game& game) {
  ASSERT_FALSE(game.Running()) << "the program did not end";
  EXPECT_EQ(game.process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.process.exitCode(), 0);
  const QString errors = game.Errors();
  EXPECT_FALSE(HasSanitizerReport(errors)) << errors.toStdString();
}

TEST(RealWindow, ShowsTheBoardAndExitsCleanly) {
  Game game;
  ASSERT_TRUE(game.Start());
  // Wait until the board is painted, and find the top edge of cell (0,0)
  // from the pixels: black, with an area colour below it.
  const QSet<QRgb> areaColours = AreaColourSet();
  QImage shot;
  int clientTop = -1;
  const int x = CellCentre(0, 0).x();
  WaitFor(
      [&] {
        shot = game.Shot();
        for (int y = 0; y + 30 < shot.height(); ++y)
          if (IsBlack(shot.pixel(x, y)) && areaColours.contains(shot.pixel(x, y + 5)) &&
              areaColours.contains(shot.pixel(x, y + 30))) {
            clientTop = y - layout::kBoardTop;
            return true;
          }
        return false;
      },
      20000);
  ASSERT_GE(clientTop, 0) << "no board cell found in the window";
  EXPECT_EQ(game.geometry.topLeft(), QPoint(layout::kWindowLeft, layout::kWindowTop));
  EXPECT_EQ(game.geometry.width(), kClientWidth);
  EXPECT_EQ(game.geometry.height() - clientTop, kClientHeight) << "below a menu bar of " << clientTop;
  EXPECT_EQ(shot.size(), game.geometry.size());

  auto at = [&](int x, int y) { return shot.pixel(x, clientTop + y); };
  const QRgb background = at(layout::kHelp.left - 20, 300);  // between the board and the help text
  EXPECT_FALSE(areaColours.contains(background));
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
      const int left = layout::Cell(r, c).left, top = layout::Cell(r, c).top;
      if (r < 5 && c < 5) {
        EXPECT_TRUE(areaColours.contains(at(left + 30, top + 30)));
        EXPECT_TRUE(IsBlack(at(left, top + 30))) << "left outline";
        EXPECT_TRUE(IsBlack(at(left + 30, top))) << "top outline";
        EXPECT_TRUE(IsBlack(at(left + 59, top + 30))) << "right outline";
        EXPECT_TRUE(IsBlack(at(left + 30, top + 59))) << "bottom outline";
      } else {
        // Row 5 and column 5 are not drawn at size 5.
        EXPECT_EQ(at(left + 30, top + 30), background);
        EXPECT_EQ(at(left + 30, top + 59), background);
      }
    }

  // The window carries the application icon.
  const QString icon = RunTool("xprop", {"-id", QString::number(game.window), "_NET_WM_ICON"});
  EXPECT_TRUE(icon.contains("_NET_WM_ICON(CARDINAL) = ")) << icon.left(200).toStdString();

  ASSERT_TRUE(game.Exit()) << "Puzzle > Exit did not end the program";
  ExpectCleanExit(game);
}

// A whole session of play; in the sanitizer build the program reports any
// leak or memory error at exit, which fails the test.
TEST(RealWindow, ScriptedSessionEndsCleanly) {
  Game game;
  ASSERT_TRUE(game.Start({"PATH="}));  // no browser to start
  const QSet<QRgb> areaColours = AreaColourSet();
  for (int size : {4, 6, 5}) {
    game.Choose(Game::kOptions, 0, size - 4);
    game.Choose(Game::kPuzzle, 0);
    // The last cell of the new board has an area colour; the next one out does not.
    const QPoint last = CellCentre(size - 1, size - 1), beyond = CellCentre(size - 1, size);
    EXPECT_TRUE(WaitFor([&] { return areaColours.contains(game.ClientPixel(game.Shot(), last.x(), last.y())); }, 5000))
        << "size " << size;
    EXPECT_FALSE(areaColours.contains(game.ClientPixel(game.Shot(), beyond.x(), beyond.y()))) << "size " << size;
  }
  // A double-click selects a cell once: it stays highlighted.
  const QPoint doubled = CellCentre(3, 3);
  RunTool("xdotool", {"mousemove", QString::number(game.geometry.x() + doubled.x()),
                      QString::number(game.geometry.y() + game.menuBarHeight + doubled.y()), "click", "--repeat",
                      "2", "--delay", "60", "1"});
  // The first click alone highlights it too: look once the picture has settled.
  QImage settled = game.Shot();
  WaitFor(
      [&] {
        const QImage next = game.Shot();
        const bool same = next == settled && IsBlack(game.ClientPixel(next, doubled.x(), doubled.y() + 20));
        settled = next;
        return same;
      },
      5000);
  EXPECT_TRUE(IsBlack(game.ClientPixel(settled, doubled.x(), doubled.y() + 20)))
      << "a double-clicked cell is not highlighted";
  Press(game, CellCentre(0, 0));
  Press(game, NumberButton(3));
  Press(game, CellCentre(1, 1));
  Press(game, kClear);
  Press(game, CellCentre(4, 4));
  Press(game, NumberButton(6));
  Press(game, kClearAll);
  Press(game, CellCentre(2, 2));
  Press(game, NumberButton(1));
  Press(game, kDone);
  EXPECT_EQ(game.CloseBox(), "Numcage") << "the verdict box";
  Press(game, kShow);
  game.Choose(Game::kHelp, 0);
  EXPECT_EQ(game.CloseBox(), "Numcage") << "the source-and-copyright box";
  game.Choose(Game::kHelp, 1);  // the website, with no browser
  game.Choose(Game::kHelp, 2);
  EXPECT_EQ(game.CloseBox(), "About \"Numcage\"");
  // The reveal wrote the solution: the board is no longer empty there.
  const QImage shot = game.Shot();
  int dark = 0;
  for (int x = 10; x < 58; ++x)
    for (int y = 10; y < 50; ++y) dark += IsBlack(game.ClientPixel(shot, CellCentre(3, 3).x() - 30 + x, CellCentre(3, 3).y() - 30 + y));
  EXPECT_GT(dark, 20) << "no number drawn in cell (3,3) after Show";
  ASSERT_TRUE(game.Exit());
  ExpectCleanExit(game);
}

TEST(RealWindow, WebsiteWithoutABrowserChangesNothing) {
  Game game;
  ASSERT_TRUE(game.Start({"PATH="}));
  // The pointer rests where the menu is opened, so that both pictures show
  // the same hover state.
  RunTool("xdotool", {"mousemove", QString::number(game.geometry.x() + 20),
                      QString::number(game.geometry.y() + game.menuBarHeight / 2)});
  const QRect client(0, game.menuBarHeight, kClientWidth, kClientHeight);
  auto clientShot = [&] { return game.Shot().copy(client); };
  // The first paint may still be under way: take the picture once two in a
  // row agree.
  QImage before = clientShot();
  ASSERT_TRUE(WaitFor(
      [&] {
        const QImage next = clientShot();
        const bool settled = !next.isNull() && next == before;
        before = next;
        return settled;
      },
      5000));
  game.Choose(Game::kHelp, 1);
  EXPECT_EQ(game.CloseBox(1500), "") << "no message is shown";
  ASSERT_TRUE(game.Running());
  // The closed menu leaves its place to be repainted: allow for that, then
  // the client area must be exactly as before.
  WaitFor([&] { return clientShot() == before; }, 5000);
  EXPECT_TRUE(clientShot() == before) << "the window changed";
  ASSERT_TRUE(game.Exit());
  ExpectCleanExit(game);
}

// Keys typed ahead of Exit, still queued when the window closes, open no
// menu on the closed window: the program ends.
TEST(RealWindow, KeysTypedAheadOfExitLetTheProgramEnd) {
  Game game;
  ASSERT_TRUE(game.Start());
  WaitForBoard(game);
  game.Focus();
  game.Keys({"F10", "Down", "Return", "F10", "Down", "Return"}, 0);
  EXPECT_TRUE(game.process.waitForFinished(10000)) << "the program outlived its window";
  ExpectCleanExit(game);
}

// The X keyboard layout of the server, set for one test and put back after.
class KeyboardLayout {
 public:
  explicit KeyboardLayout(const QString& layout) {
    const QString query = RunTool("setxkbmap", {"-query"});
    const auto m = QRegularExpression(R"(layout:\s+(\S+))").match(query);
    before_ = m.hasMatch() ? m.captured(1) : "us";
    int status = -1;
    RunTool("setxkbmap", {layout}, &status);
    set_ = status == 0;
  }
  ~KeyboardLayout() { RunTool("setxkbmap", {before_}); }
  bool set() const { return set_; }

 private:
  QString before_;
  bool set_ = false;
};

// On a French keyboard the digit row gives digits with Shift; xdotool presses
// Shift itself to type "3" there.
TEST(RealWindow, DigitsTypedWithShiftOnAFrenchKeyboardWriteNumbers) {
  KeyboardLayout french("fr");
  ASSERT_TRUE(french.set()) << "setxkbmap fr failed";
  Game game;
  ASSERT_TRUE(game.Start());
  WaitForBoard(game);
  game.Focus();
  const QPoint cell = CellCentre(2, 2);
  Press(game, cell);
  ASSERT_TRUE(WaitFor([&] { return Highlighted(game, cell); }, 5000))
      << "the cell was not selected";
  game.Keys({"3"});
  // A written cell takes its area's colour again, with the number in black.
  const QSet<QRgb> areaColours = AreaColourSet();
  EXPECT_TRUE(WaitFor([&] { return areaColours.contains(game.ClientPixel(game.Shot(), cell.x() - 25, cell.y())); },
                      5000))
      << "the digit typed with Shift wrote nothing";
  int dark = 0;
  const QImage shot = game.Shot();
  for (int x = -15; x < 15; ++x)
    for (int y = -12; y < 12; ++y) dark += IsBlack(game.ClientPixel(shot, cell.x() + x, cell.y() + y));
  EXPECT_GT(dark, 20) << "no number drawn in the cell";
  ASSERT_TRUE(game.Exit());
  ExpectCleanExit(game);
}

// Notes typed with N and digits are drawn in the real window, each in its
// own place of the cell, in the cell's ink: white on the selected black.
TEST(RealWindow, NotesAreDrawnInTheirPlacesOfTheCell) {
  Game game;
  ASSERT_TRUE(game.Start());
  WaitForBoard(game);
  game.Focus();
  const QPoint cell = CellCentre(3, 1);
  Press(game, cell);
  const layout::Box box = layout::Cell(3, 1);
  auto white = [&](int k) {
    const layout::Box note = layout::NoteBox(k);
    const QImage shot = game.Shot();
    int count = 0;
    for (int x = 0; x < note.width; ++x)
      for (int y = 0; y < note.height; ++y)
        count += qGray(game.ClientPixel(shot, box.left + note.left + x, box.top + note.top + y)) > 160;
    return count;
  };
  ASSERT_TRUE(WaitFor([&] { return Highlighted(game, cell); }, 5000));
  game.Keys({"n", "2", "6"});
  EXPECT_TRUE(WaitFor([&] { return white(2) > 3 && white(6) > 3; }, 5000)) << "notes 2 and 6 drawn in their places";
  EXPECT_EQ(white(1) + white(3) + white(4) + white(5), 0) << "no other note drawn";
  ASSERT_TRUE(game.Exit());
  ExpectCleanExit(game);
}

// Ctrl+Z undoes and Ctrl+Y redoes by the letter the layout gives: on a
// German keyboard the key marked Z (where a US one has Y), with Caps Lock on
// too; on a Russian one, which gives no Latin letter, the key in Z's and Y's
// places.
TEST(RealWindow, UndoAndRedoKeysFollowTheKeyboardLayout) {
  const struct {
    const char* layout;
    QStringList undo, redo;
  } rows[] = {
      {"de", {"ctrl+z"}, {"ctrl+y"}},
      {"us", {"Caps_Lock", "ctrl+z", "Caps_Lock"}, {"Caps_Lock", "ctrl+shift+z", "Caps_Lock"}},
      {"ru", {"ctrl+Cyrillic_ya"}, {"ctrl+Cyrillic_en"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.layout);
    KeyboardLayout layout(row.layout);
    ASSERT_TRUE(layout.set()) << "setxkbmap " << row.layout << " failed";
    Game game;
    ASSERT_TRUE(game.Start());
    WaitForBoard(game);
    game.Focus();
    const QPoint cell = CellCentre(2, 2);
    auto black = [&] { return Highlighted(game, cell); };
    // The highlighted cell's number is drawn in white on its black.
    auto whiteNumber = [&] {
      const QImage shot = game.Shot();
      int white = 0;
      for (int x = -12; x < 12; ++x)
        for (int y = -12; y < 12; ++y) white += game.ClientPixel(shot, cell.x() + x, cell.y() + y) == qRgb(255, 255, 255);
      return white > 10;
    };
    Press(game, cell);
    ASSERT_TRUE(WaitFor(black, 5000)) << "the cell was not selected";
    Press(game, Centre(layout::NumberButton(3)));
    ASSERT_TRUE(WaitFor([&] { return !black(); }, 5000)) << "3 was not written";
    game.Keys(row.undo);
    EXPECT_TRUE(WaitFor([&] { return black() && !whiteNumber(); }, 5000))
        << "undone: the cell empty, selected and highlighted again";
    game.Keys(row.redo);
    EXPECT_TRUE(WaitFor([&] { return black() && whiteNumber(); }, 5000))
        << "redone: the number back in its cell, highlighted";
    ASSERT_TRUE(game.Exit());
    ExpectCleanExit(game);
  }
}

// The black run across vertical edge `x` of the client area at height `y`:
// 2 pixels between two cells of an area, 6 with the area borders on between
// two areas.
int BlackRunAcross(Game& game, const QImage& shot, int x, int y) {
  int from = x, to = x;
  while (from > x - 10 && IsBlack(game.ClientPixel(shot, from - 1, y))) --from;
  while (to < x + 10 && IsBlack(game.ClientPixel(shot, to, y))) ++to;
  return to - from;
}

// Whether every inner vertical edge of the 5 x 5 board is as wide as the
// setting asks: areas told apart by their colours on either side.
bool BordersShown(Game& game, bool on, QString* why) {
  const QImage shot = game.Shot();
  int apart = 0;
  for (int r = 0; r < 5; ++r)
    for (int c = 1; c < 5; ++c) {
      const int x = layout::Cell(r, c).left, y = CellCentre(r, c).y() + 10;
      const bool differ = game.ClientPixel(shot, x - 15, y) != game.ClientPixel(shot, x + 15, y);
      apart += differ;
      const int want = on && differ ? 2 * layout::kAreaBand : 2, run = BlackRunAcross(game, shot, x, y);
      if (run != want) {
        *why = QString("edge left of cell %1,%2: %3 pixels, not %4").arg(r).arg(c).arg(run).arg(want);
        return false;
      }
    }
  *why = apart ? "" : "no two areas side by side";
  return apart > 0;
}

// Options > Area borders, by mouse and by keys; the menu shows where the
// Options title stands.
TEST(RealWindow, AreaBordersByMouseAndByKeys) {
  Game game;
  ASSERT_TRUE(game.Start());
  WaitForBoard(game);
  game.Focus();
  QString why;
  EXPECT_TRUE(BordersShown(game, false, &why)) << why.toStdString();
  auto openOptionsByKeys = [&] {
    const int before = game.OwnWindows();
    game.Keys({"F10", "Right"});
    return WaitFor([&] { return game.OwnWindows() > before; }, 5000);
  };
  // The menu opens under its title: remember where, and close it.
  ASSERT_TRUE(openOptionsByKeys());
  const QStringList windows = RunTool("xdotool", {"search", "--onlyvisible", "--pid",
                                                  QString::number(game.process.processId())})
                                  .split('\n', Qt::SkipEmptyParts);
  QRect menu;
  for (const QString& w : windows)
    if (w.toULongLong() != game.window) menu = WindowGeometry(w.toULongLong());
  ASSERT_TRUE(menu.isValid());
  game.Keys({"Escape", "Escape"});
  ASSERT_TRUE(WaitFor([&] { return game.OwnWindows() == 1; }, 5000));

  // By mouse: the title, then the middle one of the menu's three items.
  const int before = game.OwnWindows();
  RunTool("xdotool", {"mousemove", QString::number(menu.x() + 10),
                      QString::number(game.geometry.y() + game.menuBarHeight / 2), "click", "1"});
  ASSERT_TRUE(WaitFor([&] { return game.OwnWindows() > before; }, 5000));
  RunTool("xdotool", {"mousemove", QString::number(menu.x() + menu.width() / 2),
                      QString::number(menu.y() + menu.height() / 2), "click", "1"});
  EXPECT_TRUE(WaitFor([&] { return BordersShown(game, true, &why); }, 5000)) << "by mouse: " << why.toStdString();

  // By keys: F10, Right to Options, Down to the item, Return; off, then on.
  for (bool on : {false, true}) {
    ASSERT_TRUE(openOptionsByKeys());
    game.Keys({"Down", "Return"});
    EXPECT_TRUE(WaitFor([&] { return BordersShown(game, on, &why); }, 5000))
        << "by keys, " << on << ": " << why.toStdString();
  }
  ASSERT_TRUE(game.Exit());
  ExpectCleanExit(game);
}

using tools::EnvCount;

// Random clicks anywhere in the client area and random menu items but Exit,
// from a fixed seed, closing every box that appears; every few hundred
// actions the window must still answer a New and a cell click.
TEST(RealWindow, SurvivesThousandsOfRandomActions) {
  const int actions = EnvCount("NUMCAGE_MONKEY_ACTIONS", 2000);
  Game game;
  ASSERT_TRUE(game.Start({"PATH="}));
  std::mt19937 rng(20261222);
  auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  int boxes = 0, menuChoices = 0, probes = 0;
  auto closeBoxes = [&] {
    for (QStringList open = game.Boxes(); !open.isEmpty(); open = game.Boxes()) {
      ASSERT_FALSE(game.CloseBox(2000).isEmpty());
      ++boxes;
    }
  };
  // Clicks go in batches of up to eight between looks for boxes; a box that
  // opens within a batch only blocks the clicks after it.
  std::vector<QPoint> batch;
  for (int i = 0; i < actions; ++i) {
    const bool menuChoice = pick(100) < 10;
    if (!menuChoice) batch.emplace_back(pick(kClientWidth), pick(kClientHeight));
    const bool probe = i % 400 == 399;
    if (!menuChoice && !probe && batch.size() < 8 && i + 1 < actions) continue;
    game.Clicks(batch);
    batch.clear();
    if (menuChoice) {
      closeBoxes();  // a box would keep the menu bar from opening
      ++menuChoices;
      switch (pick(3)) {
        case 0: game.Choose(Game::kPuzzle, 0); break;
        case 1: game.Choose(Game::kOptions, 0, pick(3)); break;
        default: game.Choose(Game::kHelp, pick(3)); break;
      }
    }
    closeBoxes();
    ASSERT_TRUE(game.Running()) << "the program ended at action " << i;
    if (probe) {
      // Responsive: a New, then a click that highlights cell (0,0).
      ++probes;
      closeBoxes();
      game.Choose(Game::kPuzzle, 0);
      Press(game, CellCentre(0, 0));
      const QPoint cell = CellCentre(0, 0);
      EXPECT_TRUE(WaitFor([&] { return IsBlack(game.ClientPixel(game.Shot(), cell.x(), cell.y())); }, 10000))
          << "no answer at action " << i;
      closeBoxes();
    }
  }
  std::printf("monkey: %d actions (%d menu choices), %d boxes closed, %d responsiveness probes\n", actions,
              menuChoices, boxes, probes);
  ASSERT_TRUE(game.Exit());
  ExpectCleanExit(game);
}

}  // namespace
}  // namespace numcage::testing

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
