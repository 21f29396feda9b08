// What the window looks like in pixels: readable text under a light and a
// dark desktop palette, and board outlines of whole device pixels at the
// scale the test runs at (QT_SCALE_FACTOR).
#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <cmath>
#include <map>

#include "front/layout.h"
#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(QRgb p) {
  auto channel = [](int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}
double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `region` of `shot` against the pixels around
// it: the background is the region's most common colour, the text colour
// the pixel that differs from it most. Fails when the region holds no text.
double TextContrast(const QImage& shot, QRect region) {
  std::map<QRgb, int> counts;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x) ++counts[shot.pixel(x, y) | 0xFF000000u];
  QRgb background = 0;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) std::tie(background, most) = std::tie(colour, count);
  double best = 1;
  for (const auto& [colour, count] : counts) best = std::max(best, Contrast(colour, background));
  return best;
}

QPalette DarkPalette() {
  // What a dark desktop theme hands Qt: light text on dark grey.
  QPalette p;
  const QColor window(0x32, 0x32, 0x32), base(0x2d, 0x2d, 0x2d), text(0xf0, 0xf0, 0xf0);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
  p.setColor(QPalette::Midlight, QColor(0x46, 0x46, 0x46));
  p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
  p.setColor(QPalette::Dark, QColor(0x1e, 0x1e, 0x1e));
  p.setColor(QPalette::Shadow, Qt::black);
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x91, 0x91, 0x91));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x91, 0x91, 0x91));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x91, 0x91, 0x91));
  return p;
}

class LooksTest : public WindowTest {
 public:
  // Each test opens the window under its palette.
  void SetUp() override { light_ = QApplication::palette(); }
  void TearDown() override {
    window.reset();
    QApplication::setPalette(light_);
  }
  // The window as drawn, in device pixels, and a control's region in it.
  QImage Shot() const { return window->grab().toImage(); }
  QRect Region(QWidget* w, int inset = 0) const {
    const qreal s = window->devicePixelRatioF();
    const QRect r = QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()).adjusted(inset, inset, -inset, -inset);
    return {QPoint(qRound(r.left() * s), qRound(r.top() * s)), QSize(qRound(r.width() * s), qRound(r.height() * s))};
  }

 protected:
  QPalette light_;
};

TEST_F(LooksTest, EveryTextIsReadableUnderALightAndADarkPalette) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark palette" : "light palette");
    QApplication::setPalette(dark ? DarkPalette() : light_);
    Open(kFixedSeed);
    // A cell with a number and a clue, in its normal and its highlighted look.
    ClickCell(0, 0);
    PressNumber(3);
    QImage normal = Shot();
    ClickCell(0, 0);
    QImage highlighted = Shot();
    struct Text {
      const char* what;
      QRect region;
    };
    const Text texts[] = {
        {"title", Region(window->StaticText1)},
        {"rules", Region(window->edRules, 3)},
        {"help", Region(window->edHelp, 3)},
        {"menu bar", Region(window->menuBar())},
        {"Done", Region(window->btDone, 5)},
        {"Clear", Region(window->btClear, 5)},
        {"Clear all", Region(window->btClearAll, 5)},
        {"1", Region(window->bt1, 5)},
        {"6", Region(window->bt6, 5)},
    };
    for (const Text& t : texts) EXPECT_GE(TextContrast(normal, t.region), 4.5) << t.what;
    // Inside the outline: the number, and the clue in the top strip.
    const QRect number = Region(window->laGrids[0][0], 2), clue = Region(window->laClues[0][0]);
    for (const QImage& shot : {normal, highlighted}) {
      const char* look = &shot == &normal ? "normal" : "highlighted";
      EXPECT_GE(TextContrast(shot, number), 4.5) << "number, " << look;
      EXPECT_GE(TextContrast(shot, clue), 4.5) << "clue, " << look;
    }
  }
}

