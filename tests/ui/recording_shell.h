// A desktop seam for tests: records every box and address instead of showing
// or opening anything.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

#include "ui/shell.h"

namespace numcage::testing {

class RecordingShell : public Shell {
 public:
  struct Box {
    QString title, text;
  };
  void Inform(QWidget*, const QString& title, const QString& text) override {
    boxes.push_back({title, text});
    if (onInform) onInform();
  }
  bool OpenAddress(const QUrl& address) override {
    addresses.push_back(address);
    return openSucceeds;
  }

  std::vector<Box> boxes;
  std::vector<QUrl> addresses;
  bool openSucceeds = true;
  // Runs while a box would be open, to look at the window behind it.
  std::function<void()> onInform;
};

}  // namespace numcage::testing
