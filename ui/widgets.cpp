#include "ui/widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "front/area_edges.h"
#include "front/layout.h"
#include "ui/qt_text.h"


namespace numcage {

QColor ToQColor(TColor colour) { return QColor(Red(colour), Green(colour), Blue(colour)); }

QRect ToQRect(const layout::Box& box) { return {box.left, box.top, box.width, box.height}; }

QFont PixelFont(const QFont& base, int pixels, bool bold) {
  QFont f = base;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

TColor FromQColor(const QColor& colour) {
  return Rgb(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
             static_cast<std::uint8_t>(colour.blue()));
}

TShape::TShape(QWidget* parent) : QWidget(parent) {}

void TShape::setBrushColor(TColor colour) {
  if (colour == brushColor_) return;
  brushColor_ = colour;
  update();
}

QRect DevicePixels(QPainter& painter, const QRect& logical) {
  // The edges are rounded one by one, so that two widgets that touch in
  // logical pixels touch in device pixels too, with nothing between them.
  const QRectF exact = painter.deviceTransform().mapRect(QRectF(logical));
  const QPoint topLeft(qRound(exact.left()), qRound(exact.top()));
  const QPoint end(qRound(exact.right()), qRound(exact.bottom()));
  // From here on the painter works in the device's own pixels.
  painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
  return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The outline lies inside the rectangle and is whole device pixels wide:
  // one at 96 dpi, round(s) at a scale of s, the same on every side.
  const int line = std::max(1, qRound(devicePixelRatioF()));
  const QRect area = DevicePixels(painter, rect());
  painter.fillRect(area, Qt::black);
  painter.fillRect(area.adjusted(line, line, -line, -line), ToQColor(brushColor_));
  const QColor ink = brushColor_ == clBlack ? Qt::white : Qt::black;
  if (notes_) {
    painter.setPen(ink);
    painter.setFont(PixelFont(font(), layout::kNoteFontPixels));
    for (int k = 1; k <= kMaxSize; ++k)
      if (notes_ & (1u << k)) painter.drawText(ToQRect(layout::NoteBox(k)), Qt::AlignCenter, QString::number(k));
  }
  if (!bands_) return;
  const int band = std::max(layout::kAreaBand, qRound(layout::kAreaBand * devicePixelRatioF()));
  if (bands_ & kSideTop) painter.fillRect(QRect(area.left(), area.top(), area.width(), band), ink);
  if (bands_ & kSideBottom) painter.fillRect(QRect(area.left(), area.bottom() + 1 - band, area.width(), band), ink);
  if (bands_ & kSideLeft) painter.fillRect(QRect(area.left(), area.top(), band, area.height()), ink);
  if (bands_ & kSideRight) painter.fillRect(QRect(area.right() + 1 - band, area.top(), band, area.height()), ink);
}

void TShape::setNotes(unsigned notes) {
  if (notes == notes_) return;
  notes_ = notes;
  update();
}

void TShape::setBands(std::uint8_t sides) {
  if (sides == bands_) return;
  bands_ = sides;
  update();
}

int WholePixelMenuBar::wholeDevicePixels(int height) const {
  // The smallest height not below the style's whose device size is whole; at
  // a scale of s = p / q that is at most q - 1 pixels more.
  const qreal s = devicePixelRatioF();
  for (int h = height; h < height + 8; ++h)
    if (std::abs(h * s - std::round(h * s)) < 1e-6) return h;
  return height;
}

QSize WholePixelMenuBar::sizeHint() const {
  const QSize hint = QMenuBar::sizeHint();
  return {hint.width(), wholeDevicePixels(hint.height())};
}

QSize WholePixelMenuBar::minimumSizeHint() const {
  const QSize hint = QMenuBar::minimumSizeHint();
  return {hint.width(), wholeDevicePixels(hint.height())};
}

int WholePixelMenuBar::heightForWidth(int width) const { return wholeDevicePixels(QMenuBar::heightForWidth(width)); }

TLabel::TLabel(QWidget* parent) : QLabel(parent) { setAutoFillBackground(false); }

void TLabel::setFontColor(TColor colour) {
  // A palette set again, even an equal one, costs a palette change through
  // the widget; New sets every cell's colours each time.
  if (testAttribute(Qt::WA_SetPalette) && fontColor() == colour) return;
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(colour));
  setPalette(p);
}

void TLabel::fitToText() {
  // A change of font would change every size: start again.
  if (font() != fittedFont_) {
    fitted_.clear();
    fittedFont_ = font();
  }
  auto it = fitted_.find(text());
  if (it == fitted_.end()) {
    adjustSize();
    it = fitted_.insert(text(), size());
  }
  resize(*it);
}

TColor TLabel::fontColor() const { return FromQColor(palette().color(QPalette::WindowText)); }

void TStaticText::setCell(BoardTable* board, int row, int col) {
  board_ = board;
  row_ = row;
  col_ = col;
}

void TStaticText::setCaption(const QString& text) {
  if (text != this->text()) setText(text);
}

void TStaticText::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return TLabel::mousePressEvent(event);
  event->accept();
  pressed_ = true;
}

void TStaticText::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return TLabel::mouseDoubleClickEvent(event);
  // The second press of a double-click: the first press and release were the
  // click, and this one must not start another.
  event->accept();
  pressed_ = false;
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return TLabel::mouseReleaseEvent(event);
  event->accept();
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace numcage
