#include "widgets.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "cell_accessible.h"

namespace numcage {

QColor ToQColor(TColor colour) { return QColor(Red(colour), Green(colour), Blue(colour)); }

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

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(ToQColor(brushColor_));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(false);
  setFontColor(clBlack);
}

void TLabel::setFontColor(TColor colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(colour));
  setPalette(p);
}

TColor TLabel::fontColor() const { return FromQColor(palette().color(QPalette::WindowText)); }

void TStaticText::setCaption(const QString& text) {
  if (text == this->text()) return;
  setText(text);
  if (!cell_) return;
  QAccessibleValueChangeEvent valueChanged(this, CellValueText(text));
  QAccessible::updateAccessibility(&valueChanged);
  QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&descriptionChanged);
}

void TStaticText::setSelectedCell(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  QAccessible::State changed;
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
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
