// Drives the built program's window on the X server named by DISPLAY, as a
// player would, through xdotool and xwininfo, and captures it with Qt.
#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <vector>

#include "front/layout.h"

#ifndef NUMCAGE_PROGRAM
#error "NUMCAGE_PROGRAM must name the built program"
#endif

namespace numcage::testing {

// Runs a helper command to its end and returns its standard output.
inline QString RunTool(const QString& program, const QStringList& args, int* status = nullptr) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
  }
  if (status) *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Polls `condition` every few milliseconds until it holds or `ms` pass.
template <class F>
bool WaitFor(F condition, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > ms) return false;
    QThread::msleep(20);
  }
  return true;
}

// Visible windows of process `pid` whose title matches the regular
// expression: another program's windows, another game's among them, are
// never taken for ours.
inline QStringList VisibleWindows(qint64 pid, const QString& title) {
  return RunTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid), "--name", title})
      .split('\n', Qt::SkipEmptyParts);
}

// The window's position on the root window and its size.
inline QRect WindowGeometry(quint64 id) {
  const QString info = RunTool("xwininfo", {"-id", QString::number(id)});
  auto field = [&](const char* name) {
    const auto m = QRegularExpression(QString(name) + R"(:\s+(-?\d+))").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  };
  return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

inline QImage GrabWindow(quint64 id) {
  return QGuiApplication::primaryScreen()->grabWindow(static_cast<WId>(id)).toImage();
}

// The game as a separate process with its window.
class Game {
 public:
  static constexpr int kClientHeight = layout::kClientHeight;
  enum Menu { kPuzzle = 0, kOptions = 1, kHelp = 2 };

  ~Game() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished();
    }
  }

  // Starts the program with `env` added to the environment and waits for its
  // window. Returns false, with a test failure, when it does not appear.
  bool Start(const QStringList& env = {}) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
      ADD_FAILURE() << "real-window tests need an X server (DISPLAY)";
      return false;
    }
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("QT_QPA_PLATFORM", "xcb");
    for (const QString& kv : env) e.insert(kv.section('=', 0, 0), kv.section('=', 1));
    process.setProcessEnvironment(e);
    process.start(NUMCAGE_PROGRAM, {});
    if (!process.waitForStarted(10000)) {
      ADD_FAILURE() << process.errorString().toStdString();
      return false;
    }
    WaitFor(
        [&] {
          window = VisibleWindows(process.processId(), "^Numcage$").value(0).toULongLong();
          return window != 0 || process.state() == QProcess::NotRunning;
        },
        20000);
    if (!window) {
      ADD_FAILURE() << "the Numcage window did not appear";
      return false;
    }
    geometry = WindowGeometry(window);
    menuBarHeight = geometry.height() - kClientHeight;
    return true;
  }

  // Whether the program still runs. QProcess learns of an end only from its
  // event loop or a wait, so this waits for no time.
  bool Running() {
    if (process.state() != QProcess::NotRunning) process.waitForFinished(0);
    return process.state() != QProcess::NotRunning;
  }

  // Left clicks at points of the client area, in one xdotool call: each
  // call costs tens of milliseconds.
  void Clicks(const std::vector<QPoint>& points) {
    QStringList args;
    for (QPoint p : points)
      args << "mousemove" << QString::number(geometry.x() + p.x()) << QString::number(geometry.y() + menuBarHeight + p.y())
           << "click" << "--delay" << "0" << "1";
    RunTool("xdotool", args);
  }
  void Click(int x, int y) { Clicks({QPoint(x, y)}); }
  // Types `keys` into the window, `delayMs` apart; 0 types them all at once,
  // as keys typed ahead reach the program.
  void Keys(const QStringList& keys, int delayMs = 30) {
    RunTool("xdotool", QStringList{"key", "--delay", QString::number(delayMs)} + keys);
  }
  // Gives the window the keyboard focus, as a window manager would.
  void Focus() { RunTool("xdotool", {"windowfocus", "--sync", QString::number(window)}); }

  // Chooses a menu item with the mouse on the menu bar and the keyboard in the
  // menus: item `item` of menu `menu`, or item `subItem` of its submenu.
  void Choose(Menu menu, int item, int subItem = -1) {
    // Keys sent before the menu is up would go to the window itself. A box
    // that was still opening when the click came keeps the menu shut: close
    // it and click again.
    bool open = false;
    for (int tries = 0; tries < 3 && !open; ++tries) {
      const int before = OwnWindows();
      RunTool("xdotool", {"mousemove", QString::number(geometry.x() + 20),
                          QString::number(geometry.y() + menuBarHeight / 2), "click", "--delay", "0", "1"});
      open = WaitFor([&] { return OwnWindows() > before; }, 2000);
      if (!open) CloseBox(500);
    }
    if (!open) {
      ADD_FAILURE() << "the Puzzle menu did not open";
      return;
    }
    // The click opens Puzzle with no item active. Right moves to Options and
    // Left, round the end, to Help; either activates the first item there.
    QStringList keys;
    if (menu == kPuzzle) keys << "Down";
    if (menu == kOptions) keys << "Right";
    if (menu == kHelp) keys << "Left";
    for (int i = 0; i < item; ++i) keys << "Down";
    if (subItem >= 0) {
      keys << "Right";  // opens the submenu on its first item
      for (int i = 0; i < subItem; ++i) keys << "Down";
    }
    keys << "Return";
    Keys(keys);
  }

  // The program's visible windows: the main one, menus and boxes.
  int OwnWindows() {
    return static_cast<int>(
        RunTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(process.processId())})
            .split('\n', Qt::SkipEmptyParts)
            .size());
  }

  // Message boxes on screen: every visible window of the game's titled like
  // it, other than its main window.
  QStringList Boxes() {
    QStringList boxes = VisibleWindows(process.processId(), "^(Numcage|About \"Numcage\")$");
    boxes.removeAll(QString::number(window));
    return boxes;
  }
  // Waits for a box, closes it with Return and returns its title, or "" when
  // none appeared within `ms`.
  QString CloseBox(int ms = 5000) {
    QStringList boxes;
    if (!WaitFor([&] { return !(boxes = Boxes()).isEmpty(); }, ms)) return {};
    const QString title = RunTool("xdotool", {"getwindowname", boxes[0]}).trimmed();
    WaitFor(
        [&] {
          RunTool("xdotool", {"windowfocus", "--sync", boxes[0]});
          RunTool("xdotool", {"key", "Return"});
          return !Boxes().contains(boxes[0]);
        },
        ms);
    return title;
  }

  QImage Shot() { return GrabWindow(window); }
  QRgb ClientPixel(const QImage& shot, int x, int y) const { return shot.pixel(x, menuBarHeight + y); }

  // Chooses Puzzle > Exit until the program has gone.
  bool Exit() {
    return WaitFor(
        [&] {
          Choose(kPuzzle, 1);
          return process.waitForFinished(1500);
        },
        20000);
  }
  QString Errors() { return QString::fromLocal8Bit(process.readAllStandardError()); }

  QProcess process;
  quint64 window = 0;
  QRect geometry;
  int menuBarHeight = 0;
};

// Reports from the sanitizers in a process's error output.
inline bool HasSanitizerReport(const QString& errors) {
  return errors.contains("ERROR: AddressSanitizer") || errors.contains("ERROR: LeakSanitizer") ||
         errors.contains("runtime error:");
}

}  // namespace numcage::testing
