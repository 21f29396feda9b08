#include "ui/numcage_u1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <vector>

#include "game/check.h"
#include "game/generator.h"
#include "ui/area_edges.h"
#include "ui/cell_accessible.h"
#include "ui/layout.h"
#include "ui/placement.h"
#include "ui/texts.h"

namespace numcage {

TfNumcage* fNumcage = nullptr;

std::uint32_t SystemTickCount() {
  // steady_clock counts from boot on the platforms we build for.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(ms.count());
}

namespace {

using namespace layout;

QRect ToQRect(const Box& b) { return {b.left, b.top, b.width, b.height}; }
Box ToBox(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

constexpr TColor kCream = Rgb(255, 251, 240);

QFont PixelFont(const QFont& base, int pixels, bool bold = false) {
  QFont f = base;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QString ClueText(const TResult& result) { return QString::number(result.Value) + QChar(result.Operation); }

QString TwoDigits(int row, int col) { return QString::number(row) + QString::number(col); }

void SetNormalLook(TShape* shape, TLabel* text, TLabel* clue, TColor colour) {
  shape->setBrushColor(colour);
  text->setFontColor(clBlack);
  clue->setFontColor(clBlack);
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, QRect geometry, const QStringList& lines) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setGeometry(geometry);
  memo->setReadOnly(true);
  memo->setPlainText(lines.join('\n'));
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setFocusPolicy(Qt::ClickFocus);
  // The background is fixed, so the text colour is too: a dark desktop theme
  // would otherwise bring its light text onto the cream.
  QPalette p = memo->palette();
  p.setColor(QPalette::Base, ToQColor(kCream));
  p.setColor(QPalette::Text, ToQColor(clBlack));
  memo->setPalette(p);
  // A screen reader reads the box's text as its name.
  memo->setAccessibleName(memo->toPlainText());
  return memo;
}

}  // namespace

TfNumcage::TfNumcage(Shell& shell, std::function<std::uint32_t()> tickCount, QWidget* parent)
    : QMainWindow(parent), shell_(shell), tickCount_(std::move(tickCount)) {
  fNumcage = this;
  InstallCellAccessibility();
  BuildLayout();
  BuildMenu();
  FormCreate();
  qApp->installEventFilter(this);
}

template <class Handler>
auto TfNumcage::WhenReachable(Handler handler) {
  return [handler] {
    if (!QApplication::activeModalWidget()) handler();
  };
}

TfNumcage::~TfNumcage() {
  if (fNumcage == this) fNumcage = nullptr;
}

void TfNumcage::BuildLayout() {
  setObjectName("fNumcage");
  setWindowTitle("Numcage");
  // A title bar with the system menu, minimise and close, but no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(PixelFont(QApplication::font(), 17));

  // Controls keep their places when the window is resized: no layout.
  auto* client = new QWidget(this);
  client->setObjectName(kClientName);
  setCentralWidget(client);

  StaticText1 = new TStaticText(client);
  StaticText1->setObjectName("StaticText1");
  StaticText1->setGeometry(ToQRect(kTitle));
  StaticText1->setText("Logic game: Numcage.");
  StaticText1->setFont(PixelFont(font(), 20, true));
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  edRules = MakeMemo(client, "edRules", ToQRect(kRules), RulesLines());

  board_ = new BoardTable(client);
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      auto* shape = new TShape(client);
      shape->setObjectName("shGrid" + TwoDigits(r, c));
      shape->setGeometry(ToQRect(Cell(r, c)));
      board_->AddPart(shape);
      shGrids[r][c] = shape;
    }
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      auto* text = new TStaticText(client);
      text->setObjectName("laGrid" + TwoDigits(r, c));
      // Short of the cell at top and bottom: those strips take no clicks.
      text->setGeometry(ToQRect(CellText(r, c)));
      board_->AddCell(text, r, c);
      // The selected cell has the keys, so that a screen reader follows the
      // selection; the cells are no Tab stops.
      text->setFocusPolicy(Qt::ClickFocus);
      text->setText("1");
      text->setFont(PixelFont(font(), 25, true));
      text->setAlignment(Qt::AlignCenter);
      connect(text, &TStaticText::clicked, this, WhenReachable([this, r, c] { laGridClick(r, c); }));
      laGrids[r][c] = text;
    }

  edHelp = MakeMemo(client, "edHelp", ToQRect(kHelp), HelpLines());

