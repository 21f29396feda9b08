// numcage-seeded SEED: the game's window with its random source seeded by
// SEED, so that a test knows the puzzles it will show. A test build only:
// the shipped program always seeds from the clock.
#include <cwchar>

#include "win32/numcage_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command, int) {
  wchar_t* end = nullptr;
  const unsigned long seed = std::wcstoul(command, &end, 10);
  // A window program has no console to print its usage on: a bad seed
  // ends it with status 2 before any window opens.
  if (end == command || *end != L'\0') return 2;
  return numcage::win32::RunGame(instance, static_cast<std::uint32_t>(seed));
}
