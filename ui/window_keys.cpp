// The board's keys in the Qt window: Qt's key events named in the shared key
// map's terms, and its commands run as the buttons and clicks they stand for.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "front/board_keys.h"
#include "ui/numcage_u1.h"

namespace numcage {

namespace {

keys::Key KeyOf(int qtKey, int& digit) {
  digit = 0;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    digit = qtKey - Qt::Key_0;
    return keys::Key::kDigit;
  }
  switch (qtKey) {
    case Qt::Key_Delete: return keys::Key::kDelete;
    case Qt::Key_Backspace: return keys::Key::kBackspace;
    case Qt::Key_Left: return keys::Key::kLeft;
    case Qt::Key_Right: return keys::Key::kRight;
    case Qt::Key_Up: return keys::Key::kUp;
    case Qt::Key_Down: return keys::Key::kDown;
    case Qt::Key_F10: return keys::Key::kF10;
    case Qt::Key_N: return keys::Key::kN;
    case Qt::Key_Y: return keys::Key::kY;
    case Qt::Key_Z: return keys::Key::kZ;
    case Qt::Key_Tab: return keys::Key::kTab;
    case Qt::Key_Backtab: return keys::Key::kBacktab;
    default: return keys::Key::kOther;
  }
}

// Where the keyboard layout gives no Latin letter (Cyrillic, Greek), the
// key in the letter's place: the X server's key codes of an evdev keyboard.
keys::Key ByPlace(const QKeyEvent& event) {
  if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return keys::Key::kOther;
  switch (event.nativeScanCode()) {
    case 57: return keys::Key::kN;
    case 29: return keys::Key::kY;
    case 52: return keys::Key::kZ;
    default: return keys::Key::kOther;
  }
}

keys::Modifiers ModifiersOf(Qt::KeyboardModifiers m) {
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier),
          m.testFlag(Qt::MetaModifier)};
}

}  // namespace

bool TfNumcage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this)
    return QMainWindow::eventFilter(watched, event);
  // Keys typed ahead of a close reach a window that is going: none acts.
  if (closing_ || !isVisible()) return true;
  // Keys for a menu or a message box go to it; those come from their own
  // windows, and while one is open the board takes no keys. The menu bar,
  // when it has the keys, shows it by its highlight and keeps them.
  if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || watched == menuBar())
    return QMainWindow::eventFilter(watched, event);
  return FormKeyPress(*static_cast<QKeyEvent*>(event));
}

bool TfNumcage::FormKeyPress(const QKeyEvent& event) {
  int digit = 0;
  keys::Key key = KeyOf(event.key(), digit);
  if (key == keys::Key::kOther) key = ByPlace(event);
  const bool onCell = qobject_cast<TStaticText*>(QApplication::focusWidget()) != nullptr;
  const keys::BoardCommand board = keys::MapBoardKey(key, digit, ModifiersOf(event.modifiers()), onCell);
  if (room.RunBoardCommand(board)) return true;
  switch (board.command) {
    case keys::Command::kOpenMenu:
      // The Puzzle menu opens with its first item active, as menu bars do on
      // the common Linux desktops.
      menuBar()->setActiveAction(mPuzzle->menuAction());
      mPuzzle->setActiveAction(mPuzzleNew);
      return true;
    case keys::Command::kFocusFirstButton:
      FocusTabStop(false);
      return true;
    case keys::Command::kFocusLastButton:
      FocusTabStop(true);
      return true;
    default:
      return false;
  }
  return false;
}

void TfNumcage::FocusTabStop(bool last) {
  const auto order = TabOrder();
  const auto enabled = [](QPushButton* button) { return button->isEnabled(); };
  if (last) {
    const auto found = std::find_if(order.rbegin(), order.rend(), enabled);
    if (found != order.rend()) (*found)->setFocus(Qt::BacktabFocusReason);
  } else {
    const auto found = std::find_if(order.begin(), order.end(), enabled);
    if (found != order.end()) (*found)->setFocus(Qt::TabFocusReason);
  }
}

void TfNumcage::ReleaseMenuBar() {
  // Escape in a menu of the bar leaves the bar holding the keys, its title
  // highlighted; a second Escape gives them back, so send it.
  if (QApplication::activePopupWidget()) return;
  if (menuBar()->activeAction()) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menuBar(), &escape);
  }
  // The bar hands the keys back only to a control it saw have them.
  QWidget* focus = focusWidget();
  if ((!focus || focus == menuBar()) && keysBeforeMenu_) keysBeforeMenu_->setFocus(Qt::MenuBarFocusReason);
}

}  // namespace numcage