  auto makeButton = [client, this](const char* name, QRect geometry, const QString& caption, auto handler) {
    auto* button = new QPushButton(caption, client);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QPushButton::clicked, this, WhenReachable(handler));
    return button;
  };
  btShow = makeButton("btShow", ToQRect(kShow), "Show", [this] { btShowClick(); });
  btShow->setFocusPolicy(Qt::ClickFocus);
  btDone = makeButton("btDone", ToQRect(kDone), "Done", [this] { btDoneClick(); });
  QPushButton** numbers[] = {&bt1, &bt2, &bt3, &bt4, &bt5, &bt6};
  for (int k = 1; k <= 6; ++k) {
    const QByteArray name = "bt" + QByteArray::number(k);
    *numbers[k - 1] = makeButton(name.constData(), ToQRect(NumberButton(k)), QString::number(k),
                                 [this, k] { btNumberClick(k); });
  }
  btClear = makeButton("btClear", ToQRect(kClear), "Clear", [this] { btClearClick(); });
  btClearAll = makeButton("btClearAll", ToQRect(kClearAll), "Clear all", [this] { btClearAllClick(); });

  laResult = new TLabel(client);
  laResult->setObjectName("laResult");
  laResult->setGeometry(ToQRect(kResultLabel));
  laResult->setText("Result");
  laResult->setFont(PixelFont(font(), 13));
  laResult->hide();

  announcer_ = new Announcer(client);

  QWidget* tabOrder[] = {btDone, bt1, bt2, bt3, bt4, bt5, bt6, btClear, btClearAll};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

  move(kWindowLeft, kWindowTop);
}

void TfNumcage::PlaceOnScreen() {
  // The primary monitor first, so that it wins a tie.
  QList<QScreen*> screens = QGuiApplication::screens();
  if (QScreen* primary = QGuiApplication::primaryScreen()) {
    screens.removeAll(primary);
    screens.prepend(primary);
  }
  std::vector<placement::Monitor> monitors;
  for (const QScreen* screen : screens) monitors.push_back({ToBox(screen->geometry()), ToBox(screen->availableGeometry())});
  if (monitors.empty()) return;
  // Qt gives the frame in whole device-independent pixels, rounded; at a
  // fractional scale its true size may be up to one more.
  const qreal scale = devicePixelRatioF();
  const int slack = scale == std::floor(scale) ? 0 : 1;
  const QSize frame = frameGeometry().size() + QSize(slack, slack);
  const placement::Point place =
      placement::PlaceOnMonitors(monitors, {frame.width(), frame.height()}, {kWindowLeft, kWindowTop});
  move(place.x, place.y);
}

void TfNumcage::closeEvent(QCloseEvent* event) {
  puzzleAhead.Stop();
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  closing_ = true;
  // The program is this window: it ends now, whatever is still queued, and
  // even if a menu or a box was open over the window.
  QCoreApplication::quit();
}

void TfNumcage::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (event->spontaneous()) return;
  closing_ = false;
  // Once now, with the frame as far as it is known, and once more when the
  // window manager has put its frame round the window.
  PlaceOnScreen();
  framePending_ = windowHandle() && windowHandle()->frameMargins().isNull();
}

