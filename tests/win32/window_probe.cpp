// window_probe SCENARIO PROGRAM [SEED]: starts the Windows program and plays
// its real window through the Win32 API, with the mouse and keys a player
// has (SendInput), reading what a screen reader reads: the cells' names and
// values from their texts, and the message boxes' texts.
//   layout PROGRAM          the client area's size and place, the title
//                           bar's buttons, every control's box and Tab stop,
//                           the sizing border leaving every control in
//                           place, the cells' accessible names, the verdict box of
//                           "Done", "Show" after it, and a close request
//                           ending the program with status 0
//   mouse PROGRAM SEED      the seeded puzzle played to the success box by
//                           mouse clicks; "Show" after a failed check of
//                           the next one; Puzzle > Exit ending with status 0
//   keys PROGRAM SEED       the size menu, New and a whole puzzle by keys
//                           alone; the Help boxes; the keys after Show;
//                           the focus kept while the window is away;
//                           Alt+F4 ending with status 0
//   away PROGRAM SEED       the focus on button 1 and a cell selected; then,
//                           after "away" on standard output, waits for a
//                           line on standard input, once the window has been
//                           sent away and brought back from outside (as a
//                           window manager does); then the focus on 1 again,
//                           Space writing 1 into the cell, and Alt+F4
//                           ending with status 0
//   notes PROGRAM SEED      the Notes box's kind and its place in the Tab
//                           order; the box and N (with Shift, not with Ctrl)
//                           turning notes mode on and off, the box's state
//                           following either; notes landing in a cell's name
//                           and its accessible name; the box in every phase,
//                           and New turning the mode off
//   undo PROGRAM SEED       Undo and Redo: buttons, disabled at the start,
//                           enabled as there is something to undo or redo,
//                           both disabled after Done; Ctrl+Z, Ctrl+Y,
//                           Ctrl+Shift+Z and the buttons by mouse and Space
//                           undoing and redoing, Ctrl+Alt+Z not; the step's
//                           cell then selected, highlighted and focused; a
//                           button disabled under the focus handing it to
//                           that cell, or with none to Done, never to the
//                           other; their place in the Tab order
//   xkeys PROGRAM SEED Z Y  Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z typed on the X
//                           server's own keyboard, with Caps Lock off and
//                           on: for each, "send KEYS" on standard output
//                           (xdotool's key names, Z and Y the names of the
//                           keys that the layout makes Z and Y), then a line
//                           on standard input once they are typed
// PROGRAM is numcage.exe, or for the others the test build that takes its
// seed. Prints what it checks; exits 0 when all holds, 1 otherwise.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "front/board_names.h"
#include "front/layout.h"
#include "front/texts.h"
#include "game/generator.h"
#include "game/solution_count.h"
#include "win32/numcage_window.h"

namespace {

using namespace numcage;
using namespace numcage::win32;

int failures = 0;

bool Check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
  std::fflush(stdout);
  if (!ok) ++failures;
  return ok;
}

template <class F>
bool WaitFor(F condition, int ms) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (condition()) return true;
    Sleep(20);
  }
  return condition();
}

std::string Narrow(const std::wstring& wide) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                         nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr, nullptr);
  return text;
}

std::wstring Text(HWND w) {
  wchar_t buffer[512] = L"";
  GetWindowTextW(w, buffer, 512);
  return buffer;
}

std::wstring ClassOf(HWND w) {
  wchar_t kind[64] = L"";
  GetClassNameW(w, kind, 64);
  return kind;
}

RECT ClientBox(HWND window, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool Is(const RECT& r, const layout::Box& b) {
  return r.left == b.left && r.top == b.top && r.right - r.left == b.width && r.bottom - r.top == b.height;
}

// The puzzles the seeded program shows, made as its New makes them.
struct Twin {
  explicit Twin(std::uint32_t seed) : random(seed) {}
  void New(int n) {
    size = n;
    MadePuzzle made;
    MakeNewPuzzle(n, oneSolution, made, random);
    solution = made.solution;
    areas = made.areas;
    results = made.results;
    counts = made.counts;
  }
  Table<std::string> Names() const { return CellNames(size, areas, results, counts); }
  RandomSource random;
  bool oneSolution = false;  // Options > One solution only
  int size = 0;
  IntTable solution{}, areas{};
  TResults results;
  AreaCounts counts{};
};

// The program under test and its window.
class Game {
 public:
  bool Start(const std::wstring& program, const std::wstring& seed) {
    STARTUPINFOW start{};
    start.cb = sizeof start;
    std::wstring command = L"\"" + program + L"\"" + (seed.empty() ? L"" : L" " + seed);
    if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                        &process_)) {
      std::printf("FAIL: cannot start the program (error %lu)\n", GetLastError());
      return false;
    }
    WaitFor([&] { return (window = Find()) != nullptr; }, 30000);
    if (!Check(window != nullptr, "the window appears")) return false;
    SetForegroundWindow(window);
    return true;
  }

  ~Game() {
    if (process_.hProcess && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
      TerminateProcess(process_.hProcess, 1);
  }

  HWND Control(int id) const { return GetDlgItem(window, id); }
  // The window with the keyboard focus in the game's thread.
  HWND Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
  }
  HWND Cell(int r, int c) const { return GetDlgItem(Control(kIdBoard), CellId(r, c)); }
  std::wstring CellText(int r, int c) const { return Text(Cell(r, c)); }

  // The visible windows of our process of class `kind`, other than the main one.
  std::vector<HWND> Others(const std::wstring& kind) const {
    struct Find {
      DWORD process;
      HWND main;
      const std::wstring& kind;
      std::vector<HWND> found;
    } find{process_.dwProcessId, window, kind, {}};
    EnumWindows(
        [](HWND w, LPARAM data) -> BOOL {
          auto* f = reinterpret_cast<Find*>(data);
          DWORD owner = 0;
          GetWindowThreadProcessId(w, &owner);
          if (owner == f->process && w != f->main && IsWindowVisible(w) && ClassOf(w) == f->kind) f->found.push_back(w);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.found;
  }
  HWND Other(const std::wstring& kind) const {
    const std::vector<HWND> all = Others(kind);
    return all.empty() ? nullptr : all.front();
  }
  // The open menus, the menu bar's drop-down first.
  std::vector<HWND> Menus() const { return Others(L"#32768"); }

  HWND WaitForBox() const {
    HWND box = nullptr;
    WaitFor([&] { return (box = Other(L"#32770")) != nullptr; }, 10000);
    return box;
  }

  bool Ended(DWORD& status) const {
    const bool ended = WaitForSingleObject(process_.hProcess, 10000) == WAIT_OBJECT_0;
    GetExitCodeProcess(process_.hProcess, &status);
    return ended;
  }

  HWND window = nullptr;

 private:
  HWND Find() const {
    HWND w = nullptr;
    while ((w = FindWindowExW(nullptr, w, kWindowClass, Wide(kGameTitle).c_str()))) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      if (owner == process_.dwProcessId && IsWindowVisible(w)) return w;
    }
    return nullptr;
  }

  PROCESS_INFORMATION process_{};
};

