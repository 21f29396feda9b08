/*
 * Puts the window's two requests to the desktop through Qt: a modal message box and the default
 * browser.
 */
#include "ui/shell.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace numcage {

void QtShell::Inform(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  // Without this Qt guesses the format, and text that looks like HTML would lose its '\n' breaks.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtShell::OpenAddress(const QUrl& address) { return QDesktopServices::openUrl(address); }

}  // namespace numcage
