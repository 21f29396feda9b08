// The keyboard: the board's keys, taken in the message loop before the
// dialog keys, and F10 opening the Puzzle menu.
#include "win32/numcage_window.h"

#include "front/board_keys.h"

namespace numcage::win32 {

namespace {

// The key map's name for virtual key `vk`; `digit` takes a digit key's number.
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
    // The letters' keys, whatever case Shift or Caps Lock gives them. A
    // layout's virtual keys follow its letters (the German key marked Z
    // gives VK_Z); one without Latin letters gives the US keyboard's at
    // each place (the Russian key in Z's place gives VK_Z).
    case 'N': return keys::Key::kN;
    case 'Y': return keys::Key::kY;
    case 'Z': return keys::Key::kZ;
    default: return keys::Key::kOther;
  }
}

bool Down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

void NumcageWindow::OpenPuzzleMenu() {
  // The menu bar's keyboard mode on its first menu, and a Down arrow for it,
  // which opens that menu on its first item as F10 then Down would. Posted
  // messages come before input, so both run ahead of the keys typed after
  // F10.
  PostMessageW(window_, WM_SYSCOMMAND, SC_KEYMENU, 0);
  PostMessageW(window_, WM_KEYDOWN, VK_DOWN, 0);
}

bool NumcageWindow::BoardKey(const MSG& msg) {
  // Keys still queued behind a close reach no window.
  if (!window_ || !msg.hwnd) return false;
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
  if (room_.RunBoardCommand(board)) return true;
  switch (board.command) {
    case keys::Command::kOpenMenu:
      f10Taken_ = true;
      OpenPuzzleMenu();
      return true;
    case keys::Command::kFocusFirstButton: SetFocus(GetNextDlgTabItem(window_, nullptr, FALSE)); return true;
    case keys::Command::kFocusLastButton: {
      // The stop before the first, round the end: GetNextDlgTabItem gives
      // nothing backwards from no control.
      HWND first = GetNextDlgTabItem(window_, nullptr, FALSE);
      SetFocus(GetNextDlgTabItem(window_, first, TRUE));
      return true;
    }
    default: return false;
  }
  return false;
}

void NumcageWindow::KeyWithoutFocus(MSG& msg) {
  const bool system = msg.message == WM_SYSKEYDOWN || msg.message == WM_SYSKEYUP;
  // Bit 29 is the key's context code: Alt held. F10 is a system key anyway.
  const bool alt = (msg.lParam & (1L << 29)) != 0;
  if (!window_ || !system || alt || msg.wParam == VK_F10 || msg.hwnd != window_ || GetFocus()) return;
  if (GetActiveWindow() != window_) return;
  SetFocus(FocusToGiveBack());
  if (!GetFocus()) return;
  msg.message = msg.message == WM_SYSKEYDOWN ? WM_KEYDOWN : WM_KEYUP;
  msg.hwnd = GetFocus();
}

int NumcageWindow::Run() {
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  SetFocus(btDone_);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // The focus as the last message left it, while the window was active:
    // what it gets back after a minimise or another window.
    HWND focus = GetFocus();
    if (window_ && focus && GetActiveWindow() == window_ && IsChild(window_, focus)) keptFocus_ = focus;
    KeyWithoutFocus(msg);
    if (BoardKey(msg)) continue;
    if (IsDialogMessageW(window_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace numcage::win32
