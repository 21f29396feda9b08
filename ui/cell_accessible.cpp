#include "cell_accessible.h"

#include "layout.h"
#include "widgets.h"

#include <QWidget>

namespace numcage {

namespace {

QAccessibleInterface* CellFactory(const QString& className, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  if (className == QLatin1String("numcage::TStaticText")) {
    auto* text = static_cast<TStaticText*>(object);
    if (text->isCell()) return new TCellAccessible(text);
  }
  if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(layout::kClientName))
    return new TClientAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

QString CellValueText(const QString& text) { return text.isEmpty() ? QStringLiteral("empty") : text; }

TCellAccessible::TCellAccessible(TStaticText* cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

TStaticText* TCellAccessible::cell() const { return static_cast<TStaticText*>(widget()); }

QString TCellAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name:
      return cell()->accessibleName();
    case QAccessible::Value:
    case QAccessible::Description:
      return CellValueText(cell()->text());
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State TCellAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.selectable = true;
  s.selected = cell()->isSelectedCell();
  return s;
}

QStringList TCellAccessible::actionNames() const { return {pressAction()}; }

void TCellAccessible::doAction(const QString& actionName) {
  if (actionName == pressAction()) emit cell()->clicked();
}

QList<QWidget*> TClientAccessible::ShownChildren() const {
  QList<QWidget*> shown;
  for (QObject* o : widget()->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isWindow() && !w->isHidden()) shown.append(w);
  }
  return shown;
}

int TClientAccessible::childCount() const { return static_cast<int>(ShownChildren().size()); }

QAccessibleInterface* TClientAccessible::child(int index) const {
  const QList<QWidget*> shown = ShownChildren();
  return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
}

int TClientAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child || !child->object()) return -1;
  return static_cast<int>(ShownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

void InstallCellAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(CellFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace numcage