void TfNumcage::BuildMenu() {
  auto* bar = new WholePixelMenuBar(this);
  setMenuBar(bar);
  bar->setObjectName("mMenu");
  // The bar's captions in the desktop's menu font, like its drop-downs, not
  // in the window's font.
  bar->setFont(QApplication::font("QMenu"));
  auto addMenu = [](auto* owner, const char* name, const QString& caption) {
    QMenu* menu = owner->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(QString(name) + "Item");
    return menu;
  };
  auto addItem = [this](QMenu* menu, const char* name, const QString& caption, void (TfNumcage::*handler)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, WhenReachable([this, handler] { (this->*handler)(); }));
    return action;
  };
  auto addSizeItem = [&](const char* name, const QString& caption, void (TfNumcage::*handler)()) {
    QAction* action = addItem(mOptionsSize, name, caption, handler);
    action->setCheckable(true);
    return action;
  };

  mPuzzle = addMenu(bar, "mPuzzle", "Puzzle");
  mPuzzleNew = addItem(mPuzzle, "mPuzzleNew", "New", &TfNumcage::mPuzzleNewClick);
  mPuzzleExit = addItem(mPuzzle, "mPuzzleExit", "Exit", &TfNumcage::mPuzzleExitClick);
  mOptions = addMenu(bar, "mOptions", "Options");
  mOptionsSize = addMenu(mOptions, "mOptionsSize", "Puzzle size");
  mOptionsSize4 = addSizeItem("mOptionsSize4", "4 x 4", &TfNumcage::mOptionsSize4Click);
  mOptionsSize5 = addSizeItem("mOptionsSize5", "5 x 5", &TfNumcage::mOptionsSize5Click);
  mOptionsSize6 = addSizeItem("mOptionsSize6", "6 x 6", &TfNumcage::mOptionsSize6Click);
  mOptionsSize5->setChecked(true);
  mOptionsBorders = addItem(mOptions, "mOptionsBorders", "Area borders", &TfNumcage::mOptionsBordersClick);
  mOptionsBorders->setCheckable(true);
  mHelp = addMenu(bar, "mHelp", "Help");
  mHelpCopyright = addItem(mHelp, "mHelpCopyright", "Source and copyright", &TfNumcage::mHelpCopyrightClick);
  mHelpWebsite = addItem(mHelp, "mHelpWebsite", "\"Puzzlora\" website", &TfNumcage::mHelpWebsiteClick);
  MenuItem1 = mHelp->addSeparator();
  MenuItem1->setObjectName("MenuItem1");
  mHelpAbout = addItem(mHelp, "mHelpAbout", "About", &TfNumcage::mHelpAboutClick);
  for (QMenu* menu : {mPuzzle, mOptions, mHelp}) {
    connect(menu, &QMenu::aboutToShow, this, [this] {
      QWidget* focus = QApplication::focusWidget();
      if (focus && focus != menuBar() && focus->window() == this) keysBeforeMenu_ = focus;
    });
    connect(menu, &QMenu::aboutToHide, this, &TfNumcage::ReleaseMenuBar, Qt::QueuedConnection);
  }

  // The client area is exactly 1040 x 590 below the menu bar.
  resize(kClientWidth, kClientHeight + bar->sizeHint().height());
}

void TfNumcage::FormCreate() {
  // shGrids and laGrids were filled as the layout was built.
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      auto* clue = new TLabel(centralWidget());
      clue->setFont(PixelFont(font(), laResult->font().pixelSize()));
      clue->move(shGrids[r][c]->x() + ClueInset(false), shGrids[r][c]->y() + ClueInset(false));
      clue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      clue->FitToText();
      clue->hide();
      // Drawn over the shape and under the number text, which takes the clicks.
      clue->stackUnder(laGrids[r][c]);
      board_->AddPart(clue);
      laClues[r][c] = clue;
    }
  random.Seed(tickCount_());
  iNextSize = 5;
  iSelRow = -1;
  iSelCol = -1;
  mPuzzleNew->trigger();
}

void TfNumcage::mPuzzleNewClick() {
  iSize = iNextSize;
  const int n = iSize;
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      const bool onBoard = r < n && c < n;
      shGrids[r][c]->setVisible(onBoard);
      laGrids[r][c]->setVisible(onBoard);
      // The board's clues are shown or hidden below, once each.
      if (onBoard) continue;
      laClues[r][c]->hide();
      // A name off the board would still tell the clue of an earlier puzzle.
      if (!laGrids[r][c]->accessibleName().isEmpty()) laGrids[r][c]->setAccessibleName(QString());
    }
  // The puzzle made ahead when it is the one this New makes; else made now,
  // from the same source, so either way the same puzzle.
  MadePuzzle made;
  if (puzzleAhead.Take(n, random, made)) {
    for (int r = 0; r < n; ++r)
      for (int c = 0; c < n; ++c) {
        aSolution[r][c] = made.solution[r][c];
        aAreas[r][c] = made.areas[r][c];
      }
    aResults = std::move(made.results);
  } else {
    MakePuzzle(n, aSolution, aAreas, aResults, random, kProgramStages);
  }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const TColor colour = AreaColours[static_cast<std::size_t>(aAreas[r][c])];
      aColours[r][c] = colour;
      SetNormalLook(shGrids[r][c], laGrids[r][c], laClues[r][c], colour);
      laGrids[r][c]->setCaption(QString());
    }
  // Each area's clue stands in its first cell in row-major order. The areas
  // are numbered in that same order, so that every cell can name its area
  // to a screen reader apart from any other area with the same clue.
  std::vector<int> areaNumber(aResults.size(), 0), cellCount(aResults.size(), 0);
  int areas = 0;
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto k = static_cast<std::size_t>(aAreas[r][c]);
      ++cellCount[k];
      TLabel* clue = laClues[r][c];
      if (areaNumber[k] != 0) {
        clue->hide();
        continue;
      }
      areaNumber[k] = ++areas;
      clue->setText(ClueText(aResults[k]));
      clue->FitToText();
      clue->show();
    }
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const auto k = static_cast<std::size_t>(aAreas[r][c]);
      laGrids[r][c]->setAccessibleName(
          CellName(r + 1, c + 1, areaNumber[k], areas, ClueText(aResults[k]), cellCount[k]));
    }
  board_->setSize(n);
  ShowAreaBorders();
  // A cell of the last puzzle must not stay the target of the number buttons.
  iSelRow = -1;
  iSelCol = -1;
  AnnounceSelection();
  // The first puzzle comes with the window, which a screen reader reads.
  if (isVisible()) announcer_->Say(NewPuzzleText(n));
  btDone->setEnabled(true);
  btClearAll->setEnabled(true);
  btShow->setEnabled(false);
  puzzleAhead.Prepare(iNextSize, random);
}