// The message box's text: its static control with text.
std::wstring BoxText(HWND box) {
  std::wstring text;
  EnumChildWindows(
      box,
      [](HWND w, LPARAM data) -> BOOL {
        if (ClassOf(w) == L"Static" && !Text(w).empty()) *reinterpret_cast<std::wstring*>(data) = Text(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

// The player's hands: the pointer on the screen and the keyboard, through
// the input queue that the window manager feeds.
void Input(INPUT* inputs, int count) { SendInput(static_cast<UINT>(count), inputs, sizeof(INPUT)); }

// Moves the pointer to `at` in the window's client area and clicks there,
// once the pointer has arrived.
void ClickAt(HWND window, POINT at) {
  ClientToScreen(window, &at);
  const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
  INPUT in[3]{};
  for (INPUT& i : in) i.type = INPUT_MOUSE;
  in[0].mi.dx = (at.x * 65535 + (w - 1) / 2) / (w - 1);
  in[0].mi.dy = (at.y * 65535 + (h - 1) / 2) / (h - 1);
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  Input(in, 1);
  WaitFor(
      [&] {
        POINT now;
        return GetCursorPos(&now) && now.x == at.x && now.y == at.y;
      },
      2000);
  Input(in + 1, 2);
}

void Click(HWND window, const layout::Box& box) { ClickAt(window, {box.CentreX(), box.CentreY()}); }

// Presses and releases `vk`, with Alt held when `alt`, Shift when `shift`,
// Ctrl when `control`.
void Key(WORD vk, bool alt = false, bool shift = false, bool control = false) {
  std::vector<INPUT> in;
  auto add = [&](WORD key, bool up) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = key;
    i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    in.push_back(i);
  };
  if (alt) add(VK_MENU, false);
  if (control) add(VK_CONTROL, false);
  if (shift) add(VK_SHIFT, false);
  add(vk, false);
  add(vk, true);
  if (shift) add(VK_SHIFT, true);
  if (control) add(VK_CONTROL, true);
  if (alt) add(VK_MENU, true);
  Input(in.data(), static_cast<int>(in.size()));
}

// F10, then once the Puzzle menu is open, `keys`.
void MenuKeys(const Game& game, std::initializer_list<WORD> keys) {
  Key(VK_F10);
  Check(WaitFor([&] { return game.Menus().size() == 1; }, 5000), "F10 opens the Puzzle menu");
  for (WORD key : keys) Key(key);
}

// The name a screen reader asks `w` for, through the platform's
// accessibility proxy.
std::wstring AccessibleName(HWND w) {
  CoInitialize(nullptr);
  IAccessible* accessible = nullptr;
  // (MinGW's import library gives IID_IAccessible's import slot, not the
  // GUID: the interface's own declaration has it.)
  const HRESULT found = AccessibleObjectFromWindow(w, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                   reinterpret_cast<void**>(&accessible));
  std::wstring name;
  if (SUCCEEDED(found) && accessible) {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (SUCCEEDED(accessible->get_accName(self, &text)) && text) name = text;
    SysFreeString(text);
    accessible->Release();
  }
  CoUninitialize();
  return name;
}

// How the checks name cell (r, c).
std::string Where(int r, int c) { return "cell (" + std::to_string(r) + ", " + std::to_string(c) + ")"; }

std::wstring CellShows(const std::string& name, int number) {
  return Wide(name + ", " + CellValueText(number ? std::to_string(number) : ""));
}

// The first cell that does not read as the twin's puzzle with `numbers` in
// it (0 for none), or that is shown beyond it; empty when there is none.
std::string Mismatch(const Game& game, const Twin& twin, const IntTable& numbers) {
  const Table<std::string> names = twin.Names();
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      const bool on = r < twin.size && c < twin.size;
      const std::string where = Where(r, c);
      if ((IsWindowVisible(game.Cell(r, c)) != FALSE) != on) return where + (on ? " hidden" : " shown");
      if (!on) continue;
      const std::wstring shown = game.CellText(r, c), wanted = CellShows(names[r][c], numbers[r][c]);
      if (shown != wanted) return where + " reads \"" + Narrow(shown) + "\", not \"" + Narrow(wanted) + "\"";
    }
  return {};
}

// Waits until the board reads as the twin's puzzle with `numbers` in it.
bool WaitForBoard(const Game& game, const Twin& twin, const IntTable& numbers, const std::string& what) {
  const bool same = WaitFor([&] { return Mismatch(game, twin, numbers).empty(); }, 10000);
  return Check(same, what + (same ? "" : ": " + Mismatch(game, twin, numbers)));
}

// Waits for an information box of the program's: its title and text, one
// OK button and an icon beside the text; then closes it with `close`.
template <class Close>
void InformationBox(const Game& game, const std::string& title, const std::string& text, const std::string& what,
                    Close close) {
  HWND box = game.WaitForBox();
  if (!Check(box != nullptr, what + ": a message box")) return;
  Check(Text(box) == Wide(title), what + ": the box's title is \"" + title + "\"");
  Check(BoxText(box) == Wide(text), what + ": the box says \"" + text + "\"");
  struct Parts {
    int buttons = 0, icons = 0;
  } parts;
  EnumChildWindows(
      box,
      [](HWND w, LPARAM data) -> BOOL {
        auto* p = reinterpret_cast<Parts*>(data);
        const LONG style = GetWindowLongW(w, GWL_STYLE);
        if (ClassOf(w) == L"Button" && IsWindowVisible(w)) ++p->buttons;
        if (ClassOf(w) == L"Static" && (style & SS_TYPEMASK) == SS_ICON) ++p->icons;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&parts));
  Check(parts.buttons == 1 && GetDlgItem(box, IDOK) && parts.icons == 1, what + ": one OK button and an icon");
  close(box);
  Check(WaitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 5000), what + ": the box closes");
}

// The verdict of "Done", in a box titled with the game's name.
template <class Close>
void Verdict(const Game& game, const std::string& text, const std::string& what, Close close) {
  InformationBox(game, kGameTitle, text, what, close);
}

void ExpectEnd(const Game& game, const char* how) {
  DWORD status = 1;
  Check(game.Ended(status) && status == 0, std::string(how) + " ends the program with status 0");
}

int Layout(const std::wstring& program) {
  Game game;
  if (!game.Start(program, L"")) return 1;
  HWND window = game.window;
  RECT client;
  GetClientRect(window, &client);
  Check(client.right == layout::kClientWidth && client.bottom == layout::kClientHeight, "client area 1040 x 590");
  RECT frame;
  GetWindowRect(window, &frame);
  Check(frame.left == layout::kWindowLeft && frame.top == layout::kWindowTop, "the window at (314, 8)");
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  Check((style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX), "a minimise button and no maximise button");
  Check((style & WS_THICKFRAME) != 0, "a sizing border");

  struct Control {
    int id;
    layout::Box box;
    bool tabStop;
    const char* name;
  };
  const Control controls[] = {
      {kIdHeading, layout::kTitle, false, "heading"},
      {kIdRules, layout::kRules, false, "rules"},
      {kIdHelp, layout::kHelp, false, "help"},
      {kIdBoard, {layout::kBoardLeft, layout::kBoardTop, 6 * layout::kCellSize, 6 * layout::kCellSize}, false, "board"},
      {kIdDone, layout::kDone, true, "Done"},
      {kIdShow, layout::kShow, false, "Show"},
      {kIdClear, layout::kClear, true, "Clear"},
      {kIdClearAll, layout::kClearAll, true, "Clear all"},
      {kIdNotes, layout::kNotes, true, "Notes"},
      {kIdUndo, layout::kUndo, true, "Undo"},
      {kIdRedo, layout::kRedo, true, "Redo"},
      {kIdNumber1, layout::NumberButton(1), true, "1"},
      {kIdNumber1 + 5, layout::NumberButton(6), true, "6"},
      {kIdResult, layout::kResultLabel, false, "result label"},
  };
  // Every control and cell at its box, whatever size the window has.
  auto inPlace = [&](const std::string& when) {
    for (const Control& c : controls) {
      HWND control = game.Control(c.id);
      const std::string what =
          std::string(c.name) + " at its place, " + (c.tabStop ? "a Tab stop" : "no Tab stop") + when;
      Check(control && Is(ClientBox(window, control), c.box) &&
                ((GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0) == c.tabStop,
            what);
    }
    bool cellsInPlace = true;
    for (int r = 0; r < kMaxSize; ++r)
      for (int c = 0; c < kMaxSize; ++c) {
        HWND cell = game.Cell(r, c);
        cellsInPlace = cellsInPlace && cell && Is(ClientBox(window, cell), layout::Cell(r, c)) &&
                       !(GetWindowLongW(cell, GWL_STYLE) & WS_TABSTOP) &&
                       (IsWindowVisible(cell) != FALSE) == (r < 5 && c < 5);
      }
    Check(cellsInPlace, "every cell at its place, no Tab stop, the 5 x 5 board shown" + when);
  };
  inPlace("");
  // Resized as the sizing border does it, larger and then smaller.
  for (const int grow : {200, -300}) {
    const int width = frame.right - frame.left + grow, height = frame.bottom - frame.top + grow;
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT now{};
    const bool resized = WaitFor(
        [&] { return GetWindowRect(window, &now) && now.right - now.left == width && now.bottom - now.top == height; },
        5000);
    Check(resized, "the window resized to " + std::to_string(width) + " x " + std::to_string(height));
    inPlace(", the window resized by " + std::to_string(grow));
  }
  HWND show = game.Control(kIdShow);
  Check(!IsWindowEnabled(show), "Show disabled in play");
  Check(!IsWindowVisible(game.Control(kIdResult)), "the result label hidden");

  // What a screen reader asks the cell for: its name says where it is and
  // what it holds.
  const std::wstring name = AccessibleName(game.Cell(0, 0));
  const std::wstring prefix = L"Row 1, column 1, area 1 of ";
  Check(name.compare(0, prefix.size(), prefix) == 0 && name.size() > 7 && name.substr(name.size() - 7) == L", empty",
        "cell (0, 0)'s accessible name: \"" + Narrow(name) + "\"");

  // "Done" on an empty board: the verdict box, then Show enabled.
  PostMessageW(game.Control(kIdDone), BM_CLICK, 0, 0);
  Verdict(game, kNotSolvedText, "Done on an empty board",
          [](HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); });
  Check(WaitFor([&] { return IsWindowEnabled(show) != FALSE; }, 5000), "Show enabled once the box has closed");
  Check(!IsWindowEnabled(game.Control(kIdDone)), "Done disabled after the verdict");

  // The title bar's close button sends this request.
  PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  ExpectEnd(game, "the close button");
  return 0;
}

// Starts the seeded program and checks that it shows the twin's first
// puzzle, as the program makes it at start-up.
bool StartSeeded(Game& game, Twin& twin, const std::wstring& program, std::uint32_t seed) {
  twin.New(5);
  if (!game.Start(program, std::to_wstring(seed))) return false;
  WaitForBoard(game, twin, {}, "the board is the seeded 5 x 5 puzzle");
  return true;
}

int Mouse(const std::wstring& program, std::uint32_t seed) {
  Twin twin(seed);
  Game game;
  if (!StartSeeded(game, twin, program, seed)) return 1;
  HWND window = game.window;
  IntTable entered{};

  // Every cell clicked, then its number button, each click once the last
  // one has shown, as a player's eyes pace the hand. Clicks sent blind can
  // land on the wrong spot under Wine: a pointer event still on its way from
  // the X server moves Wine's pointer back to where the last click was.
  const Table<std::string> names = twin.Names();
  for (int r = 0; r < twin.size; ++r)
    for (int c = 0; c < twin.size; ++c) {
      const std::string where = Where(r, c);
      Click(window, layout::Cell(r, c));
      if (!WaitFor([&] { return game.Focus() == game.Cell(r, c); }, 5000)) {
        Check(false, where + " selected by a click");
        continue;
      }
      Click(window, layout::NumberButton(twin.solution[r][c]));
      const std::wstring shown = CellShows(names[r][c], twin.solution[r][c]);
      if (!WaitFor([&] { return game.CellText(r, c) == shown; }, 5000))
        Check(false, where + " takes its number button's");
      entered[r][c] = twin.solution[r][c];
    }
  WaitForBoard(game, twin, entered, "the solution entered by mouse");
  Click(window, layout::kDone);
  Verdict(game, kSolvedText, "the solved puzzle", [](HWND box) {
    HWND ok = GetDlgItem(box, IDOK);
    RECT r;
    GetWindowRect(ok, &r);
    MapWindowPoints(HWND_DESKTOP, box, reinterpret_cast<POINT*>(&r), 2);
    ClickAt(box, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  });
  Check(!IsWindowEnabled(game.Control(kIdDone)) && !IsWindowEnabled(game.Control(kIdShow)),
        "after success: Done and Show disabled");

  // The next puzzle, checked empty: Show reveals it.
  MenuKeys(game, {VK_RETURN});
  twin.New(5);
  entered = {};
  WaitForBoard(game, twin, entered, "F10, Return: the next seeded puzzle");
  Check(IsWindowEnabled(game.Control(kIdDone)) != FALSE, "Done enabled for it");
  Click(window, layout::kDone);
  Verdict(game, kNotSolvedText, "the empty board", [](HWND) { Key(VK_RETURN); });
  Check(WaitFor([&] { return IsWindowEnabled(game.Control(kIdShow)) != FALSE; }, 5000), "Show enabled after it");
  Click(window, layout::kShow);
  WaitForBoard(game, twin, twin.solution, "Show writes the solution");
  Check(WaitFor([&] { return !IsWindowEnabled(game.Control(kIdShow)); }, 5000), "Show disabled after it");

  // Options > One solution only, its mark, and News of one solution each.
  MenuKeys(game, {VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN});
  Check(WaitFor([&] { return (GetMenuState(GetMenu(window), kIdOneSolution, MF_BYCOMMAND) & MF_CHECKED) != 0; }, 5000),
        "One solution only checked");
  twin.oneSolution = true;
  for (int k = 1; k <= 3; ++k) {
    MenuKeys(game, {VK_RETURN});
    twin.New(5);
    if (WaitForBoard(game, twin, {}, "New " + std::to_string(k) + " with one solution only"))
      Check(CountSolutions(5, twin.areas, twin.results, 2) == 1, "and the puzzle has one solution");
  }

  MenuKeys(game, {VK_DOWN, VK_RETURN});
  ExpectEnd(game, "Puzzle > Exit");
  return 0;
}

int Keys(const std::wstring& program, std::uint32_t seed) {
  Twin twin(seed);
  Game game;
  if (!StartSeeded(game, twin, program, seed)) return 1;
  IntTable entered{};

  // F10 opens the Puzzle menu; Right goes on to Options, whose first item
  // opens the size menu on "4 x 4". Each key waits for the menu it opens,
  // as a player's eyes do.
  Key(VK_F10);
  std::vector<HWND> menus;
  Check(WaitFor([&] { return (menus = game.Menus()).size() == 1; }, 5000), "F10 opens a menu");
  const HWND puzzleMenu = menus.empty() ? nullptr : menus[0];
  Key(VK_RIGHT);
  Check(WaitFor([&] { return (menus = game.Menus()).size() == 1 && menus[0] != puzzleMenu; }, 5000),
        "Right: the next menu");
  Key(VK_RIGHT);
  Check(WaitFor([&] { return game.Menus().size() == 2; }, 5000), "Right: the size menu beside it");
  Key(VK_RETURN);
  Check(WaitFor([&] { return game.Menus().empty(); }, 5000), "Return: the size chosen, the menus closed");
  MenuKeys(game, {VK_RETURN});
  twin.New(4);
  WaitForBoard(game, twin, entered, "F10, Return: a seeded 4 x 4 puzzle");

  // The arrows from nothing selected: the first selects the top-left cell.
  // Then along each row, turning down at its end.
  for (int r = 0; r < twin.size; ++r) {
    for (int i = 0; i < twin.size; ++i) {
      const int c = r % 2 ? twin.size - 1 - i : i;
      if (r == 0 && i == 0) Key(VK_RIGHT);  // selects (0, 0)
      else if (i == 0) Key(VK_DOWN);
      else Key(r % 2 ? VK_LEFT : VK_RIGHT);
      Key(static_cast<WORD>('0' + twin.solution[r][c]));
      entered[r][c] = twin.solution[r][c];
    }
  }
  WaitForBoard(game, twin, entered, "the solution entered by keys");
  // Tab from the cell goes to Done; Space presses it; Return closes the box.
  Key(VK_TAB);
  Key(VK_SPACE);
  Verdict(game, kSolvedText, "the solved puzzle", [](HWND) { Key(VK_RETURN); });

  // The Help menu, the last: Left from the first menu goes to the window's
  // system menu, and Left from there wraps round to it. Up wraps round to
  // its last item, "About", whether Windows has put the highlight on its
  // first item or on none; two more go up past "Website" (which would start
  // a browser) to "Source and copyright".
  for (const bool about : {false, true}) {
    MenuKeys(game, {});
    for (const char* menu : {"the system menu", "the Help menu"}) {
      const std::vector<HWND> before = game.Menus();
      Key(VK_LEFT);
      Check(WaitFor([&] { return game.Menus().size() == 1 && game.Menus() != before; }, 5000),
            std::string("Left: ") + menu);
    }
    for (int up = 0; up < (about ? 1 : 3); ++up) Key(VK_UP);
    Key(VK_RETURN);
    if (about)
      InformationBox(game, AboutTitle(), AboutText(), "Help > About", [](HWND) { Key(VK_RETURN); });
    else
      InformationBox(game, kGameTitle, CopyrightText(), "Help > Source and copyright", [](HWND) { Key(VK_RETURN); });
  }

  // Done on a wrong board, Show by keys: the keys stay with the window.
  MenuKeys(game, {VK_RETURN});
  twin.New(4);
  entered = {};
  WaitForBoard(game, twin, entered, "F10, Return: the next seeded 4 x 4 puzzle");
  Key(VK_TAB, false, true);
  Check(WaitFor([&] { return game.Focus() == game.Control(kIdDone); }, 5000), "Shift+Tab from 1: Done");
  Key(VK_SPACE);
  Verdict(game, kNotSolvedText, "the empty board", [](HWND) { Key(VK_RETURN); });
  Check(WaitFor([&] { return game.Focus() == game.Control(kIdShow); }, 5000), "the focus on Show after the box");
  Key(VK_SPACE);
  WaitForBoard(game, twin, twin.solution, "Space on Show: the solution");
  HWND afterShow = nullptr;
  Check(WaitFor([&] { return (afterShow = game.Focus()) && IsWindowEnabled(afterShow); }, 5000),
        "after Show, an enabled control has the focus");
  Key(VK_TAB);
  Check(WaitFor([&] { HWND f = game.Focus(); return f && f != afterShow && IsWindowEnabled(f); }, 5000),
        "Tab moves on to another enabled control");
  MenuKeys(game, {VK_RETURN});
  twin.New(4);
  entered = {};
  WaitForBoard(game, twin, entered, "F10, Return: a new puzzle after Show");
  Key(VK_RIGHT);
  Check(WaitFor([&] { return game.Focus() == game.Cell(0, 0); }, 5000), "an arrow selects the top-left cell");
  Key(static_cast<WORD>('0' + twin.solution[0][0]));
  entered[0][0] = twin.solution[0][0];
  WaitForBoard(game, twin, entered, "a digit writes into it");

  // The focused cell has the focus again when the window comes back:
  // restored from the task bar, or activated after another window.
  PostMessageW(game.window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Check(WaitFor([&] { return IsIconic(game.window) != FALSE; }, 5000), "the window minimised");
  PostMessageW(game.window, WM_SYSCOMMAND, SC_RESTORE, 0);
  Check(WaitFor([&] { return !IsIconic(game.window); }, 5000), "the window restored");
  Check(WaitFor([&] { return game.Focus() == game.Cell(0, 0); }, 5000), "restored: the focus on the cell again");
  HWND other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  SetForegroundWindow(other);
  Check(WaitFor([&] { return GetForegroundWindow() == other; }, 5000), "another window active");
  SetForegroundWindow(game.window);
  Check(WaitFor([&] { return game.Focus() == game.Cell(0, 0); }, 5000), "activated again: the focus on the cell");
  DestroyWindow(other);
  Key(VK_RIGHT);
  Check(WaitFor([&] { return game.Focus() == game.Cell(0, 1); }, 5000), "and the arrows go on from it");

  // With the focus on nothing at all, the keys are still the board's.
  const DWORD gameThread = GetWindowThreadProcessId(game.window, nullptr);
  AttachThreadInput(GetCurrentThreadId(), gameThread, TRUE);
  SetFocus(nullptr);
  AttachThreadInput(GetCurrentThreadId(), gameThread, FALSE);
  if (Check(WaitFor([&] { return game.Focus() == nullptr; }, 5000), "the focus taken off every control")) {
    Key(VK_RIGHT);
    Check(WaitFor([&] { return game.Focus() == game.Cell(0, 2); }, 5000), "with no focus, an arrow still moves on");
    Key(static_cast<WORD>('0' + twin.solution[0][2]));
    entered[0][2] = twin.solution[0][2];
    WaitForBoard(game, twin, entered, "and a digit still writes");
  }

  Key(VK_F4, true);
  ExpectEnd(game, "Alt+F4");
  return 0;
}

int Away(const std::wstring& program, std::uint32_t seed) {
  Twin twin(seed);
  Game game;
  if (!StartSeeded(game, twin, program, seed)) return 1;
  HWND one = game.Control(kIdNumber1);
  Key(VK_RIGHT);
  Check(WaitFor([&] { return game.Focus() == game.Cell(0, 0); }, 5000), "an arrow selects the top-left cell");
  Key(VK_TAB);
  Key(VK_TAB);
  if (!Check(WaitFor([&] { return game.Focus() == one; }, 5000), "Tab, Tab: the focus on 1")) return 1;
  std::printf("away\n");
  std::fflush(stdout);
  char line[64];
  if (!Check(std::fgets(line, sizeof line, stdin) != nullptr, "the window sent away and brought back")) return 1;
  Check(WaitFor([&] { return game.Focus() == one; }, 5000), "back: the focus on 1 again");
  Key(VK_SPACE);
  IntTable entered{};
  entered[0][0] = 1;
  WaitForBoard(game, twin, entered, "Space on 1 writes 1 into the selected cell");
  Key(VK_F4, true);
  ExpectEnd(game, "Alt+F4");
  return 0;
}

int Notes(const std::wstring& program, std::uint32_t seed) {
  Twin twin(seed);
  Game game;
  if (!StartSeeded(game, twin, program, seed)) return 1;
  HWND notes = game.Control(kIdNotes);
  const LONG style = notes ? GetWindowLongW(notes, GWL_STYLE) : 0;
  const LONG kind = style & BS_TYPEMASK;
  Check(notes && ClassOf(notes) == L"Button" && Text(notes) == Wide(captions::kNotes) && (style & BS_PUSHLIKE) &&
            (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX),
        "\"Notes\" is a push-like check box");
  // The box's check state; neither without a box.
  auto state = [&] { return notes ? SendMessageW(notes, BM_GETCHECK, 0, 0) : -1; };
  auto pressed = [&] { return state() == BST_CHECKED; };
  auto released = [&] { return state() == BST_UNCHECKED; };
  Check(released() && IsWindowEnabled(notes), "Notes enabled and not pressed at the start");

  // Notes is the last Tab stop: after Clear all, before Done round again.
  Key(VK_RIGHT);
  Check(WaitFor([&] { return game.Focus() == game.Cell(0, 0); }, 5000), "an arrow selects the top-left cell");
  struct Step {
    bool back;  // Shift+Tab
    HWND to;
    const char* what;
  };
  const Step order[] = {
      {true, notes, "Shift+Tab from the cell: Notes"},
      {true, game.Control(kIdClearAll), "Shift+Tab from Notes: Clear all"},
      {false, notes, "Tab from Clear all: Notes"},
      {false, game.Control(kIdDone), "Tab from Notes: Done"},
      {true, notes, "Shift+Tab from Done: Notes"},
  };
  for (const Step& step : order) {
    Key(VK_TAB, false, step.back);
    Check(WaitFor([&] { return game.Focus() == step.to; }, 5000), step.what);
  }

  // Space on the box turns notes mode on: digits now toggle notes in the
  // selected cell, which its name tells.
  const std::string name = twin.Names()[0][0];
  auto reads = [&](const std::string& text) {
    return WaitFor([&] { return game.CellText(0, 0) == Wide(name + ", " + text); }, 5000);
  };
  Key(VK_SPACE);
  Check(WaitFor(pressed, 5000), "Space on Notes presses it");
  for (const WORD digit : {'2', '5', '3', '3'}) Key(digit);
  Check(reads("empty, notes 2 5"), "2, 5, 3, 3 in notes mode: the cell's name ends \", empty, notes 2 5\"");
  Check(AccessibleName(game.Cell(0, 0)) == Wide(name + ", empty, notes 2 5"),
        "the cell's accessible name tells its notes");

  // N, with the focus on the box, turns the mode off, and the box follows.
  Key('N');
  Check(WaitFor(released, 5000), "N: Notes no longer pressed");
  Key('4');
  Check(reads("4"), "then 4 writes a number, which takes the notes' place");
  Click(game.window, layout::kNotes);
  Check(WaitFor(pressed, 5000), "a click on Notes presses it");
  Key(VK_DELETE);
  Key('N', false, true);
  Check(WaitFor(released, 5000), "Shift+N: Notes no longer pressed");
  // Ctrl+N is no board key: the N after it turns the mode on, and 6 is a note.
  Key('N', false, false, true);
  Key('N');
  Key('6');
  Check(reads("empty, notes 6"), "Ctrl+N does nothing; then N and 6 write the note 6");
  Check(pressed(), "and Notes is pressed");

  // On a judged board the mode still turns, and the box with it; New turns
  // it off.
  Click(game.window, layout::kDone);
  Verdict(game, kNotSolvedText, "Done", [](HWND) { Key(VK_RETURN); });
  Check(IsWindowEnabled(notes) != FALSE, "Notes enabled on a judged board");
  Key('N');
  Check(WaitFor(released, 5000), "N on a judged board: Notes no longer pressed");
  Key('N');
  Check(WaitFor(pressed, 5000), "N again: Notes pressed");
  MenuKeys(game, {VK_RETURN});
  twin.New(5);
  WaitForBoard(game, twin, {}, "F10, Return: the next seeded puzzle, without notes");
  Check(WaitFor(released, 5000), "New: Notes no longer pressed");

  Key(VK_F4, true);
  ExpectEnd(game, "Alt+F4");
  return 0;
}

// Whether cell (r, c) is drawn highlighted (black), read from the screen at
// its left side, where neither its clue nor its number nor a note stands.
bool Highlighted(const Game& game, int r, int c) {
  POINT at{5, layout::kCellSize / 2};
  ClientToScreen(game.Cell(r, c), &at);
  HDC screen = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen, at.x, at.y);
  ReleaseDC(nullptr, screen);
  return pixel == RGB(0, 0, 0);
}

// The game's windows that take the focus, in order, as the focus events
// that a screen reader hears tell them. One at a time.
class FocusTrail {
 public:
  explicit FocusTrail(const Game& game) {
    DWORD process = 0;
    GetWindowThreadProcessId(game.window, &process);
    hook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, Heard, process, 0,
                            WINEVENT_OUTOFCONTEXT);
  }
  ~FocusTrail() {
    if (hook_) UnhookWinEvent(hook_);
  }
  FocusTrail(const FocusTrail&) = delete;
  FocusTrail& operator=(const FocusTrail&) = delete;
  bool Hooked() const { return hook_ != nullptr; }
  // Forgets what was heard so far, the events still queued too.
  void Clear() {
    Hear();
    heard_.clear();
  }
  // Whether the focus went to `windows` in this order and nowhere else, by
  // what is heard within `ms`; else what it went to, by text.
  bool Went(const std::vector<HWND>& windows, std::string& trail, int ms) const {
    for (int waited = 0; heard_ != windows && waited < ms; waited += 20) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
      Hear();
    }
    trail.clear();
    for (HWND w : heard_) {
      if (!trail.empty()) trail += ", ";
      trail.append("\"").append(Narrow(Text(w))).append("\"");
    }
    return heard_ == windows;
  }

 private:
  // The events come as messages to this thread.
  static void Hear() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  static void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND w, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) heard_.push_back(w);
  }
  static inline std::vector<HWND> heard_;
  HWINEVENTHOOK hook_ = nullptr;
};

