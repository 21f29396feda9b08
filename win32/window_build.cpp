// Building the window: its classes, fonts, menus and controls at their
// layout boxes, and its place on the desktop's monitors.
#include "win32/numcage_window.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "front/layout.h"
#include "front/placement.h"
#include "front/texts.h"

namespace numcage::win32 {

namespace {

using namespace layout;

// A line break goes before each line except the first, so {"a", "b"} becomes "a\r\nb" with none at
// the end, and an empty list gives empty text. The edit controls that show the result break lines
// at CR LF, not at a lone "\n".
std::wstring Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text.append(i ? "\r\n" : "").append(lines[i]);
  return Wide(text);
}

// The platform's default GUI face at `pixels` pixels.
HFONT PixelFont(int pixels, bool bold) {
  LOGFONTW face{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
  // A negative height sets the height of the characters themselves; a positive one would include
  // the internal leading and give smaller letters.
  face.lfHeight = -pixels;
  // Zero lets the font mapper choose a width to suit the new height, instead of keeping the stock
  // font's.
  face.lfWidth = 0;
  face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  return CreateFontIndirectW(&face);
}

}  // namespace

// The order matters: the classes are registered before any window uses them, the fonts exist
// before BuildControls hands them out, and the menu exists before the window that takes it.
NumcageWindow::NumcageWindow(HINSTANCE instance, std::uint32_t seed) : instance_(instance), seed_(seed) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, L"MAINICON");
  windowClass.hIconSm = windowClass.hIcon;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A class background may be a system colour index plus one in place of a brush handle; the one
  // keeps index 0 apart from null.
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
  // The copy brings along the size, instance and arrow cursor; only what differs is set below.
  WNDCLASSEXW cellClass = boardClass;
  // A double-click comes as its own message, so that its second press
  // starts no click of its own.
  cellClass.style = CS_DBLCLKS;
  cellClass.lpfnWndProc = CellProc;
  // With no class brush the system erases nothing behind a cell, so its background is left to
  // CellProc.
  cellClass.hbrBackground = nullptr;
  cellClass.lpszClassName = kCellClass;
  RegisterClassExW(&cellClass);

  windowFont_ = PixelFont(kWindowFontPixels, false);
  headingFont_ = PixelFont(kHeadingFontPixels, true);
  cellFont_ = PixelFont(kCellFontPixels, true);
  smallFont_ = PixelFont(kSmallFontPixels, false);
  noteFont_ = PixelFont(kNoteFontPixels, false);
  memoBrush_ = CreateSolidBrush(Ref(kMemoColour));

  // A title bar with the system menu, minimise and close, but no maximise;
  // a sizing border, which leaves every control where it stands.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME | WS_CLIPCHILDREN;
  BuildMenu();
  RECT frame{0, 0, kClientWidth, kClientHeight};
  // Grows the client area to the outer frame, with TRUE counting a menu bar of one row. Left and
  // top turn negative: with 8-pixel borders, a client span of 0 to 800 becomes -8 to 808, so the
  // width has to be taken as right minus left, 816.
  AdjustWindowRectEx(&frame, style, TRUE, 0);
  // Without WS_VISIBLE the window stays hidden while it is filled and moved, until Run shows it.
  // The last argument reaches the window procedure in the creation messages' CREATESTRUCT.
  window_ = CreateWindowExW(0, kWindowClass, Wide(kGameTitle).c_str(), style, kWindowLeft, kWindowTop,
                            frame.right - frame.left, frame.bottom - frame.top, nullptr, menu_, instance, this);
  BuildControls();
  Place();
  FormCreate();
}

NumcageWindow::~NumcageWindow() {
  ahead_.worker.Stop();
  // Takes the child controls and the attached menu with it, so neither is freed separately. The
  // fonts go afterwards, because WM_SETFONT only lends them to the controls.
  if (window_) DestroyWindow(window_);
  for (HFONT font : {windowFont_, headingFont_, cellFont_, smallFont_, noteFont_}) DeleteObject(font);
  DeleteObject(memoBrush_);
}

// Each popup belongs to the menu it is appended to, and the bar to the window, so the local
// handles need no cleanup here.
void NumcageWindow::BuildMenu() {
  auto item = [](HMENU menu, UINT id, const std::string& caption) {
    AppendMenuW(menu, MF_STRING, id, Wide(caption).c_str());
  };
  HMENU puzzle = CreatePopupMenu();
  item(puzzle, kIdNew, captions::kNew);
  item(puzzle, kIdExit, captions::kExit);
  HMENU sizes = CreatePopupMenu();
  for (int n = kMinSize; n <= kMaxSize; ++n) item(sizes, SizeItemId(n), captions::SizeItem(n));
  HMENU options = CreatePopupMenu();
  // With MF_POPUP the id argument carries the submenu's handle instead of a command id.
  AppendMenuW(options, MF_POPUP, reinterpret_cast<UINT_PTR>(sizes), Wide(captions::kPuzzleSize).c_str());
  item(options, kIdBorders, captions::kAreaBorders);
  item(options, kIdOneSolution, captions::kOneSolutionOnly);
  HMENU help = CreatePopupMenu();
  item(help, kIdCopyright, captions::kCopyright);
  item(help, kIdWebsite, captions::kWebsite);
  AppendMenuW(help, MF_SEPARATOR, 0, nullptr);
  item(help, kIdAbout, captions::kAbout);
  menu_ = CreateMenu();
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(puzzle), Wide(captions::kPuzzleMenu).c_str());
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(options), Wide(captions::kOptionsMenu).c_str());
  AppendMenuW(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(help), Wide(captions::kHelpMenu).c_str());
}

