// Drives a real program's window on the X server named by DISPLAY, through
// xdotool and xwininfo, and captures it with Qt.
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

// The visible top-level window whose title is exactly `title`, or 0.
inline quint64 FindWindow(const QString& title, int ms) {
  quint64 id = 0;
  WaitFor(
      [&] {
        const QString out = RunTool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"});
        id = out.split('\n', Qt::SkipEmptyParts).value(0).toULongLong();
        return id != 0;
      },
      ms);
  return id;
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

}  // namespace numcage::testing
