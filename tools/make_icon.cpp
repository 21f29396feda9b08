// make-icon OUTDIR: draws the application icon at every size it is needed in
// and writes OUTDIR/numcage-<size>.png for the desktop and OUTDIR/numcage.ico
// (256, 128, 64, 48, 32 and 16 pixels, 32 bits with alpha, the 256-pixel
// image stored as PNG, the others as bitmaps) for the Windows resource.
//
// The artwork is drawn from shapes only, no text, so it comes out the same
// wherever it is built.
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QImage Draw(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;

  // Tile: a rounded square in a deep slate.
  const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(47, 62, 78));
  p.drawRoundedRect(tile, s * 0.16, s * 0.16);

  // A 3 x 3 board in four areas: A A B / C D B / C D D.
  const QColor colours[] = {QColor(255, 215, 0), QColor(152, 251, 152), QColor(135, 206, 250),
                            QColor(255, 127, 80)};
  const int area[3][3] = {{0, 0, 1}, {2, 3, 1}, {2, 3, 3}};
  const double left = s * 0.15, cell = s * 0.70 / 3;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.fillRect(QRectF(left + c * cell, left + r * cell, cell, cell), colours[area[r][c]]);
  const double line = std::max(1.0, s / 40);
  p.setPen(QPen(QColor(20, 20, 20), line, Qt::SolidLine, Qt::SquareCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i <= 3; ++i) {
    p.drawLine(QPointF(left + i * cell, left), QPointF(left + i * cell, left + 3 * cell));
    p.drawLine(QPointF(left, left + i * cell), QPointF(left + 3 * cell, left + i * cell));
  }

  // A plus sign, the clue's operation, in the first cell once there is room.
  if (size >= 32) {
    const QPointF centre(left + cell / 2, left + cell / 2);
    const double arm = cell * 0.28, width = cell * 0.12;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawRect(QRectF(centre.x() - arm, centre.y() - width / 2, 2 * arm, width));
    p.drawRect(QRectF(centre.x() - width / 2, centre.y() - arm, width, 2 * arm));
  }
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

void PutU16(QByteArray& out, quint16 v) {
  out.append(char(v & 0xFF));
  out.append(char(v >> 8));
}
void PutU32(QByteArray& out, quint32 v) {
  PutU16(out, quint16(v & 0xFFFF));
  PutU16(out, quint16(v >> 16));
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A device-independent bitmap as an icon holds it: header with doubled
// height, BGRA rows bottom-up, then the 1-bit transparency mask.
QByteArray Dib(const QImage& image) {
  const int w = image.width(), h = image.height();
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray out;
  PutU32(out, 40);
  PutU32(out, quint32(w));
  PutU32(out, quint32(2 * h));
  PutU16(out, 1);
  PutU16(out, 32);
  PutU32(out, 0);  // uncompressed
  PutU32(out, quint32(w * h * 4 + maskStride * h));
  for (int i = 0; i < 4; ++i) PutU32(out, 0);
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      const QRgb px = image.pixel(x, y);
      out.append(char(qBlue(px)));
      out.append(char(qGreen(px)));
      out.append(char(qRed(px)));
      out.append(char(qAlpha(px)));
    }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(image.pixel(x, y)) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  return out;
}

QByteArray Ico(const std::vector<int>& sizes) {
  std::vector<QByteArray> images;
  for (int size : sizes) images.push_back(size >= 256 ? Png(Draw(size)) : Dib(Draw(size)));
  QByteArray out;
  PutU16(out, 0);
  PutU16(out, 1);  // icon
  PutU16(out, quint16(sizes.size()));
  quint32 offset = 6 + 16 * quint32(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    out.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
    out.append(char(sizes[i] >= 256 ? 0 : sizes[i]));
    out.append(char(0));  // no palette
    out.append(char(0));
    PutU16(out, 1);
    PutU16(out, 32);
    PutU32(out, quint32(images[i].size()));
    PutU32(out, offset);
    offset += quint32(images[i].size());
  }
  for (const QByteArray& image : images) out.append(image);
  return out;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-icon OUTDIR\n");
    return 2;
  }
  const QDir dir(argv[1]);
  if (!QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "make-icon: cannot create %s\n", argv[1]);
    return 1;
  }
  for (int size : {NUMCAGE_ICON_SIZES}) {
    const QString path = dir.filePath(QString("numcage-%1.png").arg(size));
    if (!Write(path, Png(Draw(size)))) {
      std::fprintf(stderr, "make-icon: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  if (!Write(dir.filePath("numcage.ico"), Ico({NUMCAGE_ICO_SIZES}))) {
    std::fprintf(stderr, "make-icon: cannot write numcage.ico\n");
    return 1;
  }
  return 0;
}