int Undo(const std::wstring& program, std::uint32_t seed) {
  Twin twin(seed);
  Game game;
  if (!StartSeeded(game, twin, program, seed)) return 1;
  HWND undo = game.Control(kIdUndo), redo = game.Control(kIdRedo), done = game.Control(kIdDone);
  Check(undo && redo && ClassOf(undo) == L"Button" && ClassOf(redo) == L"Button" &&
            Text(undo) == Wide(captions::kUndo) && Text(redo) == Wide(captions::kRedo),
        "\"Undo\" and \"Redo\" are buttons");
  // Whether the two are enabled as `canUndo` and `canRedo` say, soon.
  auto states = [&](bool canUndo, bool canRedo) {
    return WaitFor([&] { return undo && redo && (IsWindowEnabled(undo) != FALSE) == canUndo &&
                                (IsWindowEnabled(redo) != FALSE) == canRedo; },
                   5000);
  };
  auto focusOn = [&](HWND w) { return WaitFor([&] { return game.Focus() == w; }, 5000); };
  // Cell (r, c) highlighted, and no other cell of the board.
  auto onlyHighlighted = [&](int r, int c) {
    return WaitFor([&] {
      for (int rr = 0; rr < twin.size; ++rr)
        for (int cc = 0; cc < twin.size; ++cc)
          if (Highlighted(game, rr, cc) != (rr == r && cc == c)) return false;
      return true;
    }, 5000);
  };
  // Whether the board reads as the twin's puzzle with `numbers` in it, soon;
  // else `what` gets the first cell that does not.
  auto reads = [&](const IntTable& numbers, std::string& what) {
    WaitFor([&] { return Mismatch(game, twin, numbers).empty(); }, 10000);
    const std::string wrong = Mismatch(game, twin, numbers);
    if (!wrong.empty()) what += ": " + wrong;
    return wrong.empty();
  };
  Check(states(false, false), "Undo and Redo disabled at the start");

  IntTable entered{};
  Key(VK_RIGHT);
  Check(focusOn(game.Cell(0, 0)), "an arrow selects the top-left cell");
  Key('3');
  entered[0][0] = 3;
  WaitForBoard(game, twin, entered, "3 written into cell (0, 0)");
  Check(states(true, false), "after a number: Undo enabled, Redo disabled");
  Key(VK_RIGHT);
  Key('4');
  entered[0][1] = 4;
  Key(VK_RIGHT);
  Check(focusOn(game.Cell(0, 2)), "4 written into cell (0, 1), then cell (0, 2) selected");
  WaitForBoard(game, twin, entered, "cell (0, 1) holds 4");

  // The keys, with the focus on another cell: it moves to the step's.
  Key('Z', false, false, true);
  entered[0][1] = 0;
  WaitForBoard(game, twin, entered, "Ctrl+Z takes the 4 back");
  Check(focusOn(game.Cell(0, 1)), "and the focus moves to cell (0, 1)");
  Check(onlyHighlighted(0, 1), "which is highlighted, and cell (0, 2) no longer");
  Check(states(true, true), "Undo and Redo enabled");
  // The arrow's move after it tells that Ctrl+Alt+Z has been taken.
  Key('Z', true, false, true);
  Key(VK_DOWN);
  std::string what = "Ctrl+Alt+Z takes nothing back; Redo still enabled";
  Check(focusOn(game.Cell(1, 1)) && reads(entered, what) && states(true, true), what);
  Key('Y', false, false, true);
  entered[0][1] = 4;
  what = "Ctrl+Y redoes the 4, the focus moving to cell (0, 1)";
  Check(reads(entered, what) && focusOn(game.Cell(0, 1)), what);
  Check(states(true, false), "nothing left to redo: Redo disabled");
  Key(VK_DOWN);
  Check(focusOn(game.Cell(1, 1)), "Down selects cell (1, 1)");
  Key('Z', false, false, true);
  entered[0][1] = 0;
  WaitForBoard(game, twin, entered, "Ctrl+Z takes the 4 back again");
  Key(VK_DOWN);
  Check(focusOn(game.Cell(1, 1)), "Down selects cell (1, 1) again");
  Key('Z', false, true, true);
  entered[0][1] = 4;
  what = "Ctrl+Shift+Z redoes it, cell (0, 1) focused and highlighted";
  Check(reads(entered, what) && focusOn(game.Cell(0, 1)) && onlyHighlighted(0, 1), what);

  // The buttons by mouse: a click leaves the focus on Undo while it stays
  // enabled, and a Redo that disables itself hands the focus to the cell.
  FocusTrail trail(game);
  Check(trail.Hooked(), "the focus events heard");
  auto went = [&](const std::vector<HWND>& windows, const std::string& what) {
    std::string heard;
    const bool ok = trail.Went(windows, heard, 2000);
    Check(ok, what + (ok ? "" : " (it went to " + heard + ")"));
  };
  Key(VK_DOWN);
  Check(focusOn(game.Cell(1, 1)), "Down selects cell (1, 1)");
  Click(game.window, layout::kUndo);
  entered[0][1] = 0;
  WaitForBoard(game, twin, entered, "a click on Undo takes the 4 back");
  Check(focusOn(undo) && onlyHighlighted(0, 1), "the focus stays on Undo; cell (0, 1) highlighted");
  trail.Clear();
  Click(game.window, layout::kRedo);
  entered[0][1] = 4;
  what = "a click on Redo redoes it; Redo disabled, the focus on cell (0, 1)";
  Check(reads(entered, what) && states(true, false) && focusOn(game.Cell(0, 1)), what);
  went({redo, game.Cell(0, 1)}, "the focus went from Redo straight to the cell");

  // By Space: Shift+Tab from a cell reaches the last enabled Tab stop, Undo.
  Key(VK_TAB, false, true);
  Check(focusOn(undo), "Shift+Tab from the cell: Undo");
  Key(VK_SPACE);
  entered[0][1] = 0;
  WaitForBoard(game, twin, entered, "Space on Undo takes the 4 back");
  Check(focusOn(undo) && states(true, true), "the focus stays on Undo");
  trail.Clear();
  Key(VK_SPACE);
  Key(VK_SPACE);
  entered[0][0] = 0;
  WaitForBoard(game, twin, entered, "Space again takes the 3 back, and a second Space presses nothing");
  Check(states(false, true) && focusOn(game.Cell(0, 0)) && onlyHighlighted(0, 0),
        "Undo disabled, cell (0, 0) focused and highlighted");
  went({game.Cell(0, 0)}, "the focus went from Undo straight to the cell");

  // The Tab order, both enabled: Notes, Undo, Redo, then Done round again.
  Key('Y', false, false, true);
  entered[0][0] = 3;
  WaitForBoard(game, twin, entered, "Ctrl+Y redoes the 3");
  Check(states(true, true), "Undo and Redo enabled");
  struct Step {
    bool back;  // Shift+Tab
    HWND to;
    const char* what;
  };
  const Step order[] = {
      {true, redo, "Shift+Tab from the cell: Redo"},
      {true, undo, "Shift+Tab from Redo: Undo"},
      {true, game.Control(kIdNotes), "Shift+Tab from Undo: Notes"},
      {false, undo, "Tab from Notes: Undo"},
      {false, redo, "Tab from Undo: Redo"},
      {false, done, "Tab from Redo: Done"},
  };
  for (const Step& step : order) {
    Key(VK_TAB, false, step.back);
    Check(focusOn(step.to), step.what);
  }

  // Clear all redone by Space on Redo, its last step, selects no cell: the
  // focus goes to Done, not to Undo.
  Click(game.window, layout::kClearAll);
  WaitForBoard(game, twin, {}, "Clear all");
  Check(states(true, false), "Undo enabled, Redo disabled");
  Key('Z', false, false, true);
  what = "Ctrl+Z puts the 3 back, no cell highlighted";
  Check(reads(entered, what) && onlyHighlighted(-1, -1), what);
  for (int k = 0; k < 3; ++k) Key(VK_TAB);
  Check(focusOn(redo), "Tab three times from Clear all: Redo");
  trail.Clear();
  Key(VK_SPACE);
  what = "Space on Redo empties the board again; Redo disabled, the focus on Done";
  Check(reads({}, what) && states(true, false) && focusOn(done), what);
  went({done}, "the focus went from Redo straight to Done");

  // Both disabled on a judged board, with something to undo and to redo.
  Key('Z', false, false, true);
  WaitForBoard(game, twin, entered, "Ctrl+Z puts the 3 back again");
  Check(states(true, true), "Undo and Redo enabled");
  Key(VK_SPACE);
  Verdict(game, kNotSolvedText, "Done", [](HWND) { Key(VK_RETURN); });
  Check(states(false, false), "after Done: Undo and Redo disabled");

  Key(VK_F4, true);
  ExpectEnd(game, "Alt+F4");
  return 0;
}

