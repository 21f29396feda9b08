// The browser page's game, without a browser: its handlers, its box and its
// answers to the page's events.
#include "web/page_game.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "front/layout.h"
#include "front/texts.h"
#include "game/generator.h"

namespace numcage::web {
namespace {

// The page's puzzles are the desktop's: a New at each size from one seeded
// source, exactly as puzzle-dump and the windows make them.
TEST(PageGame, MakesTheSeededSourcesPuzzlesThroughEveryNew) {
  PageGame page(20261225);
  RandomSource twin(20261225);
  // The first puzzle comes with the page, at 5 x 5.
  bool first = true;
  for (const int size : {5, 4, 6, 6, 5}) {
    SCOPED_TRACE(size);
    if (!std::exchange(first, false)) {
      page.Command("mOptionsSize" + std::to_string(size));
      page.Command("mPuzzleNew");
    }
    MadePuzzle made;
    MakePuzzle(size, made.solution, made.areas, made.results, twin, kProgramStages);
    EXPECT_EQ(page.room.iSize, size);
    for (int r = 0; r < size; ++r)
      for (int c = 0; c < size; ++c) {
        EXPECT_EQ(page.room.aSolution[r][c], made.solution[r][c]);
        EXPECT_EQ(page.room.aAreas[r][c], made.areas[r][c]);
      }
    EXPECT_EQ(page.room.aResults, made.results);
  }
}

// The worker's puzzle, made from the job the page gives it, is the one New
// would make; New takes it only for the state and size it was made from.
TEST(PageGame, NewTakesThePuzzleMadeAheadOnlyWhenItIsTheNextOne) {
  PageGame page(77), twin(77);
  page.Command("mOptionsSize6");
  twin.Command("mOptionsSize6");
  const std::string job = page.AheadJob();
  const std::string answer = MakeAhead(job);
  ASSERT_FALSE(answer.empty());
  page.Command("mOptionsSize4");
  page.OfferAhead(answer);
  EXPECT_FALSE(page.HasAhead()) << "made for 6 x 6, and 4 x 4 is chosen now";
  page.Command("mOptionsSize6");
  EXPECT_EQ(page.AheadJob(), job);
  page.OfferAhead(answer);
  EXPECT_TRUE(page.HasAhead());
  page.Command("mPuzzleNew");
  twin.Command("mPuzzleNew");
  EXPECT_FALSE(page.HasAhead());
  EXPECT_EQ(page.room.aSolution, twin.room.aSolution);
  EXPECT_EQ(page.room.aAreas, twin.room.aAreas);
  EXPECT_EQ(page.room.aResults, twin.room.aResults);
  EXPECT_EQ(page.room.names, twin.room.names);
  // An old answer, from the state before that New, is for no New now.
  page.OfferAhead(answer);
  EXPECT_FALSE(page.HasAhead());
  page.Command("mPuzzleNew");
  twin.Command("mPuzzleNew");
  EXPECT_EQ(page.room.aSolution, twin.room.aSolution) << "the source went on from the puzzle taken";
  for (const char* bad : {"", "6", "6 00", "x y z", "7 00 00"}) {
    page.OfferAhead(bad);
    EXPECT_FALSE(page.HasAhead()) << bad;
    EXPECT_EQ(MakeAhead(bad), "") << bad;
  }
}

// The worker makes ahead along the random stream: each job is the puzzle
// after the last answer held, up to three; News take them in order, and
// each is the puzzle New would have made.
TEST(PageGame, ThreePuzzlesMadeAheadInOrderAreTakenByNewAfterNew) {
  PageGame page(31), twin(31);
  for (PageGame* game : {&page, &twin}) {
    game->Command("mOptionsSize6");
    game->Command("mOptionsOneSolution");
  }
  std::vector<std::string> answers;
  for (std::size_t k = 0; k < PageAhead::kMade; ++k) {
    const std::string job = page.AheadJob();
    ASSERT_FALSE(job.empty()) << k;
    answers.push_back(MakeAhead(job));
    page.OfferAhead(answers.back());
    EXPECT_EQ(page.ahead_.Held(), k + 1);
  }
  EXPECT_EQ(page.AheadJob(), "") << "three are enough";
  for (std::size_t k = 0; k < PageAhead::kMade; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(page.HasAhead());
    page.Command("mPuzzleNew");
    twin.Command("mPuzzleNew");
    EXPECT_EQ(page.ahead_.Held(), PageAhead::kMade - 1 - k);
    EXPECT_EQ(page.room.aSolution, twin.room.aSolution);
    EXPECT_EQ(page.room.aAreas, twin.room.aAreas);
    EXPECT_EQ(page.room.aResults, twin.room.aResults);
    EXPECT_TRUE(page.room.random == twin.room.random);
    EXPECT_FALSE(page.AheadJob().empty()) << "room for the next after those held";
  }
  EXPECT_FALSE(page.HasAhead());
  page.Command("mPuzzleNew");
  twin.Command("mPuzzleNew");
  EXPECT_EQ(page.room.aSolution, twin.room.aSolution) << "made by New itself, from where the last taken left";
}

// An answer is kept only as the next along the stream from the state the
// next New starts at: not twice, not out of its order, not after a size
// or a New that the held puzzles do not follow.
TEST(PageGame, AnAnswerFromAStaleStateIsRefused) {
  PageGame page(44);
  const std::string first = MakeAhead(page.AheadJob());
  page.OfferAhead(first);
  const std::string second = MakeAhead(page.AheadJob());
  page.OfferAhead(first);
  EXPECT_EQ(page.ahead_.Held(), 1u) << "the first again";
  page.OfferAhead(second);
  page.OfferAhead(second);
  EXPECT_EQ(page.ahead_.Held(), 2u);
  // A size item and back: what was held was for another next puzzle.
  page.Command("mOptionsSize4");
  EXPECT_EQ(page.ahead_.Held(), 0u);
  page.OfferAhead(first);
  EXPECT_EQ(page.ahead_.Held(), 0u) << "5 x 5, with 4 x 4 chosen";
  page.Command("mOptionsSize5");
  page.OfferAhead(second);
  EXPECT_EQ(page.ahead_.Held(), 0u) << "the second before the first";
  page.OfferAhead(first);
  page.OfferAhead(second);
  EXPECT_EQ(page.ahead_.Held(), 2u);
  // The option changed: New makes its own puzzle, and the source moves on.
  page.Command("mOptionsOneSolution");
  EXPECT_FALSE(page.HasAhead());
  page.Command("mPuzzleNew");
  page.Command("mOptionsOneSolution");
  for (const std::string& old : {first, second}) page.OfferAhead(old);
  EXPECT_FALSE(page.HasAhead()) << "both from before that New";
}

// The worker's job carries "one solution only", and its answer the puzzle
// a New with the option makes, with the option it was made for.
TEST(PageAhead, TheJobAndTheAnswerCarryTheOneSolutionOption) {
  std::vector<RandomSource> afters;
  for (const bool oneSolution : {false, true}) {
    SCOPED_TRACE(oneSolution);
    const RandomSource from(92);
    const std::optional<AheadPuzzle> ahead = ReadAhead(MakeAhead(AheadJob(5, from, oneSolution)));
    ASSERT_TRUE(ahead);
    RandomSource after = from;
    MadePuzzle made;
    MakeNewPuzzle(5, oneSolution, made, after);
    EXPECT_EQ(ahead->oneSolution, oneSolution);
    EXPECT_TRUE(ahead->from == from);
    EXPECT_TRUE(ahead->after == after);
    EXPECT_EQ(ahead->puzzle.solution, made.solution);
    EXPECT_EQ(ahead->puzzle.areas, made.areas);
    EXPECT_EQ(ahead->puzzle.results, made.results);
    EXPECT_EQ(ahead->puzzle.counts, made.counts);
    afters.push_back(after);
  }
  EXPECT_FALSE(afters[0] == afters[1]) << "the seed's first 5 x 5 puzzle has more than one solution";
  const std::string job = AheadJob(5, RandomSource(92));
  std::string other = job;
  other[2] = '2';
  EXPECT_EQ(MakeAhead(other), "") << "an option other than 0 or 1";
}

TEST(PageGame, ASeedComesFromTheFragmentWhenItIsOne) {
  const struct {
    const char* fragment;
    std::uint32_t seed;
  } rows[] = {
      {"#seed=42", 42},          {"#seed=0", 0},        {"#seed=4294967295", 4294967295u},
      {"#seed=4294967296", 7},   {"#seed=-1", 7},       {"#seed=+5", 7},
      {"#seed=12a", 7},          {"#seed=", 7},         {"", 7},
      {"#seed=99999999999999999999", 7}, {"#other=5", 7}, {"#seed=5 ", 7},
  };
  for (const auto& row : rows) EXPECT_EQ(SeedFromFragment(row.fragment, 7), row.seed) << row.fragment;
}

// At the desktop's size, the strips above and below a cell's number take no
// clicks; a smaller cell (the narrow layout) takes them everywhere.
TEST(PageGame, TheStripsOfADesktopCellTakeNoClicks) {
  PageGame page(3);
  for (const int y : {0, layout::kCellStrip - 1, layout::kCellSize - layout::kCellStrip}) {
    page.ClickCellAt(0, 0, y, layout::kCellSize);
    EXPECT_EQ(page.room.iSelRow, -1) << y;
  }
  page.ClickCellAt(0, 0, layout::kCellStrip, layout::kCellSize);
  EXPECT_EQ(page.room.iSelRow, 0);
  page.ClickCellAt(0, 1, 1, 52);
  EXPECT_EQ(page.room.iSelCol, 1);
}

// What the room asks of the page reaches the script through State(): what
// is said, the box, the focus moves, each with a serial that grows.
TEST(PageGame, TheStateCarriesWhatTheRoomAsks) {
  PageGame page(11);
  auto has = [&page](const std::string& part) { return page.State().find(part) != std::string::npos; };
  EXPECT_TRUE(has("\"said\":\"\",\"saidSerial\":0")) << "the first puzzle comes unannounced";
  page.ClickCellAt(1, 2, layout::kCellSize / 2, layout::kCellSize);
  EXPECT_TRUE(has("\"focus\":\"cell\",\"focusSerial\":1"));
  EXPECT_TRUE(has("\"selRow\":1,\"selCol\":2"));
  page.Command("bt3");
  EXPECT_TRUE(has("\"said\":\"3\",\"saidSerial\":1"));
  EXPECT_TRUE(has("\"text\":\"3\""));
  EXPECT_TRUE(has(page.room.names[1][2] + ", 3\""));
  page.Command("btClear");
  EXPECT_TRUE(has("\"said\":\"empty\",\"saidSerial\":2"));
  page.Command("btDone");
  EXPECT_TRUE(has(std::string("\"box\":{\"title\":\"Numcage\",\"text\":\"") + kNotSolvedText));
  EXPECT_TRUE(has("\"btDone\":false,\"btClearAll\":false,\"btShow\":false"));
  EXPECT_EQ(page.KeyDown("4", "Digit4", false, false, false, false, true), "") << "the box has the keys";
  page.CloseBox();
  EXPECT_TRUE(has("\"btShow\":true"));
  EXPECT_TRUE(has("\"box\":null"));
  EXPECT_TRUE(has("\"focus\":\"btShow\",\"focusSerial\":2"));
  page.Command("mHelpWebsite");
  EXPECT_TRUE(has("\"address\":\"" + WebsiteAddress() + "\",\"addressSerial\":1"));
}

TEST(PageGame, TheBoardsKeysAreTheSharedOnes) {
  PageGame page(8);
  EXPECT_EQ(page.KeyDown("ArrowRight", "ArrowRight", false, false, false, false, false), "taken");
  EXPECT_EQ(page.room.iSelRow, 0) << "the first arrow selects the top-left cell";
  EXPECT_EQ(page.KeyDown("ArrowDown", "ArrowDown", false, false, false, false, true), "taken");
  EXPECT_EQ(page.room.iSelRow, 1);
  EXPECT_EQ(page.KeyDown("4", "Digit4", true, false, false, false, true), "taken") << "Shift, as French keyboards need";
  EXPECT_EQ(page.room.Text(1, 0), "4");
  EXPECT_EQ(page.KeyDown("Backspace", "Backspace", false, false, false, false, true), "taken");
  EXPECT_EQ(page.room.Text(1, 0), "");
  EXPECT_EQ(page.KeyDown("5", "Digit5", false, true, false, false, true), "") << "Ctrl makes it someone else's";
  EXPECT_EQ(page.KeyDown("F10", "F10", false, false, false, false, true), "menu");
  EXPECT_EQ(page.KeyDown("Tab", "Tab", false, false, false, false, true), "") << "Tab is the page's";
  EXPECT_EQ(page.KeyDown("a", "KeyA", false, false, false, false, true), "");
}

// Notes mode and each empty cell's notes reach the script through State():
// the mode as "notes", a cell's notes as its digits, and in its name.
TEST(PageGame, TheStateCarriesNotesModeAndEachEmptyCellsNotes) {
  PageGame page(5);
  auto has = [&page](const std::string& part) { return page.State().find(part) != std::string::npos; };
  EXPECT_TRUE(has("\"notes\":false")) << "off at the start";
  page.ClickCellAt(0, 0, layout::kCellSize / 2, layout::kCellSize);
  page.Command("btNotes");
  EXPECT_TRUE(has("\"notes\":true"));
  EXPECT_TRUE(has("\"said\":\"Notes on\""));
  page.Command("bt5");
  page.Command("bt2");
  EXPECT_TRUE(has("\"ink\":\"#ffffff\",\"notes\":\"25\"")) << "ascending, in the selected cell";
  EXPECT_TRUE(has(page.room.names[0][0] + ", empty, notes 2 5\""));
  page.Command("btNotes");
  EXPECT_TRUE(has("\"said\":\"Notes off\""));
  EXPECT_FALSE(has("\"notes\":true"));
  // A judged board's Show writes every number: no notes are drawn.
  page.Command("btDone");
  page.CloseBox();
  page.Command("btShow");
  EXPECT_FALSE(has("\"notes\":\"25\""));
  EXPECT_EQ(page.room.notes[0][0], (1u << 2) | (1u << 5)) << "kept by the room, not drawn by the page";
  // New turns notes mode off without a word of it.
  page.Command("btNotes");
  page.Command("mPuzzleNew");
  EXPECT_TRUE(has("\"notes\":false"));
  EXPECT_TRUE(has("\"said\":\"New puzzle, 5 by 5\""));
}

TEST(PageGame, TheKeyNInEitherCaseTurnsNotesModeOnAndOff) {
  PageGame page(8);
  const struct {
    const char *key, *code;
    bool shift, control;
    const char* answer;
    bool on;
  } rows[] = {
      {"n", "KeyN", false, false, "taken", true}, {"N", "KeyN", true, false, "taken", false},
      {"N", "KeyN", false, false, "taken", true}, {"n", "KeyN", false, true, "", true},
      {"m", "KeyM", false, false, "", true},
      // A Russian layout's key in N's place.
      {"\u0442", "KeyN", false, false, "taken", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(page.KeyDown(row.key, row.code, row.shift, row.control, false, false, true), row.answer) << row.key;
    EXPECT_EQ(page.room.bNotes, row.on) << row.key << (row.shift ? " with Shift" : "") << (row.control ? " with Ctrl" : "");
  }
}

// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, by the letter the layout
// gives in either case, or by the key in its place where the layout gives
// none; on the page Meta+Z and Meta+Shift+Z too. Anything else with them
// is left to the browser.
TEST(PageGame, UndoAndRedoKeysGoByTheLetterThenThePlaceWithMetaAsCtrlForZ) {
  enum Does { kNothing, kUndoes, kRedoes };
  const struct {
    const char *key, *code;
    bool shift, control, alt, meta;
    Does does;
  } rows[] = {
      {"z", "KeyZ", false, true, false, false, kUndoes},
      {"Z", "KeyZ", false, true, false, false, kUndoes},  // Caps Lock
      {"Z", "KeyZ", true, true, false, false, kRedoes},
      {"z", "KeyZ", true, true, false, false, kRedoes},  // Caps Lock
      {"y", "KeyY", false, true, false, false, kRedoes},
      {"Y", "KeyY", false, true, false, false, kRedoes},  // Caps Lock
      {"Y", "KeyY", true, true, false, false, kNothing},
      // German: Z and Y swapped, each going by its letter.
      {"z", "KeyY", false, true, false, false, kUndoes},
      {"y", "KeyZ", false, true, false, false, kRedoes},
      // Russian: no Latin letter, so the key in the letter's place.
      {"\u044f", "KeyZ", false, true, false, false, kUndoes},
      {"\u042f", "KeyZ", true, true, false, false, kRedoes},
      {"\u043d", "KeyY", false, true, false, false, kRedoes},
      // Dvorak's ";" in Z's place is no Z.
      {";", "KeyZ", false, true, false, false, kNothing},
      // A Mac's Command.
      {"z", "KeyZ", false, false, false, true, kUndoes},
      {"Z", "KeyZ", true, false, false, true, kRedoes},
      {"\u044f", "KeyZ", false, false, false, true, kUndoes},
      {"y", "KeyY", false, false, false, true, kNothing},
      {"z", "KeyZ", false, true, false, true, kNothing},
      // Alt, and AltGr (which the page names Alt): Windows gives it with
      // Ctrl, and its character is no Latin letter.
      {"z", "KeyZ", false, true, true, false, kNothing},
      {"\u00ab", "KeyZ", false, true, true, false, kNothing},
      {"z", "KeyZ", false, false, false, false, kNothing},
      {"\u044f", "KeyZ", false, false, false, false, kNothing},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " " + row.code + (row.shift ? " Shift" : "") + (row.control ? " Ctrl" : "") +
                 (row.alt ? " Alt" : "") + (row.meta ? " Meta" : ""));
    // A 3 at the top left to undo, a 4 beside it to redo.
    PageGame page(8);
    page.ClickCellAt(0, 0, layout::kCellSize / 2, layout::kCellSize);
    page.Command("bt3");
    page.ClickCellAt(0, 1, layout::kCellSize / 2, layout::kCellSize);
    page.Command("bt4");
    page.Command("btUndo");
    ASSERT_EQ(page.room.Text(0, 0) + page.room.Text(0, 1), "3");
    EXPECT_EQ(page.KeyDown(row.key, row.code, row.shift, row.control, row.alt, row.meta, true),
              row.does == kNothing ? "" : "taken");
    EXPECT_EQ(page.room.Text(0, 0), row.does == kUndoes ? "" : "3");
    EXPECT_EQ(page.room.Text(0, 1), row.does == kRedoes ? "4" : "");
  }
}

// The buttons' states, and where the page has the focus (as the script
// tells it) deciding what an Undo or Redo moves or says.
TEST(PageGame, UndoAndRedoMoveTheFocusOrSpeakByWhereThePageSaysItIs) {
  PageGame page(13);
  auto has = [&page](const std::string& part) { return page.State().find(part) != std::string::npos; };
  auto serial = [&page](const char* name) {
    const std::string state = page.State(), key = std::string("\"") + name + "Serial\":";
    return std::stoi(state.substr(state.find(key) + key.size()));
  };
  EXPECT_TRUE(has("\"btUndo\":false,\"btRedo\":false")) << "nothing to undo at the start";
  page.ClickCellAt(0, 0, layout::kCellSize / 2, layout::kCellSize);
  page.Command("bt3");
  page.ClickCellAt(2, 1, layout::kCellSize / 2, layout::kCellSize);
  page.Command("bt4");
  EXPECT_TRUE(has("\"btUndo\":true,\"btRedo\":false"));
  // From another cell: the focus goes to the undone one, now the selection.
  page.FocusIs("laGrid00");
  int focus = serial("focus"), said = serial("said");
  page.Command("btUndo");
  EXPECT_TRUE(has("\"selRow\":2,\"selCol\":1"));
  EXPECT_EQ(serial("focus"), focus + 1);
  EXPECT_TRUE(has("\"focus\":\"cell\""));
  EXPECT_EQ(serial("said"), said) << "the cell is heard as the focus arrives";
  EXPECT_TRUE(has("\"btUndo\":true,\"btRedo\":true"));
  // On that cell: what it now holds is said.
  page.FocusIs("laGrid21");
  page.Command("btRedo");
  EXPECT_TRUE(has("\"said\":\"4\""));
  EXPECT_EQ(serial("focus"), focus + 1);
  // On Undo, which stays enabled: the cell's name and what it holds.
  page.FocusIs("btUndo");
  page.Command("btUndo");
  EXPECT_TRUE(has("\"said\":\"" + page.room.names[2][1] + ", empty\""));
  EXPECT_EQ(serial("focus"), focus + 1);
  // On Undo as it becomes disabled: the focus to the cell, not to Redo.
  page.Command("btUndo");
  EXPECT_TRUE(has("\"btUndo\":false,\"btRedo\":true"));
  EXPECT_EQ(serial("focus"), focus + 2);
  EXPECT_TRUE(has("\"focus\":\"cell\",\"focusSerial\":" + std::to_string(focus + 2)));
  EXPECT_TRUE(has("\"selRow\":0,\"selCol\":0"));
  // On Redo as a redone Clear all disables it: the focus to Done.
  page.Command("btRedo");
  page.Command("btRedo");
  page.Command("btClearAll");
  page.Command("btUndo");
  page.FocusIs("btRedo");
  page.Command("btRedo");
  EXPECT_TRUE(has("\"said\":\"All cells empty\""));
  EXPECT_TRUE(has("\"focus\":\"btDone\",\"focusSerial\":" + std::to_string(focus + 3)));
  // Elsewhere (the menu bar): the cell's name and what it holds.
  page.FocusIs("mPuzzle");
  page.Command("btUndo");
  EXPECT_TRUE(has("\"said\":\"All cells back\""));
  page.Command("btUndo");
  EXPECT_TRUE(has("\"said\":\"" + page.room.names[2][1] + ", empty\""));
  EXPECT_EQ(serial("focus"), focus + 3);
  // Done freezes the board: neither.
  page.Command("btDone");
  EXPECT_TRUE(has("\"btUndo\":false,\"btRedo\":false"));
}

}  // namespace
}  // namespace numcage::web
