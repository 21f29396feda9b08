#include "web/page_ahead.h"

#include <cstring>
#include <sstream>
#include <type_traits>

#include "game/generator.h"

namespace numcage::web {

namespace {

static_assert(std::is_trivially_copyable_v<RandomSource>, "the source's state travels as its bytes");

std::string Hex(const RandomSource& source) {
  unsigned char bytes[sizeof source];
  std::memcpy(bytes, &source, sizeof source);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * sizeof source);
  for (const unsigned char b : bytes) hex.append({kDigits[b >> 4], kDigits[b & 15]});
  return hex;
}

bool FromHex(const std::string& hex, RandomSource& source) {
  if (hex.size() != 2 * sizeof source) return false;
  unsigned char bytes[sizeof source];
  auto nibble = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
  for (std::size_t i = 0; i < sizeof source; ++i) {
    const int high = nibble(hex[2 * i]), low = nibble(hex[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    bytes[i] = static_cast<unsigned char>(high * 16 + low);
  }
  std::memcpy(&source, bytes, sizeof source);
  return true;
}

}  // namespace

std::string AheadJob(int size, const RandomSource& source) { return std::to_string(size) + " " + Hex(source); }

std::string MakeAhead(const std::string& job) {
  std::istringstream in(job);
  int size = 0;
  std::string hex;
  RandomSource from;
  if (!(in >> size >> hex) || !IsValidSize(size) || !FromHex(hex, from)) return {};
  RandomSource after = from;
  MadePuzzle made;
  made.size = size;
  MakePuzzle(size, made.solution, made.areas, made.results, after, kProgramStages, &made.counts);
  std::ostringstream out;
  out << size << ' ' << hex << ' ' << Hex(after);
  for (const IntTable* table : {&made.solution, &made.areas})
    for (const auto& row : *table)
      for (const std::int32_t v : row) out << ' ' << v;
  out << ' ' << made.results.size();
  for (const TResult& r : made.results) out << ' ' << static_cast<int>(r.Operation) << ' ' << r.Value;
  out << ' ' << made.counts.size();
  for (const std::int32_t count : made.counts) out << ' ' << count;
  return out.str();
}

std::optional<AheadPuzzle> ReadAhead(const std::string& answer) {
  std::istringstream in(answer);
  AheadPuzzle ahead;
  std::string from, after;
  if (!(in >> ahead.puzzle.size >> from >> after) || !IsValidSize(ahead.puzzle.size) ||
      !FromHex(from, ahead.from) || !FromHex(after, ahead.after))
    return std::nullopt;
  for (IntTable* table : {&ahead.puzzle.solution, &ahead.puzzle.areas})
    for (auto& row : *table)
      for (std::int32_t& v : row)
        if (!(in >> v)) return std::nullopt;
  std::size_t results = 0, counts = 0;
  if (!(in >> results) || results > kMaxSize * kMaxSize) return std::nullopt;
  ahead.puzzle.results.resize(results);
  for (TResult& r : ahead.puzzle.results) {
    int operation = 0;
    if (!(in >> operation >> r.Value)) return std::nullopt;
    r.Operation = static_cast<char>(operation);
  }
  if (!(in >> counts) || counts > kMaxSize * kMaxSize) return std::nullopt;
  ahead.puzzle.counts.resize(counts);
  for (std::int32_t& count : ahead.puzzle.counts)
    if (!(in >> count)) return std::nullopt;
  return ahead;
}

}  // namespace numcage::web
