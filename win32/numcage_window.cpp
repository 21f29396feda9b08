#include "win32/numcage_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "front/area_edges.h"
#include "front/cell_click.h"
#include "front/board_keys.h"
#include "front/board_names.h"
#include "front/layout.h"
#include "front/placement.h"
#include "front/texts.h"
#include "game/check.h"

namespace numcage::win32 {

namespace {

using namespace layout;

COLORREF Ref(TColor colour) { return RGB(Red(colour), Green(colour), Blue(colour)); }

std::wstring Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text.append(i ? "\r\n" : "").append(lines[i]);
  return Wide(text);
}

// The platform's default GUI face at `pixels` pixels.
HFONT PixelFont(int pixels, bool bold) {
  LOGFONTW face{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
  face.lfHeight = -pixels;
  face.lfWidth = 0;
  face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  return CreateFontIndirectW(&face);
}

keys::Key KeyOf(WPARAM vk, int& digit) {
  digit = 0;
  if (vk >= '0' && vk <= '9') {
    digit = static_cast<int>(vk - '0');
    return keys::Key::kDigit;
  }
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) {
    digit = static_cast<int>(vk - VK_NUMPAD0);
    return keys::Key::kDigit;
  }
  switch (vk) {
    case VK_DELETE: return keys::Key::kDelete;
    case VK_BACK: return keys::Key::kBackspace;
    case VK_LEFT: return keys::Key::kLeft;
    case VK_RIGHT: return keys::Key::kRight;
    case VK_UP: return keys::Key::kUp;
    case VK_DOWN: return keys::Key::kDown;
    case VK_F10: return keys::Key::kF10;
    default: return keys::Key::kOther;
  }
}

bool Down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

NumcageWindow::NumcageWindow(HINSTANCE instance, std::uint32_t seed) : instance_(instance), seed_(seed) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hIconSm = windowClass.hIcon;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);
  WNDCLASSEXW boardClass{};
  boardClass.cbSize = sizeof boardClass;
  boardClass.lpfnWndProc = DefWindowProcW;
  boardClass.hInstance = instance;
  boardClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  boardClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  boardClass.lpszClassName = kBoardClass;
  RegisterClassExW(&boardClass);
  WNDCLASSEXW cellClass = boardClass;
  // A double-click comes as its own message, so that its second press
  // starts no click of its own.
  cellClass.style = CS_DBLCLKS;
  cellClass.lpfnWndProc = CellProc;
  cellClass.hbrBackground = nullptr;
  cellClass.lpszClassName = kCellClass;
  RegisterClassExW(&cellClass);

  windowFont_ = PixelFont(kWindowFontPixels, false);
  headingFont_ = PixelFont(kHeadingFontPixels, true);
  cellFont_ = PixelFont(kCellFontPixels, true);
  smallFont_ = PixelFont(kSmallFontPixels, false);
  memoBrush_ = CreateSolidBrush(Ref(kMemoColour));

  // A title bar with the system menu, minimise and close, but no maximise.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  BuildMenu();
  RECT frame{0, 0, kClientWidth, kClientHeight};
  AdjustWindowRectEx(&frame, style, TRUE, 0);
  window_ = CreateWindowExW(0, kWindowClass, Wide(kGameTitle).c_str(), style, kWindowLeft, kWindowTop,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, menu_, instance, this);
  BuildControls();
  Place();
  FormCreate();
}

NumcageWindow::~NumcageWindow() {
  ahead_.Stop();
  if (window_) DestroyWindow(window_);
  for (HFONT font : {windowFont_, headingFont_, cellFont_, smallFont_}) DeleteObject(font);
  DeleteObject(memoBrush_);
}

