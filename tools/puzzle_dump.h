// puzzle-dump: prints the puzzles that consecutive New commands at one size,
// with or without "one solution only", make from one seeded random source,
// for inspecting the generator.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace numcage::tools {

// Runs the tool on its arguments (without the program name). Returns the exit
// status: 0 on success; 2 on bad arguments, in which case one line goes to
// `err` and nothing to `out`; 1, with one line to `err`, when writing to
// `out` fails, which stops the run.
int RunPuzzleDump(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace numcage::tools
