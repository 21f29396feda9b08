// Where the window's frame stands on the desktop: at its place on the
// monitor that placement::ChooseMonitor picks, moved just enough to lie
// wholly in that monitor's available area.
#pragma once

#include <QObject>

class QWidget;

namespace numcage {

// Places `window` when it is shown, and once more when the window manager
// has put its frame round it, which it has by the first time it shows the
// window. Owned by the window.
class FramePlacement : public QObject {
 public:
  explicit FramePlacement(QWidget* window);
  // For the window's own show event (not a spontaneous one).
  void Shown();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QWidget* window_;
  // Shown, but the window manager has not told the frame's size yet.
  bool framePending_ = false;
};

}  // namespace numcage
