// The window's own widget kinds: the board's filled rectangle with its
// outline and area bands, labels whose text colour is set and read as a
// TColor, the cells' clickable texts, and a menu bar of whole device pixels;
// with the helpers that turn the shared layout and colours into Qt's terms.
#pragma once

#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QWidget>
#include <cstdint>

#include "front/layout.h"
#include "game/puzzle.h"

class QPainter;

namespace numcage {

QColor ToQColor(TColor colour);
TColor FromQColor(const QColor& colour);
QRect ToQRect(const layout::Box& box);
// `base` at a height of `pixels` pixels.
QFont PixelFont(const QFont& base, int pixels, bool bold = false);

// The device pixels that a painter's logical rectangle covers, each edge
// rounded to the nearest pixel boundary; leaves the painter drawing in device
// pixels.
QRect DevicePixels(QPainter& painter, const QRect& logical);

// A rectangle filled with its brush colour inside a black outline of whole
// device pixels: 1 pixel wide at 96 dpi. Along the sides given to
// setBands, a band of whole device pixels, layout::kAreaBand wide at 96 dpi:
// black, or white on a black fill, so that it shows on every look.
class TShape : public QWidget {
  Q_OBJECT
 public:
  explicit TShape(QWidget* parent = nullptr);
  void setBrushColor(TColor colour);
  TColor brushColor() const { return brushColor_; }
  // The sides with a band, as CellSide bits; 0 for none.
  void setBands(std::uint8_t sides);
  std::uint8_t bands() const { return bands_; }
  // The notes drawn over the fill, bit k for note k at its own place; 0 for
  // none. A cell with a number shows none.
  void setNotes(unsigned notes);
  unsigned notes() const { return notes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor brushColor_ = clWhite;
  std::uint8_t bands_ = 0;
  unsigned notes_ = 0;
};

// A menu bar whose height is a whole number of device pixels at the screen's
// scale, so that the client area below it, and every outline in it, starts
// on a device pixel.
class WholePixelMenuBar : public QMenuBar {
  Q_OBJECT
 public:
  using QMenuBar::QMenuBar;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;

 private:
  int wholeDevicePixels(int height) const;
};

// A label with no background of its own, so whatever lies below shows
// through, and a text colour that can be set and read back. Until one is
// set, the text takes the desktop's colour for text on the window.
class TLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TLabel(QWidget* parent = nullptr);
  void setFontColor(TColor colour);
  TColor fontColor() const;
  // Gives the label the size of its text, as adjustSize() does, but
  // remembers the sizes of texts it has met: laying out text is most of
  // the work of a New.
  void fitToText();

 private:
  QHash<QString, QSize> fitted_;
  QFont fittedFont_;
};

class BoardTable;

// A label that reports a left-button click: press and release inside it. The
// second press of a double-click starts no click of its own.
// A board cell's text also tells assistive technology its place in the board
// and whether it is the selected cell.
class TStaticText : public TLabel {
  Q_OBJECT
 public:
  using TLabel::TLabel;

  // Makes this text cell (row, col) of `board`, as CellAccessible describes it.
  void setCell(BoardTable* board, int row, int col);
  bool isCell() const { return board_ != nullptr; }
  BoardTable* board() const { return board_; }
  int row() const { return row_; }
  int column() const { return col_; }

  // Sets the number shown.
  void setCaption(const QString& text);

  bool isSelectedCell() const { return selected_; }
  void setSelectedCell(bool selected) { selected_ = selected; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  BoardTable* board_ = nullptr;
  int row_ = -1, col_ = -1;
  bool pressed_ = false;  // a left press that may end in a click
  bool selected_ = false;
};

}  // namespace numcage