int XKeys(const std::wstring& program, std::uint32_t seed, const std::string& z, const std::string& y) {
  Twin twin(seed);
  Game game;
  if (!StartSeeded(game, twin, program, seed)) return 1;
  IntTable entered{};
  Key(VK_RIGHT);
  Key('3');
  Key(VK_RIGHT);
  Key('4');
  Key(VK_RIGHT);
  entered[0][0] = 3;
  entered[0][1] = 4;
  WaitForBoard(game, twin, entered, "3 and 4 written into cells (0, 0) and (0, 1)");
  if (!Check(WaitFor([&] { return game.Focus() == game.Cell(0, 2); }, 5000), "cell (0, 2) selected")) return 1;
  struct Step {
    std::string keys;
    int number;  // what cell (0, 1) then holds
  };
  const Step steps[] = {
      {"ctrl+" + z, 0},
      {"ctrl+" + y, 4},
      {"Caps_Lock ctrl+" + z, 0},
      {"ctrl+" + y, 4},
      {"ctrl+" + z, 0},
      {"ctrl+shift+" + z, 4},
      {"ctrl+" + z + " Caps_Lock", 0},
  };
  for (const Step& step : steps) {
    // The selection moved down first, so that the step's cell takes it back.
    HWND from = game.Focus();
    Key(VK_DOWN);
    WaitFor([&] { return game.Focus() && game.Focus() != from; }, 5000);
    std::printf("send %s\n", step.keys.c_str());
    std::fflush(stdout);
    char line[64];
    if (!Check(std::fgets(line, sizeof line, stdin) != nullptr, step.keys + " typed")) return 1;
    entered[0][1] = step.number;
    const bool board = WaitFor([&] { return Mismatch(game, twin, entered).empty(); }, 10000);
    const bool cell = WaitFor([&] { return game.Focus() == game.Cell(0, 1) && Highlighted(game, 0, 1); }, 5000);
    Check(board && cell, step.keys + (step.number ? ": the 4 redone" : ": the 4 undone") +
                             ", cell (0, 1) focused and highlighted" +
                             (board ? "" : ": " + Mismatch(game, twin, entered)));
  }
  Key(VK_F4, true);
  ExpectEnd(game, "Alt+F4");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring scenario = argc >= 3 ? argv[1] : L"";
  wchar_t* end = nullptr;
  const unsigned long seed = argc >= 4 ? std::wcstoul(argv[3], &end, 10) : 0;
  const bool number = argc >= 4 && end != argv[3] && *end == L'\0';
  const bool seeded = argc == 4 && number, xkeys = argc == 6 && number;
  int status = 2;
  if (scenario == L"layout" && argc == 3) status = Layout(argv[2]);
  else if (scenario == L"mouse" && seeded) status = Mouse(argv[2], static_cast<std::uint32_t>(seed));
  else if (scenario == L"keys" && seeded) status = Keys(argv[2], static_cast<std::uint32_t>(seed));
  else if (scenario == L"away" && seeded) status = Away(argv[2], static_cast<std::uint32_t>(seed));
  else if (scenario == L"notes" && seeded) status = Notes(argv[2], static_cast<std::uint32_t>(seed));
  else if (scenario == L"undo" && seeded) status = Undo(argv[2], static_cast<std::uint32_t>(seed));
  else if (scenario == L"xkeys" && xkeys)
    status = XKeys(argv[2], static_cast<std::uint32_t>(seed), Narrow(argv[4]), Narrow(argv[5]));
  else {
    std::fprintf(stderr,
                 "usage: window_probe layout PROGRAM | mouse PROGRAM SEED | keys PROGRAM SEED | away PROGRAM SEED"
                 " | notes PROGRAM SEED | undo PROGRAM SEED | xkeys PROGRAM SEED Z Y\n");
    return 2;
  }
  std::printf("%d failures\n", failures);
  return status != 0 || failures ? 1 : 0;
}
