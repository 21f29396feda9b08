// The window drawing the room of play, and the dispatch of its commands and
// messages to the room.
#include "win32/numcage_window.h"

#include <shellapi.h>

#include <string>

#include "front/layout.h"

namespace numcage::win32 {

using namespace layout;

void NumcageWindow::FormCreate() {
  // Where Windows' high-contrast mode is on, the areas are told apart by
  // their borders from the start.
  HIGHCONTRASTW contrast{};
  contrast.cbSize = sizeof contrast;
  const bool highContrast = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                            (contrast.dwFlags & HCF_HIGHCONTRASTON);
  room_.FormCreate(seed_, highContrast);
}

void NumcageWindow::Show(const PlayChanges& changes) {
  if (changes.board) ShowBoard();
  if (changes.controls) {
    SetEnabled(btDone_, room_.Enabled(Control::kDone));
    SetEnabled(btClearAll_, room_.Enabled(Control::kClearAll));
    SetEnabled(btShow_, room_.Enabled(Control::kShow));
    SetEnabled(btNotes_, room_.Enabled(Control::kNotes));
    SetEnabled(btUndo_, room_.Enabled(Control::kUndo));
    SetEnabled(btRedo_, room_.Enabled(Control::kRedo));
    // BM_SETCHECK sends no BN_CLICKED: the mode is not set again.
    SendMessageW(btNotes_, BM_SETCHECK, room_.bNotes ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  if (changes.marks) {
    for (int n = kMinSize; n <= kMaxSize; ++n)
      CheckMenuItem(menu_, SizeItemId(n), MF_BYCOMMAND | (n == room_.iNextSize ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu_, kIdBorders, MF_BYCOMMAND | (room_.bAreaBorders ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu_, kIdOneSolution, MF_BYCOMMAND | (room_.bOneSolution ? MF_CHECKED : MF_UNCHECKED));
  }
  for (int r = 0; r < room_.iSize; ++r)
    for (int c = 0; c < room_.iSize; ++c)
      if (changes.board || changes.borders || changes.cells[r][c]) ShowCell(r, c);
}

void NumcageWindow::ShowBoard() {
  const int n = room_.iSize;
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      const bool onBoard = r < n && c < n;
      ShowWindow(cells_[r][c], onBoard ? SW_SHOWNA : SW_HIDE);
      // A cell off the board forgets the last puzzle's name.
      if (!onBoard) SetWindowTextW(cells_[r][c], L"");
    }
  // A cell that left the board gives its focus to the first button.
  if (OnCell(GetFocus()) && !IsWindowVisible(GetFocus())) SetFocus(btDone_);
}

void NumcageWindow::ShowCell(int r, int c) {
  // The text changes only when the name or the value does.
  const std::wstring text = Wide(room_.NameAndValue(r, c));
  wchar_t shown[256];
  GetWindowTextW(cells_[r][c], shown, 256);
  if (text != shown) SetWindowTextW(cells_[r][c], text.c_str());
  InvalidateRect(cells_[r][c], nullptr, FALSE);
}

void NumcageWindow::SetEnabled(HWND control, bool enabled) {
  if (enabled)
    EnableWindow(control, TRUE);
  else
    Disable(control);
}

void NumcageWindow::Disable(HWND control) {
  if (GetFocus() == control) {
    const bool history = control == btUndo_ || control == btRedo_;
    HWND next = history && room_.iSelRow != -1 && room_.iSelCol != -1
                    ? cells_[room_.iSelRow][room_.iSelCol]
                    : GetNextDlgTabItem(window_, history ? btRedo_ : control, FALSE);
    SetFocus(next && next != control ? next : window_);
  }
  EnableWindow(control, FALSE);
}

HWND NumcageWindow::FocusToGiveBack() const {
  HWND kept = keptFocus_;
  if (kept && IsWindow(kept) && IsChild(window_, kept) && IsWindowVisible(kept) && IsWindowEnabled(kept)) return kept;
  return GetNextDlgTabItem(window_, nullptr, FALSE);
}

void NumcageWindow::OpenBox(const std::string& title, const std::string& text) {
  MessageBoxW(window_, Wide(text).c_str(), Wide(title).c_str(), MB_OK | MB_ICONINFORMATION);
  room_.CloseBox();
}

void NumcageWindow::FocusCell(int row, int col) { SetFocus(cells_[row][col]); }

void NumcageWindow::FocusControl(Control control) {
  if (control == Control::kShow) SetFocus(btShow_);
  if (control == Control::kDone) SetFocus(btDone_);
}

void NumcageWindow::OpenAddress(const std::string& address) {
  // A desktop without a browser is no error of the game's: ignore the result.
  ShellExecuteW(window_, L"open", Wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

PlayView::Focus NumcageWindow::FocusNow() const {
  HWND focus = GetFocus();
  if (focus == btUndo_) return {Focus::On::kUndo};
  if (focus == btRedo_) return {Focus::On::kRedo};
  if (!OnCell(focus)) return {};
  const int id = GetDlgCtrlID(focus) - kIdCell;
  return {Focus::On::kCell, id / kMaxSize, id % kMaxSize};
}

void NumcageWindow::Command(int id) {
  switch (id) {
    case kIdNew: return room_.mPuzzleNewClick();
    case kIdExit: DestroyWindow(window_); return;
    case kIdSize4:
    case kIdSize5:
    case kIdSize6: return room_.SetNextSize(id - kIdSize4 + kMinSize);
    case kIdBorders: return room_.mOptionsBordersClick();
    case kIdOneSolution: return room_.mOptionsOneSolutionClick();
    case kIdCopyright: return room_.mHelpCopyrightClick();
    case kIdWebsite: return room_.mHelpWebsiteClick();
    case kIdAbout: return room_.mHelpAboutClick();
    case kIdShow: return room_.btShowClick();
    case kIdDone: return room_.btDoneClick();
    case kIdClear: return room_.btClearClick();
    case kIdClearAll: return room_.btClearAllClick();
    case kIdUndo: return room_.btUndoClick();
    case kIdRedo: return room_.btRedoClick();
    case kIdNotes:
      // The box has toggled itself: the mode takes the box's state, never a
      // flip of its own. Should the room refuse it, the box shows the mode
      // again.
      room_.SetNotesMode(SendMessageW(btNotes_, BM_GETCHECK, 0, 0) == BST_CHECKED);
      SendMessageW(btNotes_, BM_SETCHECK, room_.bNotes ? BST_CHECKED : BST_UNCHECKED, 0);
      return;
    default:
      if (id >= kIdNumber1 && id < kIdNumber1 + 6) room_.btNumberClick(id - kIdNumber1 + 1);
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
      ahead_.worker.Stop();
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
