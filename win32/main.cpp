// Numcage on Windows: the one window, seeded from the millisecond tick count,
// and its event loop until the window is closed.
#include "win32/numcage_window.h"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  numcage::win32::NumcageWindow window(instance, GetTickCount());
  return window.Run();
}
