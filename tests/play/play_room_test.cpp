// The rules of play, on the room alone: what each handler does to the state,
// what it asks of its front end, and in which order.
#include "play/play_room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "front/texts.h"
#include "game/generator.h"
#include "game/solution_count.h"

namespace numcage {
namespace {

// A front end that writes down what the room asks of it, in order. Its box
// closes only when the test says so, as the page's does.
class RecordingView final : public PlayView {
 public:
  // Writes one entry per call, with the parts in a fixed order and each changed cell as its row
  // and column digits: cells (1, 2) and (3, 0) with the selection give "show 12 30 selection". The
  // scan covers the largest board, so a change reported beyond a smaller one would show up in the
  // log too.
  void Show(const PlayChanges& changes) override {
    std::string what;
    if (changes.board) what += " board";
    for (int r = 0; r < kMaxSize; ++r)
      for (int c = 0; c < kMaxSize; ++c)
        if (changes.cells[r][c]) what.append({' ', char('0' + r), char('0' + c)});
    if (changes.selection) what += " selection";
    if (changes.borders) what += " borders";
    if (changes.controls) what += " controls";
    if (changes.marks) what += " marks";
    log.push_back("show" + what);
  }
  void OpenBox(const std::string& title, const std::string& text) override { log.push_back("box " + title + ": " + text); }
  // Moves the recorded focus as a real front end would, because the room reads it back through
  // FocusNow when it chooses between moving the focus and speaking.
  void FocusCell(int row, int col) override {
    log.push_back("focus " + std::to_string(row) + std::to_string(col));
    focus = {Focus::On::kCell, row, col};
  }
  // Only logs. The recorded focus stays where it was, so a test that needs the focus on a button
  // sets view.focus itself.
  void FocusControl(Control control) override {
    log.push_back(control == Control::kShow ? "focus Show" : control == Control::kDone ? "focus Done" : "focus another");
  }
  void Say(const std::string& text) override { log.push_back("say " + text); }
  void OpenAddress(const std::string& address) override { log.push_back("open " + address); }
  Focus FocusNow() const override { return focus; }

  // Where the test says the focus is; the room's focus requests move it.
  Focus focus;

  // What was asked since the last call.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class PlayRoomTest : public ::testing::Test {
 protected:
  // The fixed seed gives every test the same 5 by 5 puzzle. Taking the log here drops the report
  // of that first puzzle, so a test's first Take holds only what the test caused.
  void SetUp() override {
    room.FormCreate(20261226);
    view.Take();
  }
  // Writes the stored solution into every cell, by clicks and numbers.
  void EnterSolution() {
    for (int r = 0; r < room.iSize; ++r)
      for (int c = 0; c < room.iSize; ++c) {
        // The click must come first, since a number lands in the selected cell. Notes mode has to
        // be off, or the digits would become notes, and the top-left cell must not be the
        // highlighted selection, or the first click would deselect it.
        room.laGridClick(r, c);
        room.btNumberClick(room.aSolution[r][c]);
      }
  }
  bool Enabled(Control control) const { return room.Enabled(control); }