void TfNumcage::mPuzzleExitClick() { close(); }

bool TfNumcage::eventFilter(QObject* watched, QEvent* event) {
  // The window manager has framed the window by the time it first shows it.
  if (framePending_ && event->type() == QEvent::Expose && watched == windowHandle() &&
      !windowHandle()->frameMargins().isNull()) {
    framePending_ = false;
    PlaceOnScreen();
  }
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

bool TfNumcage::FormKeyPress(const QKeyEvent& event) {
  // Ctrl, Alt and Meta make a key someone else's. A digit may come with
  // whatever else its layout needs: Shift on the digit row of French,
  // Belgian, Czech or Lithuanian keyboards, the keypad modifier on the
  // keypad.
  const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (event.modifiers() & commands) return false;
  const int key = event.key();
  // A cell is no Tab stop: Tab from it goes on to the first button, as
  // from the last one, and Shift+Tab back to the last.
  if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && qobject_cast<TStaticText*>(QApplication::focusWidget())) {
    (key == Qt::Key_Tab ? static_cast<QWidget*>(btDone) : btClearAll)->setFocus(Qt::TabFocusReason);
    return true;
  }
  if (key >= Qt::Key_1 && key <= Qt::Key_6) {
    btNumberClick(key - Qt::Key_0);
    return true;
  }
  // The keypad's arrows and Delete carry the keypad modifier; Shift with
  // them is not a board key.
  if (event.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
  switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      btClearClick();
      return true;
    case Qt::Key_Left:
      MoveSelection(0, -1);
      return true;
    case Qt::Key_Right:
      MoveSelection(0, 1);
      return true;
    case Qt::Key_Up:
      MoveSelection(-1, 0);
      return true;
    case Qt::Key_Down:
      MoveSelection(1, 0);
      return true;
    case Qt::Key_F10:
      // The Puzzle menu opens with its first item active, as menu bars do on
      // the common Linux desktops.
      menuBar()->setActiveAction(mPuzzle->menuAction());
      mPuzzle->setActiveAction(mPuzzleNew);
      return true;
    default:
      return false;
  }
}

void TfNumcage::MoveSelection(int rowStep, int colStep) {
  if (iSelRow == -1 || iSelCol == -1) return laGridClick(0, 0);
  const int row = iSelRow + rowStep, col = iSelCol + colStep;
  if (row < 0 || row >= iSize || col < 0 || col >= iSize) return;
  laGridClick(row, col);
}

void TfNumcage::laGridClick(int row, int col) {
  // A cell off the board is hidden and takes no clicks, but the
  // accessibility bus can still press it.
  if (row < 0 || row >= iSize || col < 0 || col >= iSize) return;
  SelectField(shGrids, laGrids, aColours, laClues, row, col, iSelRow, iSelCol);
  AnnounceSelection();
  // The focus follows the selection: a screen reader then reads the cell.
  if (iSelRow == row && iSelCol == col) laGrids[row][col]->setFocus(Qt::OtherFocusReason);
}

void TfNumcage::AnnounceSelection() {
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) laGrids[r][c]->setSelectedCell(r == iSelRow && c == iSelCol);
}

void TfNumcage::btNumberClick(int digit) { WriteAndSay(QString::number(digit)); }

void TfNumcage::btClearClick() { WriteAndSay(QString()); }

void TfNumcage::WriteAndSay(const QString& text) {
  const bool lands = btDone->isEnabled() && iSelRow != -1 && iSelCol != -1;
  WriteNumber(shGrids, laGrids, aColours, laClues, text, iSelRow, iSelCol);
  if (lands) announcer_->Say(CellValueText(text));
}

