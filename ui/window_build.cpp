// Builds the window: its controls at the layout's places, and its menu.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "front/layout.h"
#include "front/texts.h"
#include "ui/numcage_u1.h"
#include "ui/qt_text.h"

namespace numcage {

namespace {

using namespace layout;

QString TwoDigits(int row, int col) { return QString::number(row) + QString::number(col); }

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, QRect geometry, const std::vector<std::string>& lines) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(name);
  memo->setGeometry(geometry);
  // Read-only for a player, and for assistive technology too: its
  // accessible (TextBoxAccessible) offers no editable text.
  memo->setReadOnly(true);
  memo->setPlainText(ToQStringList(lines).join('\n'));
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setFocusPolicy(Qt::ClickFocus);
  // The background is fixed, so the text colour is too: a dark desktop theme
  // would otherwise bring its light text onto the cream.
  QPalette p = memo->palette();
  p.setColor(QPalette::Base, ToQColor(kMemoColour));
  p.setColor(QPalette::Text, ToQColor(clBlack));
  memo->setPalette(p);
  // A screen reader reads the box's text as its name.
  memo->setAccessibleName(memo->toPlainText());
  return memo;
}

}  // namespace

template <class Handler>
auto TfNumcage::WhenReachable(Handler handler) {
  return [handler] {
    if (!QApplication::activeModalWidget()) handler();
  };
}

