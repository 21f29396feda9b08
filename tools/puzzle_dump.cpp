/*
 * Turns command-line arguments into a run of puzzles printed as plain text. RunPuzzleDump has
 * ParseOptions check the arguments first, so a bad one ends the run before anything is printed. It
 * then makes the puzzles one after another from a single seeded source and writes each as a block
 * of solution rows, area rows, counts and clues. The stream's own error state carries a failed
 * write out of the loop to the exit status.
 */
#include "tools/puzzle_dump.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "game/generator.h"
#include "game/random.h"

namespace numcage::tools {

namespace {

constexpr std::string_view kUsage = "usage: puzzle-dump --size N --seed S [--count K] [--one-solution]";

// Accepts digits alone: from_chars takes no sign or leading space for an unsigned type, and the
// check on `end` refuses a tail, as in "12x". A number past 64 bits also gives nothing, so the
// caller must tell that case apart.
std::optional<std::uint64_t> ParseNumber(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || err != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

struct Options {
  int size = 0;
  std::uint32_t seed = 0;
  std::uint64_t count = 1;
  bool oneSolution = false;
};

// Returns the options, or sets `error` to the one-line message.
std::optional<Options> ParseOptions(std::span<const std::string_view> args, std::string& error) {
  // Arguments are read left to right and the first bad one ends the parse. A repeated option
  // overwrites the earlier one, so "--count 2 --count 5" gives 5.
  Options options;
  bool haveSize = false, haveSeed = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view name = args[i];
    // The one argument that takes no value.
    if (name == "--one-solution") {
      options.oneSolution = true;
      continue;
    }
    if (name != "--size" && name != "--seed" && name != "--count") {
      error = "puzzle-dump: unknown argument '" + std::string(name) + "'; " + std::string(kUsage);
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "puzzle-dump: " + std::string(name) + " needs a value";
      return std::nullopt;
    }
    // The next argument is the value whatever it looks like: "--size --seed" is reported as a size
    // of '--seed' that is not a whole number.
    const std::string_view text = args[++i];
    const std::string range = name == "--size"   ? "must be 4, 5 or 6"
                              : name == "--seed" ? "must lie in 0..4294967295"
                                                 : "must lie in 1..18446744073709551615";
    const auto value = ParseNumber(text);
    // Digits alone that do not fit are a number out of range, not a non-number.
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    if (!value && !digits) {
      error = "puzzle-dump: " + std::string(name) + " takes a whole number, not '" + std::string(text) + "'";
      return std::nullopt;
    }
    // The cap at 100 comes before the narrowing to int: 4294967300 would otherwise wrap to 4 and
    // pass as a valid size.
    const bool inRange = value && (name == "--size"   ? IsValidSize(static_cast<int>(std::min<std::uint64_t>(*value, 100)))
                                   : name == "--seed" ? *value <= UINT32_MAX
                                                      : *value >= 1);
    if (!inRange) {
      error = "puzzle-dump: " + std::string(name) + " " + range + ", not " + std::string(text);
      return std::nullopt;
    }
    if (name == "--size") {
      options.size = static_cast<int>(*value);
      haveSize = true;
    } else if (name == "--seed") {
      options.seed = static_cast<std::uint32_t>(*value);
      haveSeed = true;
    } else {
      options.count = *value;
    }
  }
  if (!haveSize || !haveSeed) {
    error = std::string("puzzle-dump: ") + (haveSize ? "--seed" : "--size") + " is missing; " +
            std::string(kUsage);
    return std::nullopt;
  }
  return options;
}

// Writes the first `n` entries with a space between them and none at the end; `n` is given apart
// so that a board row stops at the board's size.
template <class T>
void PrintRow(std::ostream& out, const T& values, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out << (i ? " " : "") << values[i];
  out << '\n';
}

}  // namespace

int RunPuzzleDump(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto options = ParseOptions(args, error);
  if (!options) {
    err << error << '\n';
    return 2;
  }
  const int n = options->size;
  const auto un = static_cast<std::size_t>(n);
  // One source serves the whole run, so puzzle 3 depends on the two made before it and is reached
  // with a count of at least 3.
  RandomSource random(options->seed);
  MadePuzzle made;
  for (std::uint64_t k = 1; k <= options->count; ++k) {
    MakeNewPuzzle(n, options->oneSolution, made, random);
    out << "puzzle " << k << "\nsolution\n";
    for (int r = 0; r < n; ++r) PrintRow(out, made.solution[r], un);
    out << "areas\n";
    for (int r = 0; r < n; ++r) PrintRow(out, made.areas[r], un);
    out << "counts ";
    PrintRow(out, made.counts, made.counts.size());
    out << "clues";
    for (const TResult& res : made.results) out << ' ' << res.Value << res.Operation;
    out << '\n';
    // A failed write (a full disk, a closed output, a reader that has gone)
    // ends the run: nobody reads the rest.
    if (!out) break;
  }
  // Buffered text may fail only here. A failure that broke the loop is still set in the stream, so
  // it ends in the same message and status.
  if (!out.flush()) {
    err << "puzzle-dump: cannot write the output\n";
    return 1;
  }
  return 0;
}

}  // namespace numcage::tools