void NumcageWindow::BuildMenu() {
  auto item = [](HMENU menu, UINT id, const std::string& caption) {
    AppendMenuW(menu, MF_STRING, id, Wide(caption).c_str());
  };
  HMENU puzzle = CreatePopupMenu();
  item(puzzle, kIdNew, captions::kNew);
  item(puzzle, kIdExit, captions::kExit);
  sizeMenu_ = CreatePopupMenu();
  for (int n = kMinSize; n <= kMaxSize; ++n) item(sizeMenu_, kIdSize4 + n - 4, captions::SizeItem(n));
  optionsMenu_ = CreatePopupMenu();
  AppendMenuW(optionsMenu_, MF_POPUP, reinterpret_cast<UINT_PTR>(sizeMenu_), Wide(captions::kPuzzleSize).c_str());
  item(optionsMenu_, kIdBorders, captions::kAreaBorders);
  HMENU help = CreatePopupMenu();
  item(help, kIdCopyright, captions::kCopyright);
  item(help, kIdWebsite, captions::kWebsite);
  AppendMenuW(help, MF_SEPARATOR, 0, nullptr);
  item(help, kIdAbout, captions::kAbout);
  menu_ = CreateMenu();
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(puzzle), Wide(captions::kPuzzleMenu).c_str());
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(optionsMenu_), Wide(captions::kOptionsMenu).c_str());
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(help), Wide(captions::kHelpMenu).c_str());
}

void NumcageWindow::BuildControls() {
  auto make = [this](const wchar_t* kind, const std::wstring& text, DWORD style, const Box& box, int id,
                     HFONT font) {
    HWND control = CreateWindowExW(0, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, box.left, box.top,
                                   box.width, box.height, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   instance_, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
  };
  make(L"STATIC", Wide(captions::kHeading), SS_CENTER, kTitle, kIdHeading, headingFont_);
  // Read-only text boxes that are no Tab stops.
  const DWORD memo = ES_MULTILINE | ES_READONLY | WS_BORDER;
  make(L"EDIT", Joined(RulesLines()), memo, kRules, kIdRules, windowFont_);
  // The board, in front of the help text in the Tab order's z-order: Tab
  // from a cell goes on to "Done".
  const Box board{kBoardLeft, kBoardTop, kCellSize * kMaxSize, kCellSize * kMaxSize};
  board_ = make(kBoardClass, L"", WS_CLIPCHILDREN, board, kIdBoard, cellFont_);
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      HWND cell = CreateWindowExW(0, kCellClass, L"", WS_CHILD, kCellSize * c, kCellSize * r, kCellSize, kCellSize,
                                  board_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(CellId(r, c))), instance_,
                                  nullptr);
      SetWindowLongPtrW(cell, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      cells_[r][c] = cell;
    }
  make(L"EDIT", Joined(HelpLines()), memo, kHelp, kIdHelp, windowFont_);
  // Tab order: Done, 1 to 6, Clear, Clear all; Show is no Tab stop.
  btDone_ = make(L"BUTTON", Wide(captions::kDone), WS_TABSTOP | BS_PUSHBUTTON, kDone, kIdDone, windowFont_);
  for (int k = 1; k <= 6; ++k)
    btNumbers_[static_cast<std::size_t>(k - 1)] = make(L"BUTTON", std::to_wstring(k), WS_TABSTOP | BS_PUSHBUTTON,
                                                       NumberButton(k), kIdNumber1 + k - 1, windowFont_);
  btClear_ = make(L"BUTTON", Wide(captions::kClear), WS_TABSTOP | BS_PUSHBUTTON, kClear, kIdClear, windowFont_);
  btClearAll_ =
      make(L"BUTTON", Wide(captions::kClearAll), WS_TABSTOP | BS_PUSHBUTTON, kClearAll, kIdClearAll, windowFont_);
  btShow_ = make(L"BUTTON", Wide(captions::kShow), BS_PUSHBUTTON, kShow, kIdShow, windowFont_);
  HWND result = make(L"STATIC", Wide(captions::kResult), 0, kResultLabel, kIdResult, smallFont_);
  ShowWindow(result, SW_HIDE);
}

void NumcageWindow::Place() {
  std::vector<placement::Monitor> monitors;
  auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    auto box = [](const RECT& r) { return Box{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
    auto* list = reinterpret_cast<std::vector<placement::Monitor>*>(data);
    const placement::Monitor m{box(info.rcMonitor), box(info.rcWork)};
    // The primary monitor first, so that it wins a tie.
    if (info.dwFlags & MONITORINFOF_PRIMARY) list->insert(list->begin(), m);
    else list->push_back(m);
    return TRUE;
  };
  EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&monitors));
  RECT frame;
  GetWindowRect(window_, &frame);
  const placement::Point place = placement::PlaceOnMonitors(
      monitors, {frame.right - frame.left, frame.bottom - frame.top}, {kWindowLeft, kWindowTop});
  SetWindowPos(window_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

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
  EnableWindow(btShow_, FALSE);
  RepaintBoard();
  ahead_.Prepare(iNextSize, random_);
}

