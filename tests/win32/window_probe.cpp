// window_probe NUMCAGE_EXE: starts the Windows program and looks at its real
// window through the Win32 API, as a player's desktop sees it: the client
// area's size and place, the title bar's buttons, every control's box and
// Tab stop against the layout, the verdict box of "Done" with its text,
// "Show" enabled after it, and a close request ending the program with
// status 0. Prints what it
// checks; exits 0 when all holds, 1 with the reason otherwise.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <cstdio>
#include <string>

#include "front/layout.h"
#include "front/texts.h"
#include "win32/numcage_window.h"

namespace {

using namespace numcage;
using namespace numcage::win32;

int failures = 0;

void Check(bool ok, const char* what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
  if (!ok) ++failures;
}

template <class F>
bool WaitFor(F condition, int ms) {
  for (int waited = 0; waited < ms; waited += 50) {
    if (condition()) return true;
    Sleep(50);
  }
  return condition();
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

// The message box the program shows, other than its main window.
HWND Box(DWORD process, HWND main) {
  struct Find {
    DWORD process;
    HWND main, found;
  } find{process, main, nullptr};
  EnumWindows(
      [](HWND w, LPARAM data) -> BOOL {
        auto* f = reinterpret_cast<Find*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        wchar_t kind[32];
        GetClassNameW(w, kind, 32);
        if (owner == f->process && w != f->main && IsWindowVisible(w) && std::wstring(kind) == L"#32770") {
          f->found = w;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.found;
}

std::wstring BoxText(HWND box) {
  std::wstring text;
  EnumChildWindows(
      box,
      [](HWND w, LPARAM data) -> BOOL {
        wchar_t kind[32], buffer[512];
        GetClassNameW(w, kind, 32);
        GetWindowTextW(w, buffer, 512);
        if (std::wstring(kind) == L"Static" && buffer[0]) *reinterpret_cast<std::wstring*>(data) = buffer;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_probe NUMCAGE_EXE\n");
    return 2;
  }
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION game{};
  std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
  if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &game)) {
    std::fprintf(stderr, "FAIL: cannot start the program (error %lu)\n", GetLastError());
    return 1;
  }
  HWND window = nullptr;
  WaitFor([&] { return (window = FindWindowW(kWindowClass, Wide(kGameTitle).c_str())) && IsWindowVisible(window); },
          30000);
  Check(window != nullptr, "the window appears");
  if (!window) {
    TerminateProcess(game.hProcess, 1);
    return 1;
  }

  RECT client;
  GetClientRect(window, &client);
  Check(client.right == layout::kClientWidth && client.bottom == layout::kClientHeight, "client area 1040 x 590");
  RECT frame;
  GetWindowRect(window, &frame);
  Check(frame.left == layout::kWindowLeft && frame.top == layout::kWindowTop, "the window at (314, 8)");
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  Check((style & WS_MINIMIZEBOX) && !(style & WS_MAXIMIZEBOX), "a minimise button and no maximise button");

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
      {kIdNumber1, layout::NumberButton(1), true, "1"},
      {kIdNumber1 + 5, layout::NumberButton(6), true, "6"},
      {kIdResult, layout::kResultLabel, false, "result label"},
  };
  for (const Control& c : controls) {
    HWND control = GetDlgItem(window, c.id);
    const std::string what = std::string(c.name) + " at its place, " + (c.tabStop ? "a Tab stop" : "no Tab stop");
    Check(control && Is(ClientBox(window, control), c.box) &&
              ((GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0) == c.tabStop,
          what.c_str());
  }
  HWND show = GetDlgItem(window, kIdShow), board = GetDlgItem(window, kIdBoard);
  Check(!IsWindowEnabled(show), "Show disabled in play");
  Check(!IsWindowVisible(GetDlgItem(window, kIdResult)), "the result label hidden");

  // A click inside cell (1, 1)'s number selects it. (Its look is not read
  // here: under Wine neither GetPixel nor PrintWindow reads another
  // process's drawing.)
  const int x = layout::kCellSize + layout::kCellSize / 2, y = layout::kCellSize + layout::kCellSize / 2;
  PostMessageW(board, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(board, WM_LBUTTONUP, 0, MAKELPARAM(x, y));

  // "Done" on an empty board: the verdict box, then Show enabled.
  PostMessageW(GetDlgItem(window, kIdDone), BM_CLICK, 0, 0);
  HWND box = nullptr;
  WaitFor([&] { return (box = Box(game.dwProcessId, window)) != nullptr; }, 10000);
  Check(box != nullptr, "Done shows a message box");
  if (box) {
    Check(BoxText(box) == Wide(kNotSolvedText), "the box says the numbers are no solution");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    Check(WaitFor([&] { return IsWindowEnabled(show) != FALSE; }, 5000), "Show enabled once the box has closed");
    Check(!IsWindowEnabled(GetDlgItem(window, kIdDone)), "Done disabled after the verdict");
  }

  // The title bar's close button sends a close request: the program ends.
  PostMessageW(window, WM_CLOSE, 0, 0);
  const bool ended = WaitForSingleObject(game.hProcess, 10000) == WAIT_OBJECT_0;
  DWORD status = 1;
  GetExitCodeProcess(game.hProcess, &status);
  Check(ended && status == 0, "a close request ends the program with status 0");
  if (!ended) TerminateProcess(game.hProcess, 1);
  std::printf("%d failures\n", failures);
  return failures ? 1 : 0;
}
