// Numcage: starts the application and its one window and runs the event loop
// until the window is closed.
#include <QApplication>

#include "numcage_u1.h"
#include "shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  numcage::QtShell shell;
  numcage::TfNumcage window(shell);
  window.show();
  return app.exec();
}