void NumcageWindow::RepaintBoard() {
  // A cell's text is its name and its value, which a screen reader reads;
  // it changes only when one of them does.
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      const std::string value(numbers[r][c].begin(), numbers[r][c].end());
      const std::wstring text = Wide(names[r][c] + ", " + CellValueText(value));
      wchar_t shown[256];
      GetWindowTextW(cells_[r][c], shown, 256);
      if (text != shown) SetWindowTextW(cells_[r][c], text.c_str());
    }
  RedrawWindow(board_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

bool NumcageWindow::OnCell(HWND control) const { return control && GetParent(control) == board_; }

void NumcageWindow::OpenPuzzleMenu() {
  // The menu bar's keyboard mode on its first menu, and a Down arrow queued
  // for it, which opens that menu on its first item as F10 then Down would.
  // The mode runs here, in order with the keys typed after F10.
  PostMessageW(window_, WM_SYSCOMMAND, SC_KEYMENU, 0);
  PostMessageW(window_, WM_KEYDOWN, VK_DOWN, 0);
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

void NumcageWindow::WriteNumber(const std::wstring& text) {
  if (!Enabled(btDone_) || iSelRow == -1 || iSelCol == -1) return;
  numbers[iSelRow][iSelCol] = text;
  highlighted[iSelRow][iSelCol] = false;
  RepaintBoard();
}

void NumcageWindow::btNumberClick(int digit) { WriteNumber(std::to_wstring(digit)); }

void NumcageWindow::btClearClick() { WriteNumber(L""); }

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
    for (int c = 0; c < iSize; ++c) {
      const std::wstring& w = numbers[r][c];
      entered[r][c] = EntryFromText(std::string(w.begin(), w.end()));
    }
  const bool solved = IsSolved(iSize, entered, aAreas, aResults);
  // Frozen before the box opens: no route checks this puzzle twice.
  EnableWindow(btDone_, FALSE);
  EnableWindow(btClearAll_, FALSE);
  MessageBoxW(window_, Wide(solved ? kSolvedText : kNotSolvedText).c_str(), Wide(kGameTitle).c_str(),
              MB_OK | MB_ICONINFORMATION);
  if (solved) return;
  EnableWindow(btShow_, TRUE);
  // Show is no Tab stop: it has the keys once the box has closed.
  SetFocus(btShow_);
}

void NumcageWindow::btShowClick() {
  if (!Enabled(btShow_)) return;
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      numbers[r][c] = std::to_wstring(aSolution[r][c]);
      highlighted[r][c] = false;
    }
  EnableWindow(btShow_, FALSE);
  RepaintBoard();
}

void NumcageWindow::SetNextSize(int size) {
  for (int n = kMinSize; n <= kMaxSize; ++n)
    CheckMenuItem(menu_, kIdSize4 + n - 4, MF_BYCOMMAND | (n == size ? MF_CHECKED : MF_UNCHECKED));
  iNextSize = size;
  if (iSize) ahead_.Prepare(iNextSize, random_);
}

void NumcageWindow::mOptionsBordersClick() {
  bAreaBorders = !bAreaBorders;
  CheckMenuItem(menu_, kIdBorders, MF_BYCOMMAND | (bAreaBorders ? MF_CHECKED : MF_UNCHECKED));
  RepaintBoard();
}

void NumcageWindow::mHelpCopyrightClick() {
  MessageBoxW(window_, Wide(CopyrightText()).c_str(), Wide(kGameTitle).c_str(), MB_OK | MB_ICONINFORMATION);
}

