// The game's one window on the plain Win32 API: the same controls as the Qt
// window, drawing the room of play and forwarding the player's clicks, keys
// and items to it.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <cstdint>
#include <string>

#include "game/puzzle.h"
#include "play/play_room.h"
#include "play/thread_ahead.h"

namespace numcage::win32 {

// Control and menu item identifiers.
enum Id : int {
  kIdNew = 100,
  kIdExit,
  kIdSize4,
  kIdSize5,
  kIdSize6,
  kIdBorders,
  kIdOneSolution,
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
  kIdNotes,
  kIdResult,
  kIdUndo,
  kIdRedo,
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

class NumcageWindow final : private PlayView {
 public:
  // Registers the window classes, builds the window and runs FormCreate;
  // `seed` seeds the random source.
  NumcageWindow(HINSTANCE instance, std::uint32_t seed);
  ~NumcageWindow();
  NumcageWindow(const NumcageWindow&) = delete;
  NumcageWindow& operator=(const NumcageWindow&) = delete;

  // Runs the event loop until the window is closed; returns the exit status.
  int Run();

  void FormCreate();

 private:
  // What the room asks of the window.
  void Show(const PlayChanges& changes) override;
  void OpenBox(const std::string& title, const std::string& text) override;
  void FocusCell(int row, int col) override;
  void FocusControl(Control control) override;
  // The window says nothing of its own: a screen reader reads the cells'
  // names and the controls.
  void Say(const std::string&) override {}
  void OpenAddress(const std::string& address) override;
  Focus FocusNow() const override;

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK CellProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnCellMessage(HWND cell, UINT message, WPARAM wparam, LPARAM lparam);
  void BuildControls();
  void BuildMenu();
  void Place();
  void PaintCell(HDC dc, int row, int col);
  // A new puzzle's board: its cells on or off the board.
  void ShowBoard();
  // Gives cell (r, c) its text (its name and value, which a screen reader
  // reads) and draws it again.
  void ShowCell(int r, int c);
  bool BoardKey(const MSG& msg);
  bool OnCell(HWND control) const;
  void OpenPuzzleMenu();
  void Command(int id);
  // Enables `control`, or disables it as Disable does.
  void SetEnabled(HWND control, bool enabled);
  // Disables `control`, handing the focus on first if it has it: a disabled
  // window with the focus leaves the focus on nothing, and the keys with it.
  // The focus goes to the next enabled Tab stop; from Undo or Redo, to the
  // selected cell, or with none past both of them, so that a second Space
  // cannot press the other.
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
  // "Notes", a push-like check box: pressed while notes mode is on.
  HWND btNotes_ = nullptr;
  HWND btUndo_ = nullptr, btRedo_ = nullptr;
  HMENU menu_ = nullptr;
  HFONT windowFont_ = nullptr, headingFont_ = nullptr, cellFont_ = nullptr, smallFont_ = nullptr,
        noteFont_ = nullptr;
  HBRUSH memoBrush_ = nullptr;
  // The cell a left press began in, which its release there makes a click.
  HWND pressed_ = nullptr;
  bool f10Taken_ = false;  // the last F10 press opened the Puzzle menu
  HWND keptFocus_ = nullptr;  // the focused control, as last seen while the window was active
  ThreadAhead ahead_;
  // The state of play and its handlers; the window draws it.
  PlayRoom room_{*this, &ahead_};
};

// Starts the common controls, opens the window with the random source
// seeded by `seed` and runs it until it is closed; returns the exit status.
int RunGame(HINSTANCE instance, std::uint32_t seed);

}  // namespace numcage::win32
