// Board fixtures written as rows separated by '/', e.g. "0 0 1 / 2 3 1 / 2 3 3".
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "game/puzzle.h"

namespace numcage::testing {

// Parses a square board into the top-left block of a table whose other cells
// hold `fill`. Returns the board's size through `n` when given.
inline IntTable ParseBoard(std::string_view text, int* n = nullptr, std::int32_t fill = 0) {
  IntTable table;
  for (auto& row : table) row.fill(fill);
  std::istringstream in{std::string(text)};
  std::string token;
  int r = 0, c = 0, width = 0;
  while (in >> token) {
    if (token == "/") {
      width = c;
      ++r;
      c = 0;
      continue;
    }
    table[r][c++] = std::stoi(token);
  }
  if (n) *n = width ? width : c;
  return table;
}

inline std::string FormatBoard(const IntTable& table, int n) {
  std::string out;
  for (int r = 0; r < n; ++r) {
    if (r) out += " / ";
    for (int c = 0; c < n; ++c) {
      if (c) out += ' ';
      out += std::to_string(table[r][c]);
    }
  }
  return out;
}

}  // namespace numcage::testing
