// The window's handlers, as the Qt window's, and the dispatch of its
// commands and messages to them.
#include "win32/numcage_window.h"

#include <shellapi.h>

#include <string>

#include "front/board_names.h"
#include "front/cell_click.h"
#include "front/layout.h"
#include "front/texts.h"
#include "game/check.h"

namespace numcage::win32 {

using namespace layout;

void NumcageWindow::FormCreate() {
  random_.Seed(seed_);
  iNextSize = 5;
  iSelRow = -1;
  iSelCol = -1;
  // Where Windows' high-contrast mode is on, the areas are told apart by
  // their borders from the start.
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  if (SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
      (contrast.dwFlags & HCF_HIGHCONTRASTON)) {
    bAreaBorders = true;
    CheckMenuItem(menu_, kIdBorders, MF_BYCOMMAND | MF_CHECKED);
  }
  SetNextSize(iNextSize);
  mPuzzleNewClick();
}

void NumcageWindow::mPuzzleNewClick() {
  iSize = iNextSize;
  const int n = iSize;
  MadePuzzle made = NewPuzzle(n, random_, ahead_);
  aSolution = made.solution;
  aAreas = made.areas;
  aResults = std::move(made.results);
  const Table<std::string> boardClues = BoardClues(n, aAreas, aResults);
  names = CellNames(n, aAreas, aResults, made.counts);
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      clues[r][c] = Wide(boardClues[r][c]);
      highlighted[r][c] = false;
      numbers[r][c].clear();
      const bool onBoard = r < n && c < n;
      if (onBoard) aColours[r][c] = AreaColours[static_cast<std::size_t>(aAreas[r][c])];
      ShowWindow(cells_[r][c], onBoard ? SW_SHOWNA : SW_HIDE);
      // A cell off the board forgets the last puzzle's name.
      if (!onBoard) SetWindowTextW(cells_[r][c], L"");
    }
  ClearSelection();
  // A cell that left the board gives its focus to the first button.
  if (OnCell(GetFocus()) && !IsWindowVisible(GetFocus())) SetFocus(btDone_);
  EnableWindow(btDone_, TRUE);
  EnableWindow(btClearAll_, TRUE);
  Disable(btShow_);
  RepaintBoard();
  ahead_.Prepare(iNextSize, random_);
}

void NumcageWindow::RepaintBoard() {
  // A cell's text is its name and its value, which a screen reader reads;
  // it changes only when one of them does.
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      const std::wstring text = Wide(names[r][c] + ", " + CellValueText(numbers[r][c]));
      wchar_t shown[256];
      GetWindowTextW(cells_[r][c], shown, 256);
      if (text != shown) SetWindowTextW(cells_[r][c], text.c_str());
    }
  RedrawWindow(board_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void NumcageWindow::ClearSelection() {
  iSelRow = -1;
  iSelCol = -1;
}

void NumcageWindow::laGridClick(int row, int col) {
  if (!Enabled(btDone_) || row < 0 || row >= iSize || col < 0 || col >= iSize) return;
  ClickCell(
      row, col, iSelRow, iSelCol, [this](int r, int c) { return highlighted[r][c]; },
      [this](int r, int c, bool on) { highlighted[r][c] = on; });
  // The focus follows the selection: a screen reader then reads the cell.
  if (iSelRow == row && iSelCol == col) SetFocus(cells_[row][col]);
  RepaintBoard();
}

void NumcageWindow::WriteNumber(const std::string& text) {
  if (!Enabled(btDone_) || iSelRow == -1 || iSelCol == -1) return;
  numbers[iSelRow][iSelCol] = text;
  highlighted[iSelRow][iSelCol] = false;
  RepaintBoard();
}

void NumcageWindow::btNumberClick(int digit) { WriteNumber(std::to_string(digit)); }

void NumcageWindow::btClearClick() { WriteNumber(""); }

void NumcageWindow::btClearAllClick() {
  if (!Enabled(btClearAll_)) return;
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      numbers[r][c].clear();
      highlighted[r][c] = false;
    }
  ClearSelection();
  RepaintBoard();
}

void NumcageWindow::btDoneClick() {
  if (!Enabled(btDone_)) return;
  // The highlighted cell keeps its look until Show or New.
  ClearSelection();
  IntTable entered{};
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) entered[r][c] = EntryFromText(numbers[r][c]);
  const bool solved = IsSolved(iSize, entered, aAreas, aResults);
  // Frozen before the box opens: no route checks this puzzle twice.
  Disable(btDone_);
  Disable(btClearAll_);
  Inform(solved ? kSolvedText : kNotSolvedText, kGameTitle);
  if (solved) return;
  EnableWindow(btShow_, TRUE);
  // Show is no Tab stop: it has the keys once the box has closed.
  SetFocus(btShow_);
}

