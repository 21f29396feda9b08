// window-shot ID OUT.png: saves a picture of the X window ID (as xdotool
// prints it) to OUT.png, or as a plain pixel map to OUT.ppm. For the
// README's screenshot and for the tests that look at a window they do not
// draw.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  bool ok = false;
  const WId id = argc == 3 ? QString(argv[1]).toULongLong(&ok) : 0;
  if (!ok) {
    std::fprintf(stderr, "usage: window-shot WINDOW_ID OUT.png|OUT.ppm\n");
    return 2;
  }
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(id);
  if (shot.isNull() || !shot.save(argv[2])) {
    std::fprintf(stderr, "window-shot: could not capture window %s into %s\n", argv[1], argv[2]);
    return 1;
  }
  return 0;
}