  // Declared before the room, which is built with a reference to it: members are constructed in
  // order of declaration and destroyed in reverse, so the view outlives the room.
  RecordingView view;
  PlayRoom room{view};
};

// Every New is the seeded source's next puzzle at the chosen size, as
// puzzle-dump makes them; cells beyond a smaller board keep what they held.
TEST(PlayRoom, NewMakesTheSeededSourcesPuzzlesAndWritesOnlyTheBoardsBlock) {
  RecordingView view;
  PlayRoom room(view);
  room.FormCreate(20261225);
  // A second source with the same seed, advanced only by the MakePuzzle calls below. If the room
  // drew one number more or less than a puzzle takes, the next size's comparison would fail.
  RandomSource twin(20261225);
  IntTable beyond{};
  // FormCreate has already made the 5 by 5 puzzle, so that round skips New. Going from 6 to 4
  // leaves old cells around the smaller board, and the last 6 must overwrite them all.
  for (const int size : {5, 6, 4, 6}) {
    SCOPED_TRACE(size);
    if (size != 5) {
      room.SetNextSize(size);
      room.mPuzzleNewClick();
    }
    MadePuzzle made;
    MakePuzzle(size, made.solution, made.areas, made.results, twin, kProgramStages);
    EXPECT_EQ(room.iSize, size);
    EXPECT_EQ(room.aResults, made.results);
    for (int r = 0; r < kMaxSize; ++r)
      for (int c = 0; c < kMaxSize; ++c) {
        const bool onBoard = r < size && c < size;
        // At size 4, for example, cell (5, 5) is off the board and must still hold what the 6 by 6
        // puzzle put there. In the first round the comparison is with zeros, the table's state
        // before any puzzle.
        EXPECT_EQ(room.aSolution[r][c], onBoard ? made.solution[r][c] : beyond[r][c]) << r << c;
        if (onBoard) {
          EXPECT_EQ(room.aColours[r][c], AreaColours[static_cast<std::size_t>(made.areas[r][c])]);
        }
      }
    // Taken after the checks, so that it holds the table as the next New will find it.
    beyond = room.aSolution;
  }
}

TEST(PlayRoom, TheFirstPuzzleComesUnannouncedAndLaterOnesAreSaid) {
  RecordingView view;
  PlayRoom room(view);
  room.FormCreate(1);
  EXPECT_EQ(view.Take(), (Log{"show board selection controls marks"}));
  // Choosing a size reports the menu marks and nothing else. The New below therefore has no marks
  // to report, only the new board and what follows from it.
  room.SetNextSize(4);
  EXPECT_EQ(view.Take(), (Log{"show marks"}));
  EXPECT_EQ(room.iSize, 5) << "the size applies from the next New";
  room.mPuzzleNewClick();
  EXPECT_EQ(view.Take(), (Log{"show board selection controls", "say New puzzle, 4 by 4"}));
}

TEST_F(PlayRoomTest, AClickSelectsOrDeselectsAndTheFocusFollowsTheSelection) {
  room.laGridClick(1, 2);
  EXPECT_EQ(view.Take(), (Log{"show 12 selection", "focus 12"}));
  // The cell that loses the highlight has to be reported along with the one that gains it, or a
  // front end would go on drawing the old one as selected. They appear in board order, not in
  // order of change.
  room.laGridClick(3, 0);
  EXPECT_EQ(room.iSelRow, 3);
  EXPECT_FALSE(room.highlighted[1][2]);
  EXPECT_EQ(view.Take(), (Log{"show 12 30 selection", "focus 30"}));
  room.laGridClick(3, 0);
  EXPECT_EQ(room.iSelRow, -1);
  EXPECT_FALSE(room.highlighted[3][0]);
  EXPECT_EQ(view.Take(), (Log{"show 30 selection"})) << "a deselected cell keeps the focus where it is";
  // (0, 5) and (5, 5) are inside the tables, which a 6 by 6 board fills, so only a comparison with
  // the current size can turn them down.
  for (const auto& [row, col] : {std::pair{-1, 0}, std::pair{0, 5}, std::pair{5, 5}}) room.laGridClick(row, col);
  EXPECT_EQ(view.Take(), Log{}) << "cells off the 5 x 5 board take no click";
}

TEST_F(PlayRoomTest, NumbersLandInTheSelectedCellAndAreSaid) {
  room.btNumberClick(3);
  room.btClearClick();
  EXPECT_EQ(view.Take(), Log{}) << "nothing selected: nothing lands, nothing is said";
  room.laGridClick(2, 3);
  view.Take();
  room.btNumberClick(6);
  EXPECT_EQ(room.Text(2, 3), "6") << "every number button writes, whatever the size";
  EXPECT_FALSE(room.highlighted[2][3]) << "the number shows in the normal look";
  EXPECT_EQ(room.iSelRow, 2) << "the cell stays the target";
  // No click or Clear comes between the 6 and the 4: the selection outlives the number, and a
  // second number replaces the first.
  room.btNumberClick(4);
  room.btClearClick();
  EXPECT_EQ(view.Take(), (Log{"show 23 controls", "say 6", "show 23", "say 4", "show 23", "say empty"}))
      << "the first step enables Undo";
  EXPECT_EQ(room.NameAndValue(2, 3), room.names[2][3] + ", empty");
}

TEST_F(PlayRoomTest, ClearAllEmptiesTheBoardAndTheSelection) {
  room.laGridClick(0, 0);
  room.btNumberClick(1);
  room.laGridClick(4, 4);
  view.Take();
  room.btClearAllClick();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(room.Text(r, c).empty() && !room.highlighted[r][c]);
  EXPECT_EQ(room.iSelRow, -1);
  const Log log = view.Take();
  // An ASSERT, because the next line indexes the log and a shorter one would be read out of range.
  // The cells named in the first entry are left unchecked.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[1], std::string("say ") + kClearedAllText);
  EXPECT_TRUE(Enabled(Control::kDone));
}

// Done judges by the rules and freezes the board before its box opens; the
// box holds every command until it closes; Show comes after a wrong verdict
// only, once.
TEST_F(PlayRoomTest, AWrongVerdictFreezesTheBoardAndShowFollowsTheBox) {
  // One number on an otherwise empty board is a wrong answer whatever the puzzle is. The second
  // click leaves a highlighted cell that is not the one written, to see what Done does to it.
  room.laGridClick(1, 1);
  room.btNumberClick(2);
  room.laGridClick(3, 3);
  view.Take();
  room.btDoneClick();
  EXPECT_EQ(view.Take(), (Log{"show selection controls", std::string("box Numcage: ") + kNotSolvedText}));
  EXPECT_EQ(room.iSelRow, -1);
  EXPECT_TRUE(room.highlighted[3][3]) << "the highlighted cell keeps its look until Show or New";
  EXPECT_FALSE(Enabled(Control::kDone) || Enabled(Control::kClearAll) || Enabled(Control::kShow));
  // Nothing behind the box is reachable.
  room.SetNextSize(6);
  // Each of these calls would log something if it ran, so the empty log below shows that all of
  // them returned early. The size and border checks after it cover the state.
  room.mOptionsBordersClick();
  room.mPuzzleNewClick();
  room.btShowClick();
  room.mHelpAboutClick();
  room.mHelpWebsiteClick();
  room.btDoneClick();
  // The return value tells the front end whether the key was the board's. It stays true behind a
  // box, so the front end does not go on to treat the arrow as one of its own keys.
  EXPECT_TRUE(room.RunBoardCommand({keys::Command::kMove, 0, 0, 1})) << "a board key, taken for nothing";
  EXPECT_EQ(view.Take(), Log{});
  EXPECT_EQ(room.iNextSize, 5);
  EXPECT_FALSE(room.bAreaBorders);
  room.CloseBox();
  // The controls are shown before the focus is asked for, because Show has to be enabled before it
  // can take the focus.
  EXPECT_EQ(view.Take(), (Log{"show controls", "focus Show"}));
  EXPECT_TRUE(Enabled(Control::kShow));
  // The judged board is frozen.
  room.laGridClick(0, 0);
  room.btNumberClick(1);
  room.btClearAllClick();
  room.btDoneClick();
  EXPECT_EQ(view.Take(), Log{});
  EXPECT_EQ(room.Text(1, 1), "2");
  room.btShowClick();
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_EQ(room.Text(r, c), std::to_string(room.aSolution[r][c]));
  EXPECT_FALSE(room.highlighted[3][3]);
  EXPECT_FALSE(Enabled(Control::kShow));
  EXPECT_EQ(view.Take().back(), std::string("say ") + kSolutionShownText);
  room.btShowClick();
  EXPECT_EQ(view.Take(), Log{}) << "Show reveals once";
  room.mPuzzleNewClick();
  EXPECT_TRUE(Enabled(Control::kDone) && Enabled(Control::kClearAll) && !Enabled(Control::kShow));
  EXPECT_EQ(room.Text(1, 1), "");
}

TEST_F(PlayRoomTest, TheSolutionEnteredSucceedsAndLeavesNothingToShow) {
  EnterSolution();
  view.Take();
  room.btDoneClick();
  EXPECT_EQ(view.Take().back(), std::string("box Numcage: ") + kSolvedText);
  room.CloseBox();
  // Done was disabled before the box opened and Show stays disabled after a right answer, so
  // closing the box changes no control and there is nothing to report.
  EXPECT_EQ(view.Take(), Log{}) << "no Show, no focus move";
  EXPECT_FALSE(Enabled(Control::kShow) || Enabled(Control::kDone));
}

TEST_F(PlayRoomTest, TheBoardKeysRunAsTheClicksAndButtonsTheyStandFor) {
  using keys::Command;
  // The fields are the command, the number, the row step and the column step. This one means one
  // column to the right, but with nothing selected the direction is ignored and the move starts at
  // (0, 0). The next one, with a row step of 1, goes down to (1, 0).
  EXPECT_TRUE(room.RunBoardCommand({Command::kMove, 0, 0, 1}));
  EXPECT_EQ(room.iSelRow, 0) << "the first arrow selects the top-left cell";
  EXPECT_EQ(room.iSelCol, 0);
  EXPECT_TRUE(room.RunBoardCommand({Command::kMove, 0, 1, 0}));
  EXPECT_TRUE(room.RunBoardCommand({Command::kNumber, 4}));
  EXPECT_EQ(room.Text(1, 0), "4");
  // A move off the board is still taken as a board key and leaves the selection at (1, 0), which
  // is why the Clear below empties the cell that got the 4.
  EXPECT_TRUE(room.RunBoardCommand({Command::kMove, 0, 0, -1}));
  EXPECT_EQ(room.iSelCol, 0) << "nothing at the board's edge";
  EXPECT_TRUE(room.RunBoardCommand({Command::kClear}));
  EXPECT_EQ(room.Text(1, 0), "");
  for (const Command own : {Command::kNone, Command::kOpenMenu, Command::kFocusFirstButton, Command::kFocusLastButton})
    EXPECT_FALSE(room.RunBoardCommand({own})) << "the front end's own";
}

TEST_F(PlayRoomTest, TheOptionsAndHelpItems) {
  room.mOptionsBordersClick();
  EXPECT_TRUE(room.bAreaBorders);
  EXPECT_EQ(view.Take(), (Log{"show borders marks"}));
  // 7 is no board size, so the earlier choice of 5 stands. The refusal is silent: the next Take
  // holds only the website entry.
  room.SetNextSize(7);
  EXPECT_EQ(room.iNextSize, 5);
  room.mHelpWebsiteClick();
  EXPECT_EQ(view.Take(), (Log{"open " + WebsiteAddress()}));
  room.mHelpCopyrightClick();
  EXPECT_EQ(view.Take(), (Log{"box Numcage: " + CopyrightText()}));
  // The box has to be closed before the next item, since an open one holds every command and About
  // would log nothing.
  room.CloseBox();
  room.mHelpAboutClick();
  EXPECT_EQ(view.Take(), (Log{"box " + AboutTitle() + ": " + AboutText()}));
  room.CloseBox();
  EXPECT_TRUE(Enabled(Control::kDone)) << "the Help boxes leave the puzzle in play";
}

TEST_F(PlayRoomTest, NotesModeTogglesAndEachDigitTogglesItsNote) {
  room.btNotesClick();
  EXPECT_TRUE(room.bNotes);
  EXPECT_EQ(view.Take(), (Log{"show controls", "say Notes on"}));
  room.SetNotesMode(true);
  EXPECT_EQ(view.Take(), Log{}) << "a control showing the mode reports nothing new";
  room.laGridClick(2, 2);
  view.Take();
  // The notes form a set: 5 then 2 is read out as "2 5", in ascending order, and the second 6
  // removes the first. The 6 is accepted although the board is 5 by 5. Only the first report names
  // the controls, because the first step enables Undo.
  room.btNumberClick(5);
  room.btNumberClick(2);
  room.btNumberClick(6);
  room.btNumberClick(6);
  EXPECT_EQ(view.Take(), (Log{"show 22 controls", "say notes 5", "show 22", "say notes 2 5", "show 22", "say notes 2 5 6",
                              "show 22", "say notes 2 5"}));
  EXPECT_TRUE(room.highlighted[2][2]) << "a note leaves the cell's look as it was";
  EXPECT_EQ(room.Text(2, 2), "");
  EXPECT_EQ(room.NameAndValue(2, 2), room.names[2][2] + ", empty, notes 2 5");
  EXPECT_TRUE(room.HasNote(2, 2, 5) && !room.HasNote(2, 2, 6));
  room.btNumberClick(2);
  room.btNumberClick(5);
  EXPECT_EQ(view.Take().back(), "say no notes");
  EXPECT_TRUE(room.RunBoardCommand({keys::Command::kNotes}));
  EXPECT_FALSE(room.bNotes);
  EXPECT_EQ(view.Take(), (Log{"show controls", "say Notes off"}));
  // Written with notes mode off, so this is a number. With the mode on again, the 1 below is
  // dropped without a report, and the 4 stays.
  room.btNumberClick(4);
  room.btNotesClick();
  view.Take();
  room.btNumberClick(1);
  EXPECT_EQ(view.Take(), Log{}) << "no note in a cell that holds a number";
  EXPECT_TRUE(room.Enabled(Control::kNotes));
}

// A number placed takes its digit out of the notes of its row and column,
// and of no other cell: not of a cell of its area elsewhere.
TEST(PlayRoom, ANumberTakesItsDigitOutOfTheNotesOfItsRowAndColumnOnly) {
  RecordingView view;
  PlayRoom room(view);
  room.FormCreate(5);
  room.SetNextSize(6);
  room.mPuzzleNewClick();
  // A cell B of A's area in another row and another column: a bent area.
  int ar = -1, ac = -1, br = -1, bc = -1;
  // i and j number the 36 cells row by row, so 13 is row 2, column 1. The break leaves only the
  // inner loop; the test of ar in the outer condition ends the search at the first pair.
  for (int i = 0; i < 36 && ar < 0; ++i)
    for (int j = 0; j < 36; ++j)
      if (room.aAreas[i / 6][i % 6] == room.aAreas[j / 6][j % 6] && i / 6 != j / 6 && i % 6 != j % 6) {
        ar = i / 6, ac = i % 6, br = j / 6, bc = j % 6;
        break;
      }
  ASSERT_GE(ar, 0) << "this 6 x 6 board has a bent area";
  // Finds a column that is neither A's nor B's. With A in column 5 and B in column 0, the next
  // column wraps to 0, which is B's, so it takes 1. The row below is chosen the same way, which
  // keeps all the test cells apart.
  const int otherCol = (ac + 1) % 6 == bc ? (ac + 2) % 6 : (ac + 1) % 6;
  const int otherRow = (ar + 1) % 6 == br ? (ar + 2) % 6 : (ar + 1) % 6;
  // Far: in neither A's row nor its column, and not B.
  const int fr = otherRow, fc = otherCol;
  const struct Row {
    const char* name;
    int r, c;
    bool keepsThree;
  } rows[] = {
      {"a cell of A's row", ar, otherCol, false},
      {"a cell of A's column", otherRow, ac, false},
      {"B, of A's area in another row and column", br, bc, true},
      {"a cell elsewhere", fr, fc, true},
  };
  room.btNotesClick();
  // Every cell gets the notes 3 and 5. The 3 is the digit to be placed, and the 5 shows that a
  // cell losing its 3 loses nothing else. Each click goes to a new cell, so none of them
  // deselects.
  for (const Row& row : rows) {
    room.laGridClick(row.r, row.c);
    room.btNumberClick(3);
    room.btNumberClick(5);
  }
  room.laGridClick(ar, ac);
  room.btNumberClick(3);
  // Notes are kept as a bit mask with digit k in bit k, so a lone 3 is 8, not 4.
  ASSERT_EQ(room.notes[ar][ac], 1u << 3);
  // Turns the mode off with A still selected, so the same button now writes the number 3 where it
  // had just set the note.
  room.btNotesClick();
  room.btNumberClick(3);
  EXPECT_EQ(room.Text(ar, ac), "3");
  EXPECT_EQ(room.notes[ar][ac], 0u) << "the written cell's own notes go";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(room.HasNote(row.r, row.c, 3), row.keepsThree);
    EXPECT_TRUE(room.HasNote(row.r, row.c, 5)) << "other digits stay";
  }
}

TEST_F(PlayRoomTest, ClearClearAllDoneShowAndNewWithNotes) {
  room.btNotesClick();
  room.laGridClick(0, 0);
  room.btNumberClick(1);
  room.btNumberClick(2);
  view.Take();
  room.btClearClick();
  EXPECT_EQ(room.notes[0][0], 0u);
  EXPECT_EQ(view.Take(), (Log{"show 00", "say empty"})) << "Clear in notes mode too";
  // Notes mode is still on, so both 4s are notes and the board holds no number at all. Clear all
  // must count such a board as one with something to clear.
  room.btNumberClick(4);
  room.laGridClick(1, 1);
  room.btNumberClick(4);
  room.btClearAllClick();
  EXPECT_EQ(room.notes[0][0] | room.notes[1][1], 0u);
  EXPECT_TRUE(room.bNotes) << "Clear all leaves the mode as it is";
  // Done reads numbers only: the last cell's number as a note solves nothing.
  room.btNotesClick();
  EnterSolution();
  // The last cell is still the selection but lost its highlight when its number was written. This
  // click leaves it selected, so the Clear below empties it.
  room.laGridClick(4, 4);
  room.btClearClick();
  room.btNotesClick();
  room.btNumberClick(room.aSolution[4][4]);
  view.Take();
  room.btDoneClick();
  EXPECT_EQ(view.Take().back(), std::string("box Numcage: ") + kNotSolvedText);
  room.CloseBox();
  // Notes mode is on and the cell is selected, so on a live board this would change the mask
  // whatever the solution is: it would add a 1, or remove it if 1 were the note already there.
  room.btNumberClick(1);
  EXPECT_EQ(room.notes[4][4], 1u << room.aSolution[4][4]) << "nothing changes on a judged board";
  room.btShowClick();
  EXPECT_EQ(room.NameAndValue(4, 4), room.names[4][4] + ", " + std::to_string(room.aSolution[4][4]))
      << "Show's numbers hide the notes";
  view.Take();
  room.mPuzzleNewClick();
  EXPECT_FALSE(room.bNotes);
  EXPECT_EQ(room.notes[4][4], 0u);
  EXPECT_EQ(view.Take(), (Log{"show board selection controls", "say New puzzle, 5 by 5"}))
      << "New turns notes mode off without a word of it";
}

// A cell as a short string: its number, '.' when empty, its notes in
// brackets: "[25]".
std::string Cell(const PlayRoom& room, int r, int c) {
  // 0 stands for an empty cell. The number is tested before the notes, so notes that lie under a
  // number do not appear in the string.
  if (room.numbers[r][c]) return std::to_string(room.numbers[r][c]);
  if (!room.notes[r][c]) return ".";
  std::string out = "[";
  for (int k = 1; k <= 6; ++k)
    if (room.HasNote(r, c, k)) out += std::to_string(k);
  return out + "]";
}

// Steps, undos and redos, each a word: "cRC" a click on cell (R, C), "1" to
// "6" a number button, "n" Notes, "x" Clear, "X" Clear all, "u" Undo, "r"
// Redo.
void Play(PlayRoom& room, const std::string& words) {
  std::istringstream in(words);
  std::string word;
  // Words are split at white space, and an empty string runs nothing. A cell that is highlighted
  // is deselected by its "c" word, so the scripts click a fresh cell each time. FAIL returns from
  // this function only; the calling test carries on.
  while (in >> word) {
    if (word[0] == 'c') room.laGridClick(word[1] - '0', word[2] - '0');
    else if (word[0] >= '1' && word[0] <= '6') room.btNumberClick(word[0] - '0');
    else if (word == "n") room.btNotesClick();
    else if (word == "x") room.btClearClick();
    else if (word == "X") room.btClearAllClick();
    else if (word == "u") room.btUndoClick();
    else if (word == "r") room.btRedoClick();
    else FAIL() << "no such word: " << word;
  }
}

// The first row of a 5 x 5 board, and the cell below its first.
std::string FirstRow(const PlayRoom& room) {
  std::string out;
  for (int c = 0; c < 5; ++c) out += Cell(room, 0, c) + " ";
  return out + "/ " + Cell(room, 1, 0);
}

TEST_F(PlayRoomTest, UndoAndRedoTakeBackAndRedoEachStep) {
  // Clicks and the notes mode are not steps, so "u" goes back to the last change of a cell. In
  // "c00 3 3 u" the repeated 3 is not recorded: one undo empties the cell, where a recorded repeat
  // would leave the 3. In the last row the number 3 removes three notes, its own cell's and two
  // others, and a single undo restores all of them.
  const struct Row {
    const char* name;
    const char* words;
    const char* firstRow;  // then
    bool undo, redo;       // enabled then
  } rows[] = {
      {"nothing to undo at first", "", ". . . . . / .", false, false},
      {"a number, undone", "c00 3 u", ". . . . . / .", false, true},
      {"and redone", "c00 3 u r", "3 . . . . / .", true, false},
      {"a number rewritten, undone to the first", "c00 3 4 u", "3 . . . . / .", true, true},
      {"two cells, undone one by one", "c00 3 c01 4 u u", ". . . . . / .", false, true},
      {"two undone, one redone", "c00 3 c01 4 u u r", "3 . . . . / .", true, true},
      {"a new step drops the redo", "c00 3 c01 4 u c02 5", "3 . 5 . . / .", true, false},
      {"the same number again is no step", "c00 3 3 u", ". . . . . / .", false, true},
      {"Clear on an empty cell is no step", "c00 x u", ". . . . . / .", false, false},
      {"Clear, undone", "c00 3 x u", "3 . . . . / .", true, true},
      {"Clear all is one step", "c00 3 c01 4 X u", "3 4 . . . / .", true, true},
      {"Clear all on an empty board is no step", "X u", ". . . . . / .", false, false},
      {"Clear all, undone and redone", "c00 3 c01 4 X u r", ". . . . . / .", true, false},
      {"notes toggled, each a step", "n c00 2 5 u", "[2] . . . . / .", true, true},
      {"notes mode alone is no step", "n n u", ". . . . . / .", false, false},
      {"a number's notes taken from its row and column, back by one undo",
       "n c01 3 c10 3 c00 3 n 3 u", "[3] [3] . . . / [3]", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // New empties the board, the selection and both histories and turns notes mode off, so no row
    // depends on the one before it.
    room.mPuzzleNewClick();
    Play(room, row.words);
    EXPECT_EQ(FirstRow(room), row.firstRow);
    EXPECT_EQ(room.Enabled(Control::kUndo), row.undo);
    EXPECT_EQ(room.Enabled(Control::kRedo), row.redo);
  }
}

TEST_F(PlayRoomTest, UndoLeavesNotesModeAsItIs) {
  // The note is made with the mode on, and the mode is turned off afterwards. Undo must take back
  // the note without restoring the mode that was on when it was made.
  Play(room, "c00 n 2 n");
  ASSERT_FALSE(room.bNotes);
  Play(room, "u");
  EXPECT_FALSE(room.bNotes);
  EXPECT_EQ(FirstRow(room), ". . . . . / .");
}

// The undone cell becomes the highlighted selection, and a screen reader
// hears it by the focus: moved to it from another cell, what it holds on
// the cell itself, its name and what it holds on Undo or Redo.
TEST_F(PlayRoomTest, TheUndoneCellIsSelectedAndHeard) {
  using On = PlayView::Focus::On;
  // The last click selects a cell that no step touched, so the undo has to move the selection back
  // to (1, 1).
  Play(room, "c00 3 c11 4 c22");
  view.focus = {On::kCell, 2, 2};
  view.Take();
  Play(room, "u");
  EXPECT_EQ(room.iSelRow, 1);
  EXPECT_TRUE(room.highlighted[1][1] && !room.highlighted[2][2]);
  EXPECT_EQ(view.Take(), (Log{"show 11 22 selection controls", "focus 11"})) << "from another cell";
  // The undo moved the recorded focus to (1, 1), so the redo finds it already there. No focus move
  // would be heard, and the new content is spoken instead.
  Play(room, "r");
  EXPECT_EQ(view.Take(), (Log{"show 11 selection controls", "say 4"})) << "on the cell: what it now holds";
  EXPECT_TRUE(room.highlighted[1][1]) << "highlighted even where it was";
  // One step remains after this undo, so Undo stays enabled and keeps the focus. The cell's name
  // is spoken because the focus is not on the cell.
  view.focus = {On::kUndo};
  Play(room, "u");
  EXPECT_EQ(view.Take(), (Log{"show 11 selection controls", "say " + room.names[1][1] + ", empty"}));
  Play(room, "u");
  EXPECT_EQ(view.Take(), (Log{"show 00 11 selection controls", "focus 00"}))
      << "Undo disabled under the focus: the cell takes it";
  EXPECT_FALSE(room.Enabled(Control::kUndo));
  // Both steps are waiting, so redoing one leaves Redo enabled with the focus on it, and the cell
  // is named in the same way as on Undo.
  view.focus = {On::kRedo};
  Play(room, "r");
  EXPECT_EQ(view.Take().back(), "say " + room.names[0][0] + ", 3");
  Play(room, "n c03 1 2 c33");
  view.focus = {On::kCell, 3, 3};
  view.Take();
  Play(room, "u");
  EXPECT_EQ(view.Take().back(), "focus 03");
  // The redone step added only the 2, but what is spoken is all the cell now holds.
  Play(room, "r");
  EXPECT_EQ(view.Take().back(), "say notes 1 2");
}

TEST_F(PlayRoomTest, UndoOfClearAllSelectsNothingAndSaysAllCellsBack) {
  Play(room, "c00 3 c11 4 c22 X");
  view.Take();
  Play(room, "u");
  EXPECT_EQ(room.iSelRow, -1);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_FALSE(room.highlighted[r][c]);
  EXPECT_EQ(view.Take().back(), std::string("say ") + kAllCellsBackText);
  EXPECT_EQ(FirstRow(room), "3 . . . . / .");
  Play(room, "r");
  EXPECT_EQ(view.Take().back(), std::string("say ") + kClearedAllText);
  // Redo disabled under the focus, and no cell selected: Done takes it,
  // never Undo, which a second press would press.
  room.mPuzzleNewClick();
  // Leaves exactly one step to redo, so the "r" below uses it up and disables the button under the
  // focus.
  Play(room, "c00 3 X u");
  view.focus = {PlayView::Focus::On::kRedo};
  view.Take();
  Play(room, "r");
  EXPECT_FALSE(room.Enabled(Control::kRedo));
  EXPECT_EQ(view.Take(), (Log{"show 00 selection controls", "focus Done", std::string("say ") + kClearedAllText}));
}

// A step typed with the focus on Redo disables it: the focus goes to the
// step's cell, or to Done after Clear all, never to Undo.
TEST_F(PlayRoomTest, ANewStepUnderTheFocusOnRedoHandsTheFocusOn) {
  using On = PlayView::Focus::On;
  // The undo has selected (1, 1), so "2" lands there. The 3 in the corner is still on the board,
  // which makes "X" a real step; on an empty board it would not drop the redo.
  for (const auto& [words, wanted] : {std::pair{"2", "focus 11"}, std::pair{"X", "focus Done"}}) {
    SCOPED_TRACE(words);
    room.mPuzzleNewClick();
    Play(room, "c00 3 c11 4 u");
    view.focus = {On::kRedo};
    view.Take();
    Play(room, words);
    EXPECT_FALSE(room.Enabled(Control::kRedo));
    const Log log = view.Take();
    // Searches the whole log, so the place of the focus request among the other entries is left
    // open. The log is printed if the request is absent.
    EXPECT_NE(std::find(log.begin(), log.end(), wanted), log.end()) << ::testing::PrintToString(log);
  }
}

TEST_F(PlayRoomTest, NothingIsUndoneAfterDoneShowOrNew) {
  Play(room, "c00 3");
  room.btDoneClick();
  EXPECT_FALSE(room.Enabled(Control::kUndo));
  room.CloseBox();
  Play(room, "u");
  EXPECT_EQ(room.Text(0, 0), "3");
  room.btShowClick();
  EXPECT_FALSE(room.Enabled(Control::kUndo) || room.Enabled(Control::kRedo));
  room.mPuzzleNewClick();
  // Ends with a step waiting to be redone, so that New has a redo to drop as well as an undo.
  Play(room, "c00 3 u");
  room.mPuzzleNewClick();
  EXPECT_FALSE(room.Enabled(Control::kUndo) || room.Enabled(Control::kRedo)) << "New empties the history";
  // With nothing to undo or redo the keys are still the board's, and the front end must not act on
  // them.
  EXPECT_TRUE(room.RunBoardCommand({keys::Command::kUndo}));
  EXPECT_TRUE(room.RunBoardCommand({keys::Command::kRedo}));
}

// A maker that has always made the puzzle asked for, and notes what it was
// asked.
class ReadyAhead final : public AheadMaker {
 public:
  // Makes the puzzle at once, on the calling thread. The argument "after = source" copies the
  // source first and then passes the copy to be advanced, so afterwards "from" holds the state
  // before the puzzle and "after" the state behind it, while the room's own source is untouched.
  void Prepare(int size, bool oneSolution, const RandomSource& source) override {
    asked.push_back(size);
    askedOne.push_back(oneSolution);
    from = source;
    one = oneSolution;
    MakeNewPuzzle(size, oneSolution, made, after = source);
  }
  // Hands the puzzle over only if the size, the option and the state of the source all match what
  // it was made from. A refusal changes neither argument. On success the source jumps to the state
  // behind the puzzle, as if the room had drawn it itself.
  bool Take(int size, bool oneSolution, RandomSource& source, MadePuzzle& puzzle) override {
    if (size != made.size || oneSolution != one || !(source == from)) return false;
    puzzle = made;
    source = after;
    ++taken;
    return true;
  }
  std::vector<int> asked;
  std::vector<bool> askedOne;
  bool one = false;
  RandomSource from, after;
  MadePuzzle made;
  int taken = 0;
};

TEST(PlayRoom, NewTakesThePuzzleMadeAheadAndAsksForTheNextOne) {
  RecordingView view, twinView;
  ReadyAhead ahead;
  // The twin has no maker and builds each puzzle when asked. Equal boards, names and sources then
  // show that making ahead does not alter the sequence.
  PlayRoom room(view, &ahead), twin(twinView);
  room.FormCreate(99);
  twin.FormCreate(99);
  EXPECT_EQ(ahead.asked, (std::vector<int>{5})) << "the next New's puzzle, asked after the first";
  room.SetNextSize(6);
  twin.SetNextSize(6);
  room.mPuzzleNewClick();
  twin.mPuzzleNewClick();
  EXPECT_EQ(ahead.asked, (std::vector<int>{5, 6, 6}));
  // The 5 by 5 puzzle prepared first is never taken, since the size changed before New. The second
  // request, made when 6 was chosen, is the one that served.
  EXPECT_EQ(ahead.taken, 1);
  EXPECT_EQ(room.aSolution, twin.aSolution);
  EXPECT_EQ(room.names, twin.names);
  EXPECT_TRUE(room.random == twin.random) << "the source goes on from the puzzle taken";
  room.mOptionsOneSolutionClick();
  // The puzzle prepared before the option was set would be refused by Take, so the change of
  // option has to ask again.
  EXPECT_EQ(ahead.askedOne.back(), true) << "asked again for the option's puzzle";
  twin.mOptionsOneSolutionClick();
  room.mPuzzleNewClick();
  twin.mPuzzleNewClick();
  EXPECT_EQ(ahead.taken, 2);
  EXPECT_EQ(room.aSolution, twin.aSolution);
}

// With the option, New shows the plain sequence's puzzles that have one
// solution, in order, the others passed over; without it, every one.
TEST(PlayRoom, OneSolutionOnlyShowsThePlainSequencesOneSolutionPuzzles) {
  RecordingView view, plainView;
  PlayRoom room(view), plain(plainView);
  room.FormCreate(31);
  plain.FormCreate(31);
  room.mOptionsOneSolutionClick();
  EXPECT_TRUE(room.bOneSolution);
  EXPECT_EQ(view.Take().back(), "show marks");
  int passedOver = 0;
  for (int k = 0; k < 6; ++k) {
    room.mPuzzleNewClick();
    // Counting as far as 2 is enough to tell one solution from several.
    EXPECT_EQ(CountSolutions(5, room.aAreas, room.aResults, 2), 1u);
    // Steps the plain room forward until it shows the same areas and clues. If it makes one puzzle
    // with several solutions and then one with a single solution, the first is counted as passed
    // over and the second must be the room's.
    for (;;) {
      plain.mPuzzleNewClick();
      if (plain.aResults == room.aResults && plain.aAreas == room.aAreas) break;
      EXPECT_GT(CountSolutions(5, plain.aAreas, plain.aResults, 2), 1u) << "only a puzzle of several is passed over";
      ++passedOver;
    }
    EXPECT_EQ(room.aSolution, plain.aSolution);
    // Equal sources mean that the room drew exactly the numbers of the puzzles it passed over and
    // of the one it shows, so the next round starts level.
    EXPECT_TRUE(room.random == plain.random);
  }
  // Without a puzzle passed over, the rounds above would also pass if the option did nothing.
  EXPECT_GT(passedOver, 0) << "some of these puzzles have more than one solution";
  // Both sources are level here, so with the option off one New in each room must give the same
  // puzzle, whether or not it has one solution.
  room.mOptionsOneSolutionClick();
  room.mPuzzleNewClick();
  plain.mPuzzleNewClick();
  EXPECT_EQ(room.aResults, plain.aResults) << "unchecked, New after New as before";
}

}  // namespace
}  // namespace numcage