// Siblings are created in the order Tab visits them, so moving a call here changes the keyboard
// order.
void NumcageWindow::BuildControls() {
  auto make = [this](const wchar_t* kind, const std::wstring& text, DWORD style, const Box& box, int id,
                     HFONT font) {
    // For a child window the menu argument is its control id, widened to pointer size before the
    // cast.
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
  // Every cell of the largest board is made once, and hidden, since WS_VISIBLE is missing.
  // Positions are relative to the board: row 1, column 2 stands at x = 2 * kCellSize, y =
  // kCellSize.
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      HWND cell = CreateWindowExW(0, kCellClass, L"", WS_CHILD, kCellSize * c, kCellSize * r, kCellSize, kCellSize,
                                  board_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(CellId(r, c))), instance_,
                                  nullptr);
      // Set only after creation, so messages sent while the cell is being created arrive before
      // this pointer is stored.
      SetWindowLongPtrW(cell, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      cells_[r][c] = cell;
    }
  make(L"EDIT", Joined(HelpLines()), memo, kHelp, kIdHelp, windowFont_);
  // Tab order: Done, 1 to 6, Clear, Clear all, Notes, Undo, Redo; Show is no
  // Tab stop.
  btDone_ = make(L"BUTTON", Wide(captions::kDone), WS_TABSTOP | BS_PUSHBUTTON, kDone, kIdDone, windowFont_);
  // The ids must run on without gaps: button 1 gets kIdNumber1 and button 6 gets kIdNumber1 + 5.
  for (int k = 1; k <= 6; ++k)
    make(L"BUTTON", std::to_wstring(k), WS_TABSTOP | BS_PUSHBUTTON, NumberButton(k), kIdNumber1 + k - 1, windowFont_);
  make(L"BUTTON", Wide(captions::kClear), WS_TABSTOP | BS_PUSHBUTTON, kClear, kIdClear, windowFont_);
  btClearAll_ =
      make(L"BUTTON", Wide(captions::kClearAll), WS_TABSTOP | BS_PUSHBUTTON, kClearAll, kIdClearAll, windowFont_);
  // It toggles its own check state when pressed, and reports it.
  btNotes_ = make(L"BUTTON", Wide(captions::kNotes), WS_TABSTOP | BS_AUTOCHECKBOX | BS_PUSHLIKE, kNotes, kIdNotes,
                  windowFont_);
  btUndo_ = make(L"BUTTON", Wide(captions::kUndo), WS_TABSTOP | BS_PUSHBUTTON, kUndo, kIdUndo, windowFont_);
  btRedo_ = make(L"BUTTON", Wide(captions::kRedo), WS_TABSTOP | BS_PUSHBUTTON, kRedo, kIdRedo, windowFont_);
  btShow_ = make(L"BUTTON", Wide(captions::kShow), BS_PUSHBUTTON, kShow, kIdShow, windowFont_);
  HWND result = make(L"STATIC", Wide(captions::kResult), 0, kResultLabel, kIdResult, smallFont_);
  // The make helper always adds WS_VISIBLE, so the label has to be hidden afterwards.
  ShowWindow(result, SW_HIDE);
}

// Needs the window to exist already, as its real outer size, not the client size, is what gets
// fitted to the monitors.
void NumcageWindow::Place() {
  std::vector<placement::Monitor> monitors;
  // A callback without captures is needed here, so the list travels through the LPARAM.
  auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
    MONITORINFO info{};
    // GetMonitorInfoW fails unless the size is filled in first.
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    // Turns edges into position and size: a second monitor spanning 1920 to 3840 across gets left
    // 1920 and width 1920.
    auto box = [](const RECT& r) { return Box{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
    auto* list = reinterpret_cast<std::vector<placement::Monitor>*>(data);
    const placement::Monitor m{box(info.rcMonitor), box(info.rcWork)};
    // The primary monitor first, so that it wins a tie.
    if (info.dwFlags & MONITORINFOF_PRIMARY) list->insert(list->begin(), m);
    else list->push_back(m);
    // FALSE would end the enumeration at this monitor.
    return TRUE;
  };
  EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&monitors));
  RECT frame;
  GetWindowRect(window_, &frame);
  const placement::Point place = placement::PlaceOnMonitors(
      monitors, {frame.right - frame.left, frame.bottom - frame.top}, {kWindowLeft, kWindowTop});
  // The zero size is ignored because of SWP_NOSIZE; only the position changes.
  SetWindowPos(window_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int RunGame(HINSTANCE instance, std::uint32_t seed) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  // The window lives on this stack frame, so its destructor cleans up once Run's message loop has
  // ended and before the exit code is returned.
  NumcageWindow window(instance, seed);
  return window.Run();
}

}  // namespace numcage::win32
