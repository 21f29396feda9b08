#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#endif

#include <iostream>
#include <string_view>
#include <vector>

#include "tools/puzzle_dump.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // Lines end in '\n' alone, as on Linux: the output is the same bytes.
  _setmode(_fileno(stdout), _O_BINARY);
#else
  // A pipe whose reader has gone is a failed write like any other, reported
  // in one line with status 1, rather than the end of the process.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return numcage::tools::RunPuzzleDump(args, std::cout, std::cerr);
}
