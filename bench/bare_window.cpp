// bare-window: a plain Qt window with as many widgets as the game's, of the
// same kinds, and nothing else: no puzzle, no layout numbers, no
// accessibility interfaces of the game's. The yardstick for the game's
// start-up: scripts/startup-figures times both to a shown window.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Numcage");
  auto* client = new QWidget(&window);
  window.setCentralWidget(client);
  for (const char* menu : {"Puzzle", "Options", "Help"}) window.menuBar()->addMenu(menu)->addAction("Item");
  new QLabel("Title", client);
  for (int i = 0; i < 2; ++i) (new QPlainTextEdit(client))->setPlainText("Text");
  // The board: a shape, a number and a clue for each of the 36 cells.
  for (int i = 0; i < 36; ++i) {
    (new QWidget(client))->setGeometry(8 + 60 * (i % 6), 224 + 60 * (i / 6), 60, 60);
    (new QLabel("1", client))->setGeometry(8 + 60 * (i % 6), 234 + 60 * (i / 6), 60, 40);
    new QLabel("12+", client);
  }
  for (int i = 0; i < 10; ++i) new QPushButton("Button", client);
  window.resize(1040, 613);
  window.show();
  return app.exec();
}
