/*
 * Carries puzzles between the page and its worker as text: decimal numbers and hex states, with
 * spaces between them. A job goes out from AheadJob, MakeAhead reads it, makes the puzzle and
 * writes the answer, and ReadAhead turns that answer back into an AheadPuzzle. The answer repeats
 * the job's size, option and starting state, so that the receiver can tell which request it
 * belongs to. The fields have no names, so the order MakeAhead writes and the order ReadAhead
 * reads must change together.
 */
#include "web/page_ahead.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "game/generator.h"

namespace numcage::web {

namespace {

static_assert(std::is_trivially_copyable_v<RandomSource>, "the source's state travels as its bytes");

// Two digits for a byte, the high half first: 0x3f becomes "3f".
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
  // The length is checked first, so the loop's indexes stay inside the text.
  if (hex.size() != 2 * sizeof source) return false;
  unsigned char bytes[sizeof source];
  // Capital digits are refused, since Hex writes small ones only.
  auto nibble = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
  for (std::size_t i = 0; i < sizeof source; ++i) {
    const int high = nibble(hex[2 * i]), low = nibble(hex[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    bytes[i] = static_cast<unsigned char>(high * 16 + low);
  }
  // Reached only when every digit was good; a failure leaves `source` as it was.
  std::memcpy(&source, bytes, sizeof source);
  return true;
}

// Reads the words of a text one at a time, as numbers or as words.
class Words {
 public:
  // Only a view is kept, so `text` must outlive this object.
  explicit Words(const std::string& text) : rest_(text) {}
  bool Word(std::string& word) {
    const std::size_t start = rest_.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    rest_.remove_prefix(start);
    const std::size_t end = std::min(rest_.find(' '), rest_.size());
    word.assign(rest_.substr(0, end));
    rest_.remove_prefix(end);
    return true;
  }
  template <class T>
  bool Number(T& value) {
    std::string word;
    if (!Word(word)) return false;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the whole word and fit T: "12x" fails, and so does "-1" for an unsigned
    // T.
    return error == std::errc{} && end == word.data() + word.size();
  }

 private:
  std::string_view rest_;
};

}  // namespace

std::string AheadJob(int size, const RandomSource& source, bool oneSolution) {
  return std::to_string(size) + (oneSolution ? " 1 " : " 0 ") + Hex(source);
}

std::string MakeAhead(const std::string& job) {
  Words in(job);
  int size = 0, oneSolution = 0;
  std::string hex;
  RandomSource from;
  if (!in.Number(size) || !in.Number(oneSolution) || !in.Word(hex) || !IsValidSize(size) || oneSolution < 0 ||
      oneSolution > 1 || !FromHex(hex, from))
    return {};
  // The making moves `after` on, while `hex` still holds the state it began from; the answer needs
  // both.
  RandomSource after = from;
  MadePuzzle made;
  MakeNewPuzzle(size, oneSolution == 1, made, after);
  std::string out = std::to_string(size) + " " + std::to_string(oneSolution) + " " + hex + " " + Hex(after);
  auto put = [&out](long long v) { out.append(" ").append(std::to_string(v)); };
  // No dimensions are written for the tables: ReadAhead walks the same two types in the same
  // order.
  for (const IntTable* table : {&made.solution, &made.areas})
    for (const auto& row : *table)
      for (const std::int32_t v : row) put(v);
  put(static_cast<long long>(made.results.size()));
  for (const TResult& r : made.results) {
    // Goes out as its character code, so a '+' would travel as 43.
    put(r.Operation);
    put(r.Value);
  }
  put(static_cast<long long>(made.counts.size()));
  for (const std::int32_t count : made.counts) put(count);
  return out;
}

std::optional<AheadPuzzle> ReadAhead(const std::string& answer) {
  Words in(answer);
  AheadPuzzle ahead;
  std::string from, after;
  int oneSolution = 0;
  if (!in.Number(ahead.puzzle.size) || !in.Number(oneSolution) || !in.Word(from) || !in.Word(after) ||
      !IsValidSize(ahead.puzzle.size) || oneSolution < 0 || oneSolution > 1 || !FromHex(from, ahead.from) ||
      !FromHex(after, ahead.after))
    return std::nullopt;
  ahead.oneSolution = oneSolution == 1;
  for (IntTable* table : {&ahead.puzzle.solution, &ahead.puzzle.areas})
    for (auto& row : *table)
      for (std::int32_t& v : row)
        if (!in.Number(v)) return std::nullopt;
  std::size_t results = 0, counts = 0;
  // The count is bounded before the resize, so a bad answer cannot ask for a huge list.
  if (!in.Number(results) || results > kMaxSize * kMaxSize) return std::nullopt;
  ahead.puzzle.results.resize(results);
  for (TResult& r : ahead.puzzle.results) {
    int operation = 0;
    if (!in.Number(operation) || !in.Number(r.Value)) return std::nullopt;
    r.Operation = static_cast<char>(operation);
  }
  if (!in.Number(counts) || counts > kMaxSize * kMaxSize) return std::nullopt;
  ahead.puzzle.counts.resize(counts);
  for (std::int32_t& count : ahead.puzzle.counts)
    if (!in.Number(count)) return std::nullopt;
  return ahead;
}

}  // namespace numcage::web
