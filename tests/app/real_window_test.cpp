// Starts the built program on a real X server and looks at what it draws.
#include <QSet>

#include "game/puzzle.h"
#include "x11_session.h"

#ifndef NUMCAGE_PROGRAM
#error "NUMCAGE_PROGRAM must name the built program"
#endif

namespace numcage::testing {
namespace {

constexpr int kClientWidth = 1040, kClientHeight = 590;

QSet<QRgb> AreaColourSet() {
  QSet<QRgb> set;
  for (TColor c : AreaColours) set.insert(qRgb(Red(c), Green(c), Blue(c)));
  return set;
}

bool IsBlack(QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; }

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "real-window tests need an X server (DISPLAY)";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(NUMCAGE_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted(10000)) << program.errorString().toStdString();
    window = FindWindow("Numcage", 20000);
    ASSERT_NE(window, 0u) << "the Numcage window did not appear";
  }
  void TearDown() override {
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished();
    }
  }

  // Opens Puzzle with the mouse and picks Exit with the keyboard, until the
  // program has gone.
  void ChooseExit(const QRect& geometry, int menuBarHeight) {
    const QString x = QString::number(geometry.x() + 20), y = QString::number(geometry.y() + menuBarHeight / 2);
    WaitFor(
        [&] {
          RunTool("xdotool", {"mousemove", x, y, "click", "1"});
          RunTool("xdotool", {"key", "--delay", "50", "Down", "Down", "Return"});
          return program.waitForFinished(1500);
        },
        20000);
  }

  QProcess program;
  quint64 window = 0;
};

TEST_F(RealWindow, ShowsTheBoardAndExitsCleanly) {
  // Wait until the board is painted: the first cell's centre has an area colour.
  const QSet<QRgb> areaColours = AreaColourSet();
  QImage shot;
  int clientTop = -1;
  WaitFor(
      [&] {
        shot = GrabWindow(window);
        // The top edge of cell (0,0): black, with an area colour below it.
        for (int y = 0; y + 5 < shot.height(); ++y)
          if (IsBlack(shot.pixel(38, y)) && areaColours.contains(shot.pixel(38, y + 5)) &&
              areaColours.contains(shot.pixel(38, y + 30))) {
            clientTop = y - 224;
            return true;
          }
        return false;
      },
      20000);
  ASSERT_GE(clientTop, 0) << "no board cell found in the window";
  const QRect geometry = WindowGeometry(window);
  EXPECT_EQ(geometry.width(), kClientWidth);
  EXPECT_EQ(geometry.height() - clientTop, kClientHeight) << "the client area lies below a menu bar of " << clientTop;
  EXPECT_EQ(shot.size(), geometry.size());

  auto at = [&](int x, int y) { return shot.pixel(x, clientTop + y); };
  const QRgb background = at(380, 300);  // between the board and the help text
  EXPECT_FALSE(areaColours.contains(background));
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
      const int left = 8 + 60 * c, top = 224 + 60 * r;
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
  const QString icon = RunTool("xprop", {"-id", QString::number(window), "_NET_WM_ICON"});
  EXPECT_TRUE(icon.contains("_NET_WM_ICON(CARDINAL) = ")) << icon.left(200).toStdString();

  ChooseExit(geometry, clientTop);
  ASSERT_EQ(program.state(), QProcess::NotRunning) << "Puzzle > Exit did not end the program";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace numcage::testing

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