// Every cell boundary of a 6 x 6 board is a solid run of black exactly as
// wide as two outlines, every outer edge one outline wide, at whatever scale
// the test runs.
TEST_F(LooksTest, BoardOutlinesAreWholeDevicePixels) {
  Open(kFixedSeed);
  New(6);
  const QImage shot = Shot();
  const qreal s = window->devicePixelRatioF();
  const int line = std::max(1, qRound(s));
  // Cell edges in device pixels of the window.
  const QPoint origin = window->centralWidget()->mapTo(window.get(), QPoint(0, 0));
  auto edgeX = [&](int c) { return qRound((origin.x() + 8 + 60 * c) * s); };
  auto edgeY = [&](int r) { return qRound((origin.y() + 224 + 60 * r) * s); };
  ASSERT_EQ(std::abs((origin.y() * s) - std::round(origin.y() * s)) < 1e-9, true)
      << "the client area starts between device pixels, at " << origin.y() * s;
  auto black = [&](int x, int y) { return (shot.pixel(x, y) & 0xFFFFFFu) == 0; };
  int faults = 0;
  auto expectRun = [&](bool vertical, int at, int from, int to, int before, int after, const char* what) {
    // A run across `from`..`to` along the edge, `before` pixels before the
    // edge and `after` from it, black; the pixel on either side is not.
    for (int along = from; along < to && faults < 10; ++along)
      for (int d = -before - 1; d <= after; ++d) {
        const int x = vertical ? at + d : along, y = vertical ? along : at + d;
        const bool inside = d >= -before && d < after;
        const bool outsideChecked = along == (from + to) / 2;  // the run's width, in mid-cell
        if (inside ? !black(x, y) : (outsideChecked && black(x, y))) {
          ADD_FAILURE() << what << " at device pixel (" << x << ", " << y << "): "
                        << (inside ? "not black" : "black beyond the run") << ", scale " << s;
          ++faults;
        }
      }
  };
  for (int r = 0; r < 6; ++r)
    for (int i = 0; i <= 6; ++i) {
      const int before = i == 0 ? 0 : line, after = i == 6 ? 0 : line;
      // Vertical edge i in row r, and horizontal edge i in column r; both
      // only along the cell's middle stretch, away from corners.
      expectRun(true, edgeX(i), edgeY(r) + line, edgeY(r + 1) - line, before, after, "vertical edge");
      expectRun(false, edgeY(i), edgeX(r) + line, edgeX(r + 1) - line, before, after, "horizontal edge");
    }
}

// With Options > Area borders checked, every edge between two cells of
// different areas, and only those, is a black run of two bands, whole device
// pixels at the scale the test runs; on the selected cell its bands are
// white. The areas come from the window's own table; several seeded boards
// of each size, through New, Show, selection and a size change.
class AreaBordersTest : public LooksTest {
 public:
  struct Edges {
    int line, band;
  };
  Edges Widths() const {
    const qreal s = window->devicePixelRatioF();
    return {std::max(1, qRound(s)), std::max(layout::kAreaBand, qRound(layout::kAreaBand * s))};
  }
  // Checks every inner edge of the board in `shot` against the area table,
  // along the middle of each edge, and the outer edge one outline wide.
  void ExpectBands(const QImage& shot, const char* when) {
    SCOPED_TRACE(when);
    const int n = window->room.iSize;
    const qreal s = window->devicePixelRatioF();
    const auto [line, band] = Widths();
    const QPoint origin = window->centralWidget()->mapTo(window.get(), QPoint(0, 0));
    auto edgeX = [&](int c) { return qRound((origin.x() + layout::Cell(0, c).left) * s); };
    auto edgeY = [&](int r) { return qRound((origin.y() + layout::Cell(r, 0).top) * s); };
    auto colour = [&](int x, int y) { return shot.pixel(x, y) & 0xFFFFFFu; };
    int faults = 0;
    // Along edge `at` (vertical or not), at `along`: from the edge back
    // `before` pixels in the cell before it and `after` in the cell after,
    // each pixel black, or white for a band in a selected cell; the next
    // pixel on either side is neither, but for the black fill of a selected
    // cell.
    auto expectRun = [&](bool vertical, int at, int along, int before, int after, bool apart, bool selBefore,
                         bool selAfter) {
      auto px = [&](int d) { return vertical ? colour(at + d, along) : colour(along, at + d); };
      for (int d = -before - 1; d <= after && faults < 10; ++d) {
        const bool inside = d >= -before && d < after;
        const bool selected = d < 0 ? selBefore : selAfter;
        const QRgb ink = selected && apart ? 0xFFFFFFu : 0u;
        const bool ok = inside ? px(d) == ink : (px(d) != 0u && px(d) != 0xFFFFFFu) || selected;
        if (!ok) {
          ADD_FAILURE() << (vertical ? "vertical" : "horizontal") << " edge at device pixel " << at << ", " << along
                        << ", offset " << d << ": " << std::hex << px(d) << std::dec << ", scale " << s;
          ++faults;
        }
      }
    };
    // The look decides: after a verdict the highlighted cell keeps its look
    // with nothing selected.
    auto selected = [&](int r, int c) { return Highlighted(r, c); };
    for (int r = 0; r < n; ++r)
      for (int i = 0; i <= n; ++i) {
        // Vertical edge i in row r, between cells (r, i - 1) and (r, i).
        const bool outer = i == 0 || i == n;
        const bool apart = !outer && window->room.aAreas[r][i - 1] != window->room.aAreas[r][i];
        const int w = apart ? band : line;
        // Half way along, away from the clue and the number.
        const int alongV = (edgeY(r) + edgeY(r + 1)) / 2 + qRound(10 * s);
        expectRun(true, edgeX(i), alongV, i == 0 ? 0 : w, i == n ? 0 : w, apart, i > 0 && selected(r, i - 1),
                  i < n && selected(r, i));
        // Horizontal edge i in column r, between cells (i - 1, r) and (i, r).
        const bool apartH = !outer && window->room.aAreas[i - 1][r] != window->room.aAreas[i][r];
        const int h = apartH ? band : line;
        const int alongH = (edgeX(r) + edgeX(r + 1)) / 2 + qRound(20 * s);
        expectRun(false, edgeY(i), alongH, i == 0 ? 0 : h, i == n ? 0 : h, apartH, i > 0 && selected(i - 1, r),
                  i < n && selected(i, r));
      }
  }
  void SetBorders(bool on) {
    if (window->mOptionsBorders->isChecked() != on) window->mOptionsBorders->trigger();
    ASSERT_EQ(window->room.bAreaBorders, on);
  }
};

