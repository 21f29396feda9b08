#include "puzzle_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

namespace numcage::tools {
namespace {

struct DumpResult {
  int status;
  std::string out, err;
};

DumpResult Dump(std::vector<std::string_view> args) {
  std::ostringstream out, err;
  const int status = RunPuzzleDump(args, out, err);
  return {status, out.str(), err.str()};
}

TEST(PuzzleDump, PrintsEachPuzzleOfOneStream) {
  const DumpResult run = Dump({"--size", "4", "--seed", "20261222", "--count", "2"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The first puzzle is the size-4 golden puzzle; the second follows from
  // the same source, so it differs from a fresh seed's first.
  const std::string first =
      "puzzle 1\n"
      "solution\n1 4 2 3\n2 3 1 4\n4 1 3 2\n3 2 4 1\n"
      "areas\n0 1 2 3\n0 1 2 3\n4 5 6 7\n4 5 6 7\n"
      "counts 2 2 2 2 2 2 2 2 0\n"
      "clues 1- 7+ 2x 7+ 1- 3+ 12x 1- 0+\n";
  ASSERT_EQ(run.out.substr(0, first.size()), first);
  const std::string second = run.out.substr(first.size());
  EXPECT_EQ(second.rfind("puzzle 2\nsolution\n", 0), 0u) << second;
  EXPECT_EQ(std::count(second.begin(), second.end(), '\n'), 13);
  EXPECT_EQ(Dump({"--seed", "20261222", "--size", "4"}).out, first) << "option order does not matter";
}

TEST(PuzzleDump, CountsAndCluesListEveryIndex) {
  const DumpResult run = Dump({"--size", "5", "--seed", "20261222"});
  EXPECT_NE(run.out.find("\ncounts 2 2 2 2 2 2 2 2 3 2 2 2 1 0\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\nclues 3+ 1- 4/ 8+ 3- 5/ 1- 8+ 7+ 1- 7+ 10x 0x 0+\n"), std::string::npos) << run.out;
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
  };
  for (const auto& args : cases) {
    std::string joined;
    for (auto a : args) joined += std::string(a) + " ";
    SCOPED_TRACE(joined);
    const DumpResult run = Dump(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
  EXPECT_EQ(Dump({"--size", "4", "--seed", "4294967295"}).status, 0);
}

// An output that takes `room` characters and fails every write after them.
class FullOutput : public std::streambuf {
 public:
  explicit FullOutput(std::size_t room) : room_(room) {}
  std::size_t written = 0;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (written == room_) return traits_type::eof();
    ++written;
    return c;
  }

 private:
  std::size_t room_;
};

TEST(PuzzleDump, AFailedWriteStopsTheRunWithOneLineAndStatusOne) {
  const std::vector<std::string_view> args = {"--size", "4", "--seed", "1", "--count", "100000"};
  for (std::size_t room : {0, 10, 5000}) {
    SCOPED_TRACE(room);
    FullOutput sink(room);
    std::ostream out(&sink);
    std::ostringstream err;
    EXPECT_EQ(RunPuzzleDump(args, out, err), 1);
    EXPECT_EQ(err.str(), "puzzle-dump: cannot write the output\n");
    EXPECT_EQ(sink.written, room);
  }
}

}  // namespace
}  // namespace numcage::tools
