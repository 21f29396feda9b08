// The board's cells, each a window of its own: its look, drawn from the
// window's state, and its clicks.
#include "win32/numcage_window.h"

#include "front/area_edges.h"
#include "front/layout.h"

namespace numcage::win32 {

using namespace layout;

bool NumcageWindow::OnCell(HWND control) const { return control && GetParent(control) == board_; }

void NumcageWindow::PaintCell(HDC dc, int r, int c) {
  SetBkMode(dc, TRANSPARENT);
  const RECT cell{0, 0, kCellSize, kCellSize};
  const bool black = room_.highlighted[r][c];
  // A black outline one pixel wide inside the cell, the fill inside it.
  FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT inner{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
  HBRUSH fill = CreateSolidBrush(black ? RGB(0, 0, 0) : Ref(room_.aColours[r][c]));
  FillRect(dc, &inner, fill);
  DeleteObject(fill);
  if (room_.bAreaBorders) {
    const std::uint8_t sides = AreaEdges(room_.iSize, room_.aAreas, r, c);
    HBRUSH ink = static_cast<HBRUSH>(GetStockObject(black ? WHITE_BRUSH : BLACK_BRUSH));
    auto band = [&](LONG l, LONG t, LONG rr, LONG b) {
      const RECT strip{l, t, rr, b};
      FillRect(dc, &strip, ink);
    };
    if (sides & kSideTop) band(cell.left, cell.top, cell.right, cell.top + kAreaBand);
    if (sides & kSideBottom) band(cell.left, cell.bottom - kAreaBand, cell.right, cell.bottom);
    if (sides & kSideLeft) band(cell.left, cell.top, cell.left + kAreaBand, cell.bottom);
    if (sides & kSideRight) band(cell.right - kAreaBand, cell.top, cell.right, cell.bottom);
  }
  SetTextColor(dc, black ? RGB(255, 255, 255) : RGB(0, 0, 0));
  if (!room_.clues[r][c].empty()) {
    SelectObject(dc, smallFont_);
    const int inset = ClueInset(room_.bAreaBorders);
    RECT at{cell.left + inset, cell.top + inset, cell.right, cell.bottom};
    DrawTextW(dc, Wide(room_.clues[r][c]).c_str(), -1, &at, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
  }
  if (room_.numbers[r][c]) {
    SelectObject(dc, cellFont_);
    RECT at{cell.left, cell.top + kCellStrip, cell.right, cell.bottom - kCellStrip};
    DrawTextW(dc, Wide(room_.Text(r, c)).c_str(), -1, &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else {
    // Each note in its own square, clipped to it: the squares stand clear
    // of the clue and inside the area borders' bands.
    SelectObject(dc, noteFont_);
    for (int k = 1; k <= kMaxSize; ++k) {
      if (!room_.HasNote(r, c, k)) continue;
      const Box box = NoteBox(k);
      RECT at{box.left, box.top, box.left + box.width, box.top + box.height};
      const wchar_t digit[2] = {static_cast<wchar_t>(L'0' + k), L'\0'};
      DrawTextW(dc, digit, 1, &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
}

LRESULT NumcageWindow::OnCellMessage(HWND cell, UINT message, WPARAM wparam, LPARAM lparam) {
  const int id = GetDlgCtrlID(cell) - kIdCell, row = id / kMaxSize, col = id % kMaxSize;
  // The strips above and below a cell's number take no clicks.
  auto inNumber = [](LPARAM at) {
    const int x = static_cast<short>(LOWORD(at)), y = static_cast<short>(HIWORD(at));
    return x >= 0 && x < kCellSize && y >= kCellStrip && y < kCellSize - kCellStrip;
  };
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(cell, &paint);
      PaintCell(dc, row, col);
      EndPaint(cell, &paint);
      return 0;
    }
    case WM_PRINTCLIENT:
      // Drawn into another's device context, as PrintWindow asks.
      PaintCell(reinterpret_cast<HDC>(wparam), row, col);
      return 0;
    case WM_LBUTTONDOWN:
      pressed_ = inNumber(lparam) ? cell : nullptr;
      return 0;
    case WM_LBUTTONDBLCLK:
      // The second press of a double-click: the first press and release
      // were the click.
      pressed_ = nullptr;
      return 0;
    case WM_LBUTTONUP: {
      const bool click = pressed_ == cell && inNumber(lparam);
      pressed_ = nullptr;
      if (click) room_.laGridClick(row, col);
      return 0;
    }
    case WM_GETDLGCODE:
      // The arrows and digits are the board's keys, taken before this.
      return DLGC_WANTARROWS;
  }
  return DefWindowProcW(cell, message, wparam, lparam);
}

LRESULT CALLBACK NumcageWindow::CellProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<NumcageWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self ? self->OnCellMessage(hwnd, message, wparam, lparam) : DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace numcage::win32
