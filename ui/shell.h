// What the window asks of the desktop: modal information boxes and opening an
// address in the browser. Tests hand the window a recorder instead.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace numcage {

class Shell {
 public:
  virtual ~Shell() = default;
  // Shows a modal information box with the title, the text and one OK button,
  // and returns when the player has closed it.
  virtual void Inform(QWidget* parent, const QString& title, const QString& text) = 0;
  // Asks the desktop to open the address in the default browser. Returns
  // whether it could; the window does not act on a failure.
  virtual bool OpenAddress(const QUrl& address) = 0;
};

// The real desktop: Qt's message box and desktop services.
class QtShell : public Shell {
 public:
  void Inform(QWidget* parent, const QString& title, const QString& text) override;
  bool OpenAddress(const QUrl& address) override;
};

}  // namespace numcage
