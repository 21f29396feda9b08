#include "ui/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <vector>

#include "front/layout.h"
#include "front/placement.h"

namespace numcage {

namespace {

layout::Box ToBox(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

}  // namespace

FramePlacement::FramePlacement(QWidget* window) : QObject(window), window_(window) {}

void FramePlacement::Shown() {
  // Once now, with the frame as far as it is known, and once more when the
  // window manager has put its frame round the window.
  Place();
  QWindow* handle = window_->windowHandle();
  framePending_ = handle && handle->frameMargins().isNull();
  if (framePending_) handle->installEventFilter(this);
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
  QWindow* handle = window_->windowHandle();
  if (framePending_ && event->type() == QEvent::Expose && watched == handle && !handle->frameMargins().isNull()) {
    framePending_ = false;
    handle->removeEventFilter(this);
    Place();
  }
  return QObject::eventFilter(watched, event);
}

void FramePlacement::Place() {
  // The primary monitor first, so that it wins a tie.
  QList<QScreen*> screens = QGuiApplication::screens();
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    screens.removeAll(primary);
    screens.prepend(primary);
  }
  std::vector<placement::Monitor> monitors;
  for (const QScreen* screen : screens) monitors.push_back({ToBox(screen->geometry()), ToBox(screen->availableGeometry())});
  if (monitors.empty()) return;
  // Qt gives the frame in whole device-independent pixels, rounded; at a
  // fractional scale its true size may be up to one more.
  const qreal scale = window_->devicePixelRatioF();
  const int slack = scale == std::floor(scale) ? 0 : 1;
  const QSize frame = window_->frameGeometry().size() + QSize(slack, slack);
  const placement::Point place = placement::PlaceOnMonitors(monitors, {frame.width(), frame.height()},
                                                            {layout::kWindowLeft, layout::kWindowTop});
  window_->move(place.x, place.y);
}

}  // namespace numcage