void TfNumcage::BuildLayout() {
  setObjectName("fNumcage");
  setWindowTitle(kGameTitle);
  // A title bar with the system menu, minimise and close, but no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFont(PixelFont(QApplication::font(), kWindowFontPixels));

  // Controls keep their places when the window is resized: no layout.
  auto* client = new QWidget(this);
  client->setObjectName(kClientName);
  setCentralWidget(client);

  StaticText1 = new TStaticText(client);
  StaticText1->setObjectName("StaticText1");
  StaticText1->setGeometry(ToQRect(kTitle));
  StaticText1->setText(captions::kHeading);
  StaticText1->setFont(PixelFont(font(), kHeadingFontPixels, true));
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  edRules = MakeMemo(client, "edRules", ToQRect(kRules), RulesLines());

  board_ = new BoardTable(client);
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      auto* shape = new TShape(client);
      shape->setObjectName("shGrid" + TwoDigits(r, c));
      shape->setGeometry(ToQRect(Cell(r, c)));
      board_->addPart(shape);
      shGrids[r][c] = shape;
    }
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      auto* text = new TStaticText(client);
      text->setObjectName("laGrid" + TwoDigits(r, c));
      // Short of the cell at top and bottom: those strips take no clicks.
      text->setGeometry(ToQRect(CellText(r, c)));
      board_->addCell(text, r, c);
      // The selected cell has the keys, so that a screen reader follows the
      // selection; the cells are no Tab stops.
      text->setFocusPolicy(Qt::ClickFocus);
      text->setText("1");
      text->setFont(PixelFont(font(), kCellFontPixels, true));
      text->setAlignment(Qt::AlignCenter);
      connect(text, &TStaticText::clicked, this, WhenReachable([this, r, c] { room.laGridClick(r, c); }));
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
  btShow = makeButton("btShow", ToQRect(kShow), captions::kShow, [this] { room.btShowClick(); });
  btShow->setFocusPolicy(Qt::ClickFocus);
  btDone = makeButton("btDone", ToQRect(kDone), captions::kDone, [this] { room.btDoneClick(); });
  QPushButton** numbers[] = {&bt1, &bt2, &bt3, &bt4, &bt5, &bt6};
  for (int k = 1; k <= 6; ++k) {
    const QByteArray name = "bt" + QByteArray::number(k);
    *numbers[k - 1] = makeButton(name.constData(), ToQRect(NumberButton(k)), QString::number(k),
                                 [this, k] { room.btNumberClick(k); });
  }
  btClear = makeButton("btClear", ToQRect(kClear), captions::kClear, [this] { room.btClearClick(); });
  btClearAll = makeButton("btClearAll", ToQRect(kClearAll), captions::kClearAll, [this] { room.btClearAllClick(); });
  btNotes = new QPushButton(captions::kNotes, client);
  btNotes->setObjectName("btNotes");
  btNotes->setGeometry(ToQRect(kNotes));
  btNotes->setAutoDefault(false);
  btNotes->setFocusPolicy(Qt::StrongFocus);
  btNotes->setCheckable(true);
  // The button shows the mode. Its toggle (a click, Space, or the
  // accessibility bus's "toggle", which sends no clicked) sets the mode to
  // its state; where the room takes no command, the state goes back.
  connect(btNotes, &QPushButton::toggled, this, [this](bool on) {
    if (!QApplication::activeModalWidget()) room.SetNotesMode(on);
    if (btNotes->isChecked() != room.bNotes) btNotes->setChecked(room.bNotes);
  });
  btUndo = makeButton("btUndo", ToQRect(kUndo), captions::kUndo, [this] { room.btUndoClick(); });
  btRedo = makeButton("btRedo", ToQRect(kRedo), captions::kRedo, [this] { room.btRedoClick(); });

  laResult = new TLabel(client);
  laResult->setObjectName("laResult");
  laResult->setGeometry(ToQRect(kResultLabel));
  laResult->setText(captions::kResult);
  laResult->setFont(PixelFont(font(), kSmallFontPixels));
  laResult->hide();

  announcer_ = new Announcer(client);

  const auto order = TabOrder();
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  move(kWindowLeft, kWindowTop);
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
  auto addItem = [this](QMenu* menu, const char* name, const QString& caption, std::function<void()> handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, handler] {
      if (!QApplication::activeModalWidget()) handler();
      // Qt has already toggled a checkable item's mark, even where the
      // handler did nothing: the marks are put back to the settings.
      ShowMarks();
    });
    return action;
  };
  auto addSizeItem = [&](const char* name, const QString& caption, std::function<void()> handler) {
    QAction* action = addItem(mOptionsSize, name, caption, handler);
    action->setCheckable(true);
    return action;
  };

  mPuzzle = addMenu(bar, "mPuzzle", captions::kPuzzleMenu);
  mPuzzleNew = addItem(mPuzzle, "mPuzzleNew", captions::kNew, [this] { room.mPuzzleNewClick(); });
  mPuzzleExit = addItem(mPuzzle, "mPuzzleExit", captions::kExit, [this] { mPuzzleExitClick(); });
  mOptions = addMenu(bar, "mOptions", captions::kOptionsMenu);
  mOptionsSize = addMenu(mOptions, "mOptionsSize", captions::kPuzzleSize);
  mOptionsSize4 = addSizeItem("mOptionsSize4", ToQString(captions::SizeItem(4)), [this] { room.mOptionsSize4Click(); });
  mOptionsSize5 = addSizeItem("mOptionsSize5", ToQString(captions::SizeItem(5)), [this] { room.mOptionsSize5Click(); });
  mOptionsSize6 = addSizeItem("mOptionsSize6", ToQString(captions::SizeItem(6)), [this] { room.mOptionsSize6Click(); });
  mOptionsBorders = addItem(mOptions, "mOptionsBorders", captions::kAreaBorders, [this] { room.mOptionsBordersClick(); });
  mOptionsBorders->setCheckable(true);
  mOptionsOneSolution =
      addItem(mOptions, "mOptionsOneSolution", captions::kOneSolutionOnly, [this] { room.mOptionsOneSolutionClick(); });
  mOptionsOneSolution->setCheckable(true);
  mHelp = addMenu(bar, "mHelp", captions::kHelpMenu);
  mHelpCopyright = addItem(mHelp, "mHelpCopyright", captions::kCopyright, [this] { room.mHelpCopyrightClick(); });
  mHelpWebsite = addItem(mHelp, "mHelpWebsite", captions::kWebsite, [this] { room.mHelpWebsiteClick(); });
  MenuItem1 = mHelp->addSeparator();
  MenuItem1->setObjectName("MenuItem1");
  mHelpAbout = addItem(mHelp, "mHelpAbout", captions::kAbout, [this] { room.mHelpAboutClick(); });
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

}  // namespace numcage
