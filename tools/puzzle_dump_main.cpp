#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <iostream>
#include <string_view>
#include <vector>

#include "tools/puzzle_dump.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // Lines end in '\n' alone, as on Linux: the output is the same bytes.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return numcage::tools::RunPuzzleDump(args, std::cout, std::cerr);
}