void TfNumcage::btClearAllClick() {
  if (!btClearAll->isEnabled()) return;
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      SetNormalLook(shGrids[r][c], laGrids[r][c], laClues[r][c], aColours[r][c]);
      laGrids[r][c]->setCaption(QString());
    }
  iSelRow = -1;
  iSelCol = -1;
  AnnounceSelection();
  announcer_->Say(kClearedAllText);
}

void TfNumcage::btDoneClick() {
  if (!btDone->isEnabled()) return;
  // The highlighted cell keeps its look until Show or New.
  iSelRow = -1;
  iSelCol = -1;
  AnnounceSelection();
  IntTable entered{};
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) entered[r][c] = EntryFromText(laGrids[r][c]->text().toStdString());
  const bool solved = IsSolved(iSize, entered, aAreas, aResults);
  // Frozen before the box opens: nothing reaches the board while it is
  // open, and no route checks this puzzle twice.
  btDone->setEnabled(false);
  btClearAll->setEnabled(false);
  shell_.Inform(this, "Numcage", solved ? kSolvedText : kNotSolvedText);
  if (solved) return;
  btShow->setEnabled(true);
  // Show is no Tab stop, so the keyboard would never reach it otherwise:
  // it has the keys when the box has closed, and Space reveals.
  btShow->setFocus(Qt::OtherFocusReason);
}

void TfNumcage::btShowClick() {
  if (!btShow->isEnabled()) return;
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      SetNormalLook(shGrids[r][c], laGrids[r][c], laClues[r][c], aColours[r][c]);
      laGrids[r][c]->setCaption(QString::number(aSolution[r][c]));
    }
  btShow->setEnabled(false);
  announcer_->Say(kSolutionShownText);
}

void TfNumcage::SetNextSize(int size) {
  // The handler sets the marks: the items do not keep a mark of their own.
  mOptionsSize4->setChecked(size == 4);
  mOptionsSize5->setChecked(size == 5);
  mOptionsSize6->setChecked(size == 6);
  iNextSize = size;
  puzzleAhead.Prepare(iNextSize, random);
}

void TfNumcage::mOptionsBordersClick() {
  // Qt has toggled the mark before this runs: the mark is the setting.
  bAreaBorders = mOptionsBorders->isChecked();
  ShowAreaBorders();
}

void TfNumcage::ShowAreaBorders() {
  const int inset = ClueInset(bAreaBorders);
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      shGrids[r][c]->setBands(bAreaBorders ? AreaEdges(iSize, aAreas, r, c) : 0);
      laClues[r][c]->move(shGrids[r][c]->x() + inset, shGrids[r][c]->y() + inset);
    }
}

void TfNumcage::mOptionsSize4Click() { SetNextSize(4); }
void TfNumcage::mOptionsSize5Click() { SetNextSize(5); }
void TfNumcage::mOptionsSize6Click() { SetNextSize(6); }

void TfNumcage::mHelpCopyrightClick() { shell_.Inform(this, "Numcage", CopyrightText()); }

void TfNumcage::mHelpWebsiteClick() {
  // A desktop without a browser is no error of the game's: ignore the result.
  (void)shell_.OpenAddress(QUrl(WebsiteAddress()));
}

void TfNumcage::mHelpAboutClick() { shell_.Inform(this, AboutTitle(), AboutText()); }

void SelectField(ShapeTable& shapes, TextTable& texts, const ColourTable& colours, ClueTable& clues, int row, int col,
                 std::int32_t& selRow, std::int32_t& selCol) {
  if (!fNumcage || !fNumcage->btDone->isEnabled()) return;
  // The look alone decides: a cell is highlighted exactly when its fill is black.
  if (shapes[row][col]->brushColor() == clBlack) {
    SetNormalLook(shapes[row][col], texts[row][col], clues[row][col], colours[row][col]);
    selRow = -1;
    selCol = -1;
    return;
  }
  if (selRow != -1 && selCol != -1)
    SetNormalLook(shapes[selRow][selCol], texts[selRow][selCol], clues[selRow][selCol], colours[selRow][selCol]);
  shapes[row][col]->setBrushColor(clBlack);
  texts[row][col]->setFontColor(clWhite);
  clues[row][col]->setFontColor(clWhite);
  selRow = row;
  selCol = col;
}

void WriteNumber(ShapeTable& shapes, TextTable& texts, const ColourTable& colours, ClueTable& clues, const QString& text,
                 int row, int col) {
  if (!fNumcage || !fNumcage->btDone->isEnabled()) return;
  if (row == -1 || col == -1) return;
  texts[row][col]->setCaption(text);
  SetNormalLook(shapes[row][col], texts[row][col], clues[row][col], colours[row][col]);
}

}  // namespace numcage
