// The game's one window on the plain Win32 API: the same controls, state and
// handlers as the Qt window, over the shared game and front pieces.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <cstdint>
#include <string>

#include "game/puzzle.h"
#include "game/puzzle_ahead.h"
#include "game/random.h"

namespace numcage::win32 {

// Control and menu item identifiers.
enum Id : int {
  kIdNew = 100,
  kIdExit,
  kIdSize4,
  kIdSize5,
  kIdSize6,
  kIdBorders,
  kIdCopyright,
  kIdWebsite,
  kIdAbout,
  kIdHeading = 200,
  kIdRules,
  kIdHelp,
  kIdBoard,
  kIdShow,
  kIdDone,
  kIdNumber1,  // to kIdNumber1 + 5
  kIdClear = kIdNumber1 + 6,
  kIdClearAll,
  kIdResult,
  kIdCell = 300,  // cell (r, c) is kIdCell + kMaxSize * r + c
};

inline constexpr const wchar_t* kWindowClass = L"NumcageWindow";
inline constexpr const wchar_t* kBoardClass = L"NumcageBoard";
inline constexpr const wchar_t* kCellClass = L"NumcageCell";

constexpr int CellId(int row, int col) { return kIdCell + kMaxSize * row + col; }
// The Puzzle size menu's item for an n x n board.
constexpr int SizeItemId(int n) { return kIdSize4 + n - kMinSize; }

// A colour of the game's as GDI takes it.
inline COLORREF Ref(TColor colour) { return RGB(Red(colour), Green(colour), Blue(colour)); }

// UTF-8 to the API's UTF-16.
inline std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  return wide;
}

class NumcageWindow {
 public:
  // Registers the window classes, builds the window and runs FormCreate;
  // `seed` seeds the random source.
  NumcageWindow(HINSTANCE instance, std::uint32_t seed);
  ~NumcageWindow();
  NumcageWindow(const NumcageWindow&) = delete;
  NumcageWindow& operator=(const NumcageWindow&) = delete;

  // Runs the event loop until the window is closed; returns the exit status.
  int Run();

  // Handlers, as the Qt window's.
  void FormCreate();
  void mPuzzleNewClick();
  void laGridClick(int row, int col);
  void btNumberClick(int digit);
  void btClearClick();
  void btClearAllClick();
  void btDoneClick();
  void btShowClick();
  void SetNextSize(int size);
  void mOptionsBordersClick();
  void mHelpCopyrightClick();
  void mHelpWebsiteClick();
  void mHelpAboutClick();

  // The puzzle state.
  std::int32_t iNextSize = 0;
  std::int32_t iSize = 0;
  std::int32_t iSelRow = -1;
  std::int32_t iSelCol = -1;
  bool bAreaBorders = false;
  IntTable aSolution{};
  IntTable aAreas{};
  TResults aResults;
  Table<TColor> aColours{};
  Table<bool> highlighted{};      // drawn black: the selection's look
  Table<std::string> numbers{};   // what each cell shows
  Table<std::wstring> clues{};    // the clue in an area's first cell, else empty
  Table<std::string> names{};     // what a screen reader calls each cell

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK CellProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnCellMessage(HWND cell, UINT message, WPARAM wparam, LPARAM lparam);
  void BuildControls();
  void BuildMenu();
  void Place();
  void PaintCell(HDC dc, int row, int col);
  void RepaintBoard();
  void ClearSelection();
  void WriteNumber(const std::string& text);
  bool BoardKey(const MSG& msg);
  bool OnCell(HWND control) const;
  void OpenPuzzleMenu();
  void MoveSelection(int rowStep, int colStep);
  void Command(int id);
  // An information box over the window, with its one OK button.
  void Inform(const std::string& text, const std::string& title) const;
  bool Enabled(HWND control) const { return IsWindowEnabled(control) != FALSE; }
  // Disables `control`, handing the focus on first to the next enabled Tab
  // stop if it has it: a disabled window with the focus leaves the focus on
  // nothing, and the keys with it.
  void Disable(HWND control);
  // The control that last had the focus while the window was active, if it
  // can still take it; else the first enabled Tab stop.
  HWND FocusToGiveBack() const;
  // A key that comes while no control has the focus (Windows then sends it
  // to the window as a system key) gives the focus back first and goes on to
  // that control as an ordinary key.
  void KeyWithoutFocus(MSG& msg);

  HINSTANCE instance_;
  std::uint32_t seed_;
  HWND window_ = nullptr, board_ = nullptr;
  // The cells, each its own window: a screen reader names it by its text.
  Table<HWND> cells_{};
  HWND btShow_ = nullptr, btDone_ = nullptr, btClearAll_ = nullptr;
  HMENU menu_ = nullptr;
  HFONT windowFont_ = nullptr, headingFont_ = nullptr, cellFont_ = nullptr, smallFont_ = nullptr;
  HBRUSH memoBrush_ = nullptr;
  // The cell a left press began in, which its release there makes a click.
  HWND pressed_ = nullptr;
  bool f10Taken_ = false;  // the last F10 press opened the Puzzle menu
  HWND keptFocus_ = nullptr;  // the focused control, as last seen while the window was active
  RandomSource random_;
  PuzzleAhead ahead_;
};

// Starts the common controls, opens the window with the random source
// seeded by `seed` and runs it until it is closed; returns the exit status.
int RunGame(HINSTANCE instance, std::uint32_t seed);

}  // namespace numcage::win32
