// Numcage: starts the application and its one window and runs the event loop
// until the window is closed.
#include <QApplication>
#include <QIcon>

#include "ui/numcage_u1.h"
#include "ui/shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QIcon icon;
  for (int size : {NUMCAGE_WINDOW_ICON_SIZES}) icon.addFile(QString(":/icons/numcage-%1.png").arg(size));
  app.setWindowIcon(icon);
  numcage::QtShell shell;
  numcage::TfNumcage window(shell);
  window.show();
  return app.exec();
}