void NumcageWindow::mHelpWebsiteClick() {
  // A desktop without a browser is no error of the game's: ignore the result.
  ShellExecuteW(window_, L"open", Wide(WebsiteAddress()).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void NumcageWindow::mHelpAboutClick() {
  MessageBoxW(window_, Wide(AboutText()).c_str(), Wide(AboutTitle()).c_str(), MB_OK | MB_ICONINFORMATION);
}

void NumcageWindow::Command(int id) {
  switch (id) {
    case kIdNew: return mPuzzleNewClick();
    case kIdExit: DestroyWindow(window_); return;
    case kIdSize4:
    case kIdSize5:
    case kIdSize6: return SetNextSize(id - kIdSize4 + 4);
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

void NumcageWindow::MoveSelection(int rowStep, int colStep) {
  int row, col;
  if (keys::MoveTarget(iSize, iSelRow, iSelCol, rowStep, colStep, row, col)) laGridClick(row, col);
}

bool NumcageWindow::BoardKey(const MSG& msg) {
  if (msg.hwnd != window_ && GetAncestor(msg.hwnd, GA_ROOT) != window_) return false;
  // F10 comes as a system key. Windows opens the menu bar when it is
  // released; the press has opened the Puzzle menu already.
  if (msg.message == WM_SYSKEYUP && msg.wParam == VK_F10) return f10Taken_;
  if (msg.message != WM_KEYDOWN && !(msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F10)) return false;
  int digit = 0;
  keys::Key key = KeyOf(msg.wParam, digit);
  if (msg.wParam == VK_TAB) key = Down(VK_SHIFT) ? keys::Key::kBacktab : keys::Key::kTab;
  const keys::Modifiers modifiers{Down(VK_SHIFT), Down(VK_CONTROL), Down(VK_MENU), Down(VK_LWIN) || Down(VK_RWIN)};
  if (msg.wParam == VK_F10) f10Taken_ = false;
  const keys::BoardCommand board = keys::MapBoardKey(key, digit, modifiers, OnCell(GetFocus()));
  switch (board.command) {
    case keys::Command::kNone: return false;
    case keys::Command::kOpenMenu:
      f10Taken_ = true;
      OpenPuzzleMenu();
      return true;
    case keys::Command::kNumber: btNumberClick(board.digit); return true;
    case keys::Command::kClear: btClearClick(); return true;
    case keys::Command::kMove: MoveSelection(board.rowStep, board.colStep); return true;
    case keys::Command::kFocusFirstButton: SetFocus(btDone_); return true;
    case keys::Command::kFocusLastButton: SetFocus(btClearAll_); return true;
  }
  return false;
}

int NumcageWindow::Run() {
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  SetFocus(btDone_);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (BoardKey(msg)) continue;
    if (IsDialogMessageW(window_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

void NumcageWindow::PaintCell(HDC dc, int r, int c) {
  SetBkMode(dc, TRANSPARENT);
  const RECT cell{0, 0, kCellSize, kCellSize};
  const bool black = highlighted[r][c];
  // A black outline one pixel wide inside the cell, the fill inside it.
  FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT inner{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
  HBRUSH fill = CreateSolidBrush(black ? RGB(0, 0, 0) : Ref(aColours[r][c]));
  FillRect(dc, &inner, fill);
  DeleteObject(fill);
  if (bAreaBorders) {
    const std::uint8_t sides = AreaEdges(iSize, aAreas, r, c);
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
  if (!clues[r][c].empty()) {
    SelectObject(dc, smallFont_);
    const int inset = ClueInset(bAreaBorders);
    RECT at{cell.left + inset, cell.top + inset, cell.right, cell.bottom};
    DrawTextW(dc, clues[r][c].c_str(), -1, &at, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
  }
  if (!numbers[r][c].empty()) {
    SelectObject(dc, cellFont_);
    RECT at{cell.left, cell.top + kCellStrip, cell.right, cell.bottom - kCellStrip};
    DrawTextW(dc, numbers[r][c].c_str(), -1, &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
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
      if (click) laGridClick(row, col);
      return 0;
    }
    case WM_GETDLGCODE:
      // The arrows and digits are the board's keys, taken before this.
      return DLGC_WANTARROWS;
  }
  return DefWindowProcW(cell, message, wparam, lparam);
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

LRESULT CALLBACK NumcageWindow::CellProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<NumcageWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self ? self->OnCellMessage(hwnd, message, wparam, lparam) : DefWindowProcW(hwnd, message, wparam, lparam);
}

int RunGame(HINSTANCE instance, std::uint32_t seed) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  NumcageWindow window(instance, seed);
  return window.Run();
}

}  // namespace numcage::win32
