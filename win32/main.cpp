// Numcage on Windows: the one window, seeded from the millisecond tick count.
#include "win32/numcage_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return numcage::win32::RunGame(instance, GetTickCount());
}