TEST_F(AreaBordersTest, BandsLieOnEveryAreaEdgeAndOnlyThere) {
  for (std::uint32_t seed : {kFixedSeed, 7u, 20261223u}) {
    Open(seed);
    for (int size : {4, 5, 6}) {
      SCOPED_TRACE(::testing::Message() << "seed " << seed << ", size " << size);
      New(size);
      SetBorders(true);
      ExpectBands(Shot(), "checked");
      SetBorders(false);
    }
  }
}

TEST_F(AreaBordersTest, UncheckedIsTodaysLookAndTheBandsSurviveEveryChange) {
  Open(kFixedSeed);
  ClickCell(0, 0);
  PressNumber(2);
  ClickCell(2, 1);
  const QImage today = Shot();
  SetBorders(true);
  ExpectBands(Shot(), "checked during play, a cell selected");
  EXPECT_EQ(window->room.iSelRow, 2);
  EXPECT_EQ(Text(0, 0), "2");
  EXPECT_TRUE(window->btDone->isEnabled());
  // The clues stand clear of the bands.
  for (int r = 0; r < window->room.iSize; ++r)
    for (int c = 0; c < window->room.iSize; ++c)
      EXPECT_EQ(window->laClues[r][c]->pos() - window->shGrids[r][c]->pos(),
                QPoint(layout::kAreaBand + layout::kClueInset, layout::kAreaBand + layout::kClueInset));
  SetBorders(false);
  EXPECT_EQ(Shot(), today) << "unchecking does not bring back today's look";

  SetBorders(true);
  ClickCell(3, 3);
  ExpectBands(Shot(), "another cell selected");
  Press(window->btDone);
  ExpectBands(Shot(), "after the verdict");
  Press(window->btShow);
  ExpectBands(Shot(), "after Show");
  window->mOptionsSize6->trigger();
  ExpectBands(Shot(), "after a size item");
  EXPECT_EQ(window->room.iSize, 5);
  window->mPuzzleNew->trigger();
  ExpectBands(Shot(), "on the next puzzle");
  EXPECT_EQ(window->room.iSize, 6);
  New(4);
  SetBorders(false);
  // The board alone: the focus and the buttons' states differ from a new window's.
  const QRect board = Region(window->shGrids[0][0]).united(Region(window->shGrids[3][3]));
  const QImage plain = Shot().copy(board);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(window->laClues[r][c]->pos() - window->shGrids[r][c]->pos(),
                QPoint(layout::kClueInset, layout::kClueInset));
  // The same puzzle in a window that never had them: the same News.
  Open(kFixedSeed);
  window->mOptionsSize6->trigger();
  window->mPuzzleNew->trigger();
  New(4);
  EXPECT_EQ(Shot().copy(board), plain) << "unchecked after use differs from a window that never had them";
}

}  // namespace
}  // namespace numcage::testing
