/*
 * Runs puzzle-dump inside the test process, with string streams standing for its output and error
 * output, and checks the status and both texts. Golden puzzles give the exact text expected for a
 * known size and seed. For the one-solution option the plain output is read back into tables,
 * judged by separate solution counters and filtered, and the tool's own choice must match. Refused
 * arguments must end with status 2 and a failed write with status 1, each with a single line of
 * error text.
 */
#include "tools/puzzle_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/board.h"
#include "tests/counted_apart.h"
#include "tests/goldens.h"

namespace numcage::tools {
namespace {

struct DumpResult {
  int status;
  std::string out, err;
};

// The arguments are views into the caller's strings, which must live until the call returns. A
// temporary such as std::to_string(c.plain) does, since it lasts to the end of the full
// expression.
DumpResult Dump(std::vector<std::string_view> args) {
  std::ostringstream out, err;
  const int status = RunPuzzleDump(args, out, err);
  return {status, out.str(), err.str()};
}

// What puzzle-dump prints for a golden puzzle.
std::string Printed(const testing::GoldenPuzzle& g, int k) {
  // "1 2 / 2 1" is printed as the rows "1 2" and "2 1".
  auto rows = [](std::string_view board) {
    std::string out;
    // For "1 2 / 2 1" the separator is found at 3: "1 2" and a newline go out, 3 + 3 characters
    // are dropped, and "2 1" is left for the return line.
    for (std::size_t at; (at = board.find(" / ")) != std::string_view::npos; board.remove_prefix(at + 3))
      out.append(board.substr(0, at)).push_back('\n');
    // The last row gets no newline here, because the text streamed after each board begins with
    // one.
    return out.append(board);
  };
  std::ostringstream out;
  out << "puzzle " << k << "\nsolution\n" << rows(g.solution) << "\nareas\n" << rows(g.areas) << "\ncounts "
      << g.counts << "\nclues " << g.clues << "\n";
  return out.str();
}

TEST(PuzzleDump, PrintsEachPuzzleOfOneStream) {
  for (const testing::GoldenPuzzle& g : testing::kGoldenPuzzles) {
    const std::string size = std::to_string(g.n), seed = std::to_string(g.seed);
    SCOPED_TRACE("size " + size);
    const DumpResult run = Dump({"--size", size, "--seed", seed, "--count", "2"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The first puzzle is the golden puzzle; the second follows from the
    // same source.
    const std::string first = Printed(g, 1);
    // Must be an ASSERT: on output shorter than the golden text, the substr below would throw.
    ASSERT_EQ(run.out.substr(0, first.size()), first);
    const std::string second = run.out.substr(first.size());
    EXPECT_EQ(second.rfind("puzzle 2\nsolution\n", 0), 0u) << second;
    // Five lines are fixed (the puzzle, solution, areas, counts and clues lines) and each of the
    // two boards adds n rows, so a 4 x 4 puzzle has 13 lines.
    EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 5 + 2 * g.n);
    // Without --count the output is the first puzzle alone, so this pins the default of one as
    // well.
    EXPECT_EQ(Dump({"--seed", seed, "--size", size}).out, first) << "option order does not matter";
  }
}

// One printed puzzle: its text without its "puzzle k" line, and the areas
// and clues read back from it.
struct PrintedPuzzle {
  // The number is left out because the same puzzle stands at different places in the plain and the
  // one-solution output, and the texts are compared.
  std::string text;
  IntTable areas{};
  TResults results;
};

// Each "puzzle " line opens a new entry, and the lines after it go to the newest one.
std::vector<PrintedPuzzle> ReadPuzzles(const std::string& out, int n) {
  std::vector<PrintedPuzzle> puzzles;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("puzzle ", 0) == 0) {
      puzzles.emplace_back();
      continue;
    }
    // Text before the first "puzzle " line makes the whole result empty, which the callers' checks
    // on the number of puzzles then report.
    if (puzzles.empty()) return {};
    PrintedPuzzle& p = puzzles.back();
    p.text += line + "\n";
    if (line == "areas") {
      std::string board;
      // Takes the board's rows out of the stream here, so the outer loop goes on with the line
      // after them, and joins them with " / " for ParseBoard.
      for (int r = 0; r < n && std::getline(in, line); ++r) {
        board += (r ? " / " : "") + line;
        p.text += line + "\n";
      }
      p.areas = testing::ParseBoard(board);
    } else if (line.rfind("clues ", 0) == 0) {
      std::istringstream clues(line.substr(6));
      // For "12x" stoi reads 12 and stops at the letter, and back() gives the 'x'. Clues keep
      // their printed order, which is the order of the area indices.
      for (std::string clue; clues >> clue;) p.results.push_back({clue.back(), std::stoi(clue)});
    }
  }
  return puzzles;
}

// With --one-solution the tool prints, numbered anew, the puzzles of the
// plain output that have exactly one solution, by a count written apart
// from the game's (every Latin square judged at 4 x 4).
TEST(PuzzleDump, OneSolutionPrintsThePlainPuzzlesOfOneSolution) {
  struct Case {
    int n;
    std::uint32_t seed;
    int plain, kept;  // puzzles of the plain output read, one-solution puzzles asked for
  };
  const Case cases[] = {{4, 1, 80, 8},  {4, 20261222, 80, 8}, {4, 4294967295u, 80, 8}, {5, 7, 40, 6},
                        {5, 20261222, 40, 6}, {6, 42, 20, 2}, {6, 20261222, 20, 2}, {6, 7, 20, 2}};
  for (const Case& c : cases) {
    const std::string size = std::to_string(c.n), seed = std::to_string(c.seed);
    SCOPED_TRACE("size " + size + ", seed " + seed);
    // Above 4 x 4 the count may stop at 2, which is enough to tell one solution from several.
    auto solutions = [&](const PrintedPuzzle& p) {
      return c.n == 4 ? testing::SolutionsByEveryLatinSquare(c.n, p.areas, p.results).size()
                      : testing::CountInReadingOrder(c.n, p.areas, p.results, 2);
    };
    std::vector<std::string> expected;
    for (const PrintedPuzzle& p : ReadPuzzles(Dump({"--size", size, "--seed", seed, "--count", std::to_string(c.plain)}).out, c.n))
      if (solutions(p) == 1) expected.push_back(p.text);
    // Checked before the resize, which would otherwise fill a short list up with empty strings.
    ASSERT_GE(expected.size(), std::size_t(c.kept)) << "too few plain puzzles read for the case";
    expected.resize(std::size_t(c.kept));

    const DumpResult run = Dump({"--one-solution", "--size", size, "--seed", seed, "--count", std::to_string(c.kept)});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<PrintedPuzzle> printed = ReadPuzzles(run.out, c.n);
    ASSERT_EQ(printed.size(), std::size_t(c.kept));
    for (std::size_t k = 0; k < printed.size(); ++k) {
      SCOPED_TRACE(k + 1);
      EXPECT_EQ(solutions(printed[k]), 1u);
      EXPECT_EQ(printed[k].text, expected[k]);
      // The text compared above lacks the number, so the numbering 1, 2, 3 without gaps is checked
      // here.
      EXPECT_NE(run.out.find("puzzle " + std::to_string(k + 1) + "\nsolution\n"), std::string::npos);
    }
  }
  EXPECT_EQ(Dump({"--size", "4", "--seed", "1", "--one-solution", "--count", "3"}).out,
            Dump({"--one-solution", "--count", "3", "--seed", "1", "--size", "4"}).out)
      << "the option stands anywhere";
}

TEST(PuzzleDump, BadArgumentsGiveOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string_view>> cases = {
      {},
      {"--size", "5"},
      {"--seed", "1"},
      {"--size"},
      {"--size", "5", "--seed"},
      {"--size", "five", "--seed", "1"},
      {"--size", "3", "--seed", "1"},
      {"--size", "7", "--seed", "1"},
      {"--size", "5", "--seed", "4294967296"},
      {"--size", "5", "--seed", "-1"},
      {"--size", "5", "--seed", "1", "--count", "0"},
      {"--size", "5", "--seed", "1", "--count", "2x"},
      {"--size", "5", "--seed", "1", "--verbose", "1"},
      {"--size", "5", "--seed", "1", "--one-solution", "yes"},
      {"--size", "--one-solution", "--seed", "1"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (auto a : args) joined += std::string(a) + " ";
    SCOPED_TRACE(joined);
    const DumpResult run = Dump(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Needed before the next check: on an empty text find gives npos, and size() - 1 wraps round
    // to the same value, so that check would pass.
    ASSERT_FALSE(run.err.empty());
    // The first newline is also the last character, so there is exactly one line and it is ended.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  // The largest 32-bit seed is still accepted, while 4294967296 in the cases above is one too
  // many.
  EXPECT_EQ(Dump({"--size", "4", "--seed", "4294967295"}).status, 0);
}

// Twenty nines exceed even 64 bits, whose largest value is 18446744073709551615, yet the message
// must name the range. In contrast "1e3" starts with a digit but is not a whole number, and gets
// the other message.
TEST(PuzzleDump, ANumberTooLargeForItsTypeIsToldItsRange) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view said;
  } cases[] = {
      {{"--size", "99999999999999999999", "--seed", "1"}, "--size must be 4, 5 or 6"},
      {{"--size", "5", "--seed", "99999999999999999999"}, "--seed must lie in 0..4294967295"},
      {{"--size", "5", "--seed", "1", "--count", "99999999999999999999"}, "--count must lie in 1..18446744073709551615"},
      {{"--size", "5", "--seed", "1", "--count", "0"}, "--count must lie in 1..18446744073709551615"},
      {{"--size", "5", "--seed", "1e3"}, "--seed takes a whole number"},
  };
  for (const auto& c : cases) {
    const DumpResult run = Dump(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
  }
}

// An output that takes `room` characters and fails every write after them.
class FullOutput : public std::streambuf {
 public:
  // No put area is ever set, so each character written arrives at overflow and is counted there.
  explicit FullOutput(std::size_t room) : room_(room) {}
  std::size_t written = 0;

 protected:
  int_type overflow(int_type c) override {
    // An eof argument carries no character to store. It is answered with a value other than eof,
    // which means success, and is not counted.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    // Returning eof makes the stream that writes here set its badbit, which is how the tool can
    // notice the failure.
    if (written == room_) return traits_type::eof();
    ++written;
    return c;
  }

 private:
  std::size_t room_;
};

TEST(PuzzleDump, AFailedWriteStopsTheRunWithOneLineAndStatusOne) {
  // So many puzzles need far more than 5000 characters, so the sink fills up for every room below.
  const std::vector<std::string_view> args = {"--size", "4", "--seed", "1", "--count", "100000"};
  // Room 0 fails at the first character. Room 10 holds "puzzle 1", its newline and one letter of
  // "solution", and 5000 ends some puzzles into the run.
  for (std::size_t room : {0, 10, 5000}) {
    SCOPED_TRACE(room);
    FullOutput sink(room);
    std::ostream out(&sink);
    std::ostringstream err;
    EXPECT_EQ(RunPuzzleDump(args, out, err), 1);
    EXPECT_EQ(err.str(), "puzzle-dump: cannot write the output\n");
    // Equality shows that the run went on until the sink was full and did not give up earlier.
    EXPECT_EQ(sink.written, room);
  }
}

}  // namespace
}  // namespace numcage::tools
