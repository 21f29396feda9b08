// What a screen reader learns of a board cell: its place and its area's clue
// as the name, its number (or "empty") as the value and description, whether
// it is the selected cell, and a press action that clicks it.
#pragma once

#include <QAccessibleWidget>

namespace numcage {

class TStaticText;

class TCellAccessible : public QAccessibleWidget {
 public:
  explicit TCellAccessible(TStaticText* cell);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;

 private:
  TStaticText* cell() const;
};

// The window's client area, which lists only its shown controls, so that the
// cells outside the board are not read out.
class TClientAccessible : public QAccessibleWidget {
 public:
  explicit TClientAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QWidget*> ShownChildren() const;
};

// Makes Qt use these interfaces for the board cells and the client area;
// safe to call again.
void InstallCellAccessibility();

// What the value of a cell with this text reads.
QString CellValueText(const QString& text);

}  // namespace numcage
