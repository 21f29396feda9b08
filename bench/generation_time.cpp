// generation-time: how long the program's generation takes per puzzle, the
// same program natively, under node and in a browser, on the same puzzles.
//
//     generation-time [--size N] [--seed S] [--count K] [--rounds R] [--plain]
//
// Each round makes the K consecutive puzzles of size N (6 unless told) that
// puzzle-dump makes from seed S (1), timed by the steady clock; --plain runs
// the fast stages' plain paths in place of their vector ones. Prints one line
// per round, "round R: T ms, T/K ms a puzzle", then the puzzles' digest, which
// is the same wherever the program runs. A benchmark, not a test: it judges
// nothing.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/fast/vector_unit.h"
#include "game/generator.h"
#include "game/random.h"

namespace {

using namespace numcage;

// FNV-1a over the puzzles' tables and clues.
struct Digest {
  std::uint64_t value = 14695981039346656037ull;
  void Add(std::int64_t v) {
    for (int i = 0; i < 8; ++i) value = (value ^ static_cast<std::uint8_t>(v >> (8 * i))) * 1099511628211ull;
  }
};

// One puzzle a call, as the page asks for it, and never inlined into main:
// an engine that compiles a function quickly first and well later, as node's
// and Chromium's do, uses the better code only from the function's next
// call on, so a main that held the whole loop would run on the quick code
// throughout. Called through a volatile pointer, since the WebAssembly
// optimiser inlines a function that has one caller whatever its attributes.
void MakeOne(int n, IntTable& solution, IntTable& areas, TResults& results, RandomSource& random) {
  MakePuzzle(n, solution, areas, results, random, kProgramStages);
}
void (*volatile makeOne)(int, IntTable&, IntTable&, TResults&, RandomSource&) = MakeOne;

bool Number(const char* text, long long low, long long high, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text, &end, 10);
  return *text && !*end && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  long long size = 6, seed = 1, count = 20, rounds = 5;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--plain") {
      fast::UseVectorPaths(false);
    } else if (arg == "--size" && hasValue && Number(argv[++i], kMinSize, kMaxSize, size)) {
    } else if (arg == "--seed" && hasValue && Number(argv[++i], 0, 4294967295ll, seed)) {
    } else if (arg == "--count" && hasValue && Number(argv[++i], 1, 1000000, count)) {
    } else if (arg == "--rounds" && hasValue && Number(argv[++i], 1, 1000, rounds)) {
    } else {
      std::fprintf(stderr, "generation-time: bad argument %s\n", arg.c_str());
      return 2;
    }
  }
  const int n = static_cast<int>(size);
  Digest digest;
  for (long long round = 1; round <= rounds; ++round) {
    RandomSource random(static_cast<std::uint32_t>(seed));
    IntTable solution{}, areas{};
    TResults results;
    Digest puzzles;
    const auto start = std::chrono::steady_clock::now();
    for (long long k = 0; k < count; ++k) {
      makeOne(n, solution, areas, results, random);
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) puzzles.Add(solution[r][c] * 64 + areas[r][c]);
      for (const TResult& clue : results) puzzles.Add(clue.Operation * 1000000ll + clue.Value);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    digest = puzzles;
    std::printf("round %lld: %.1f ms, %.3f ms a puzzle\n", round, ms, ms / static_cast<double>(count));
  }
  std::printf("digest %016llx\n", static_cast<unsigned long long>(digest.value));
  return 0;
}
