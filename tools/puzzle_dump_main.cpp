#include <iostream>
#include <string_view>
#include <vector>

#include "tools/puzzle_dump.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return numcage::tools::RunPuzzleDump(args, std::cout, std::cerr);
}