void NumcageWindow::btShowClick() {
  if (!Enabled(btShow_)) return;
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      numbers[r][c] = std::to_string(aSolution[r][c]);
      highlighted[r][c] = false;
    }
  Disable(btShow_);
  RepaintBoard();
}

void NumcageWindow::Disable(HWND control) {
  if (GetFocus() == control) {
    HWND next = GetNextDlgTabItem(window_, control, FALSE);
    SetFocus(next && next != control ? next : window_);
  }
  EnableWindow(control, FALSE);
}

HWND NumcageWindow::FocusToGiveBack() const {
  HWND kept = keptFocus_;
  if (kept && IsWindow(kept) && IsChild(window_, kept) && IsWindowVisible(kept) && IsWindowEnabled(kept)) return kept;
  return GetNextDlgTabItem(window_, nullptr, FALSE);
}

void NumcageWindow::SetNextSize(int size) {
  for (int n = kMinSize; n <= kMaxSize; ++n)
    CheckMenuItem(menu_, SizeItemId(n), MF_BYCOMMAND | (n == size ? MF_CHECKED : MF_UNCHECKED));
  iNextSize = size;
  if (iSize) ahead_.Prepare(iNextSize, random_);
}

void NumcageWindow::mOptionsBordersClick() {
  bAreaBorders = !bAreaBorders;
  CheckMenuItem(menu_, kIdBorders, MF_BYCOMMAND | (bAreaBorders ? MF_CHECKED : MF_UNCHECKED));
  RepaintBoard();
}

void NumcageWindow::Inform(const std::string& text, const std::string& title) const {
  MessageBoxW(window_, Wide(text).c_str(), Wide(title).c_str(), MB_OK | MB_ICONINFORMATION);
}

void NumcageWindow::mHelpCopyrightClick() { Inform(CopyrightText(), kGameTitle); }

void NumcageWindow::mHelpWebsiteClick() {
  // A desktop without a browser is no error of the game's: ignore the result.
  ShellExecuteW(window_, L"open", Wide(WebsiteAddress()).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void NumcageWindow::mHelpAboutClick() { Inform(AboutText(), AboutTitle()); }

void NumcageWindow::Command(int id) {
  switch (id) {
    case kIdNew: return mPuzzleNewClick();
    case kIdExit: DestroyWindow(window_); return;
    case kIdSize4:
    case kIdSize5:
    case kIdSize6: return SetNextSize(id - kIdSize4 + kMinSize);
    case kIdBorders: return mOptionsBordersClick();
    case kIdCopyright: return mHelpCopyrightClick();
    case kIdWebsite: return mHelpWebsiteClick();
    case kIdAbout: return mHelpAboutClick();
    case kIdShow: return btShowClick();
    case kIdDone: return btDoneClick();
    case kIdClear: return btClearClick();
    case kIdClearAll: return btClearAllClick();
    default:
      if (id >= kIdNumber1 && id < kIdNumber1 + 6) btNumberClick(id - kIdNumber1 + 1);
  }
}

LRESULT NumcageWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == 0 || HIWORD(wparam) == BN_CLICKED) Command(LOWORD(wparam));
      return 0;
    case WM_CTLCOLORSTATIC: {
      // The read-only text boxes on cream, in black whatever the theme.
      HWND control = reinterpret_cast<HWND>(lparam);
      const int id = GetDlgCtrlID(control);
      if (id != kIdRules && id != kIdHelp) break;
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, Ref(kMemoColour));
      return reinterpret_cast<LRESULT>(memoBrush_);
    }
    case WM_ACTIVATE:
      // As a dialog box does: the control that had the focus has it again
      // when the window comes back. A window manager activates a minimised
      // window before restoring it: the focus then lands on the window
      // itself while no control can take it, and stays there through the
      // restore's activation, which sends no WM_SETFOCUS for it. So each
      // activation of the shown window gives the focus back here.
      if (LOWORD(wparam) != WA_INACTIVE && !HIWORD(wparam)) {
        SetFocus(FocusToGiveBack());
        return 0;
      }
      break;
    case WM_SETFOCUS:
      // The window itself takes no keys: its control does.
      if (HWND control = FocusToGiveBack()) SetFocus(control);
      return 0;
    case WM_CLOSE:
      // Closing asks nothing; it only stops the work on a next puzzle.
      ahead_.Stop();
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT CALLBACK NumcageWindow::WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<NumcageWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<NumcageWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self && self->window_ ? self->OnMessage(message, wparam, lparam) : DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace numcage::win32
