#include "play/play_room.h"

#include <utility>

#include "front/board_names.h"
#include "front/cell_click.h"
#include "front/texts.h"
#include "game/check.h"
#include "game/generator.h"

namespace numcage {

bool PlayChanges::Any() const {
  if (board || selection || borders || controls || marks) return true;
  for (const auto& row : cells)
    for (const bool cell : row)
      if (cell) return true;
  return false;
}

class PlayRoom::Batch {
 public:
  explicit Batch(PlayRoom& room) : room_(room) { ++room_.depth_; }
  ~Batch() {
    if (--room_.depth_ == 0) room_.Flush();
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  PlayRoom& room_;
};

PlayRoom::PlayRoom(PlayView& view, AheadMaker* ahead) : view_(view), ahead_(ahead) {}

void PlayRoom::Flush() {
  if (!pending_.Any()) return;
  const PlayChanges changes = std::exchange(pending_, {});
  view_.Show(changes);
}

void PlayRoom::FormCreate(std::uint32_t seed, bool areaBorders) {
  Batch batch(*this);
  random.Seed(seed);
  iNextSize = 5;
  iSelRow = -1;
  iSelCol = -1;
  bAreaBorders = areaBorders;
  pending_.marks = true;
  NewPuzzle(false);
}

void PlayRoom::mPuzzleNewClick() {
  if (boxOpen_) return;
  Batch batch(*this);
  NewPuzzle(true);
}

void PlayRoom::NewPuzzle(bool announce) {
  iSize = iNextSize;
  const int n = iSize;
  // The puzzle made ahead, when it is this one; else made now: the same
  // puzzle, and the same state of the source after it, either way.
  MadePuzzle made;
  if (!ahead_ || !ahead_->Take(n, bOneSolution, random, made)) MakeNewPuzzle(n, bOneSolution, made, random);
  // Only the board's block is the new puzzle's: the cells beyond it keep
  // what they held, unseen.
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      aSolution[r][c] = made.solution[r][c];
      aAreas[r][c] = made.areas[r][c];
      aColours[r][c] = AreaColours[static_cast<std::size_t>(aAreas[r][c])];
    }
  aResults = std::move(made.results);
  // Each area's clue stands in its first cell in row-major order, and the
  // cells' names number the areas in that order.
  clues = BoardClues(n, aAreas, aResults);
  names = CellNames(n, aAreas, aResults, made.counts);
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      highlighted[r][c] = false;
      numbers[r][c] = 0;
      notes[r][c] = 0;
    }
  // Every puzzle starts in numbers mode, without a word of it, and with
  // nothing to undo.
  bNotes = false;
  undo_.clear();
  redo_.clear();
  // A cell of the last puzzle must not stay the target of the number buttons.
  ClearSelection();
  phase_ = Phase::kInPlay;
  pending_.board = pending_.controls = true;
  AskAhead();
  if (announce) {
    Flush();
    view_.Say(NewPuzzleText(n));
  }
}

void PlayRoom::AskAhead() {
  if (ahead_) ahead_->Prepare(iNextSize, bOneSolution, random);
}

void PlayRoom::ClearSelection() {
  iSelRow = -1;
  iSelCol = -1;
  pending_.selection = true;
}

void PlayRoom::laGridClick(int row, int col) {
  if (boxOpen_) return;
  // A cell off the board is hidden and takes no clicks, but an assistive
  // tool can still press it.
  if (row < 0 || row >= iSize || col < 0 || col >= iSize) return;
  Batch batch(*this);
  SelectField(row, col);
  // The focus follows the selection: a screen reader then reads the cell.
  if (iSelRow == row && iSelCol == col) {
    Flush();
    view_.FocusCell(row, col);
  }
}

void PlayRoom::SelectField(int row, int col) {
  if (phase_ != Phase::kInPlay) return;
  ClickCell(
      row, col, iSelRow, iSelCol, [this](int r, int c) { return highlighted[r][c]; },
      [this](int r, int c, bool on) {
        highlighted[r][c] = on;
        CellChanged(r, c);
      });
  pending_.selection = true;
}

bool PlayRoom::WriteNumber(int number) {
  if (phase_ != Phase::kInPlay || iSelRow == -1 || iSelCol == -1) return false;
  const int row = iSelRow, col = iSelCol;
  const Board before = Snapshot();
  numbers[row][col] = number;
  notes[row][col] = 0;
  highlighted[row][col] = false;
  CellChanged(row, col);
  // A number placed is no candidate of its row and column any more; an
  // area may hold it twice, so the area's notes stay.
  const unsigned placed = number ? 1u << number : 0u;
  for (int k = 0; k < iSize; ++k)
    for (const auto& [r, c] : {std::pair{row, k}, std::pair{k, col}})
      if (notes[r][c] & placed) {
        notes[r][c] &= ~placed;
        CellChanged(r, c);
      }
  Record(before, row, col);
  return true;
}

void PlayRoom::ToggleNote(int digit) {
  if (phase_ != Phase::kInPlay || iSelRow == -1 || iSelCol == -1 || numbers[iSelRow][iSelCol]) return;
  // The cell keeps its look: a highlighted cell stays highlighted.
  const Board before = Snapshot();
  notes[iSelRow][iSelCol] ^= 1u << digit;
  CellChanged(iSelRow, iSelCol);
  Record(before, iSelRow, iSelCol);
  Flush();
  view_.Say(NotesText(notes[iSelRow][iSelCol]));
}

void PlayRoom::btNumberClick(int digit) {
  if (boxOpen_ || digit < 1 || digit > kMaxSize) return;
  Batch batch(*this);
  if (bNotes) return ToggleNote(digit);
  // Every number button writes its number, whatever the board's size.
  if (WriteNumber(digit)) {
    Flush();
    view_.Say(ValueText(iSelRow, iSelCol));
  }
}

void PlayRoom::btClearClick() {
  if (boxOpen_) return;
  Batch batch(*this);
  if (WriteNumber(0)) {
    Flush();
    view_.Say(ValueText(iSelRow, iSelCol));
  }
}

void PlayRoom::btClearAllClick() {
  if (boxOpen_ || phase_ != Phase::kInPlay) return;
  Batch batch(*this);
  const Board before = Snapshot();
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      numbers[r][c] = 0;
      notes[r][c] = 0;
      highlighted[r][c] = false;
      CellChanged(r, c);
    }
  ClearSelection();
  Record(before, -1, -1);
  Flush();
  view_.Say(kClearedAllText);
}

void PlayRoom::btDoneClick() {
  if (boxOpen_ || phase_ != Phase::kInPlay) return;
  Batch batch(*this);
  // The highlighted cell keeps its look until Show or New.
  ClearSelection();
  IntTable entered{};
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) entered[r][c] = numbers[r][c] ? numbers[r][c] : -1;
  const bool solved = IsSolved(iSize, entered, aAreas, aResults);
  // Frozen before the box opens: no route checks this puzzle twice.
  phase_ = Phase::kJudged;
  pending_.controls = true;
  Inform(kGameTitle, solved ? kSolvedText : kNotSolvedText, [this, solved] {
    if (solved) return;
    phase_ = Phase::kShowable;
    pending_.controls = true;
    // Show is no Tab stop, so the keyboard would never reach it otherwise:
    // it has the keys once the box has closed.
    Flush();
    view_.FocusControl(Control::kShow);
  });
}

void PlayRoom::btShowClick() {
  if (boxOpen_ || phase_ != Phase::kShowable) return;
  Batch batch(*this);
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      numbers[r][c] = aSolution[r][c];
      highlighted[r][c] = false;
      CellChanged(r, c);
    }
  phase_ = Phase::kJudged;
  pending_.controls = true;
  Flush();
  view_.Say(kSolutionShownText);
}

void PlayRoom::btNotesClick() { SetNotesMode(!bNotes); }

void PlayRoom::SetNotesMode(bool on) {
  if (boxOpen_ || on == bNotes) return;
  Batch batch(*this);
  bNotes = on;
  pending_.controls = true;
  Flush();
  view_.Say(on ? kNotesOnText : kNotesOffText);
}

void PlayRoom::Record(const Board& before, int row, int col) {
  Board after = Snapshot();
  if (after == before) return;
  // Undo becomes enabled with the first step, Redo disabled with a new one.
  const bool redoGoes = !redo_.empty();
  if (undo_.empty() || redoGoes) pending_.controls = true;
  undo_.push_back({before, std::move(after), row, col});
  redo_.clear();
  // A Redo disabled under the focus (a key typed there) hands it to the
  // step's cell, or to Done where the step has none.
  if (redoGoes && view_.FocusNow().on == PlayView::Focus::On::kRedo) {
    Flush();
    if (row == -1) return view_.FocusControl(Control::kDone);
    view_.FocusCell(row, col);
  }
}

void PlayRoom::Restore(const Board& board) {
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c)
      if (numbers[r][c] != board.numbers[r][c] || notes[r][c] != board.notes[r][c]) {
        numbers[r][c] = board.numbers[r][c];
        notes[r][c] = board.notes[r][c];
        CellChanged(r, c);
      }
}

void PlayRoom::btUndoClick() { Replay(undo_, redo_, Control::kUndo); }

void PlayRoom::btRedoClick() { Replay(redo_, undo_, Control::kRedo); }

void PlayRoom::Replay(std::vector<Step>& from, std::vector<Step>& to, Control control) {
  if (boxOpen_ || !Enabled(control)) return;
  Batch batch(*this);
  const PlayView::Focus focus = view_.FocusNow();
  to.push_back(std::move(from.back()));
  from.pop_back();
  const bool undo = control == Control::kUndo;
  Restore(undo ? to.back().before : to.back().after);
  Arrive(to.back(), focus, undo ? kAllCellsBackText : kClearedAllText);
}

void PlayRoom::Arrive(const Step& step, const PlayView::Focus& focus, const char* clearAllText) {
  using On = PlayView::Focus::On;
  pending_.controls = true;
  if (iSelRow != -1 && iSelCol != -1 && highlighted[iSelRow][iSelCol]) {
    highlighted[iSelRow][iSelCol] = false;
    CellChanged(iSelRow, iSelCol);
  }
  // A control that has just become disabled keeps no focus: the step's cell
  // takes it, and is heard as on arrival; where there is none, Done, and
  // never the other of the two, which a second press would press.
  const bool focusLeaves = (focus.on == On::kUndo && !Enabled(Control::kUndo)) ||
                           (focus.on == On::kRedo && !Enabled(Control::kRedo));
  if (step.row == -1) {
    ClearSelection();
    Flush();
    if (focusLeaves) view_.FocusControl(Control::kDone);
    return view_.Say(clearAllText);
  }
  const int row = step.row, col = step.col;
  highlighted[row][col] = true;
  CellChanged(row, col);
  iSelRow = row;
  iSelCol = col;
  pending_.selection = true;
  Flush();
  if (focus.on == On::kCell && focus.row == row && focus.col == col) return view_.Say(HoldsText(row, col));
  if (focus.on == On::kCell || focusLeaves) return view_.FocusCell(row, col);
  view_.Say(names[row][col] + ", " + HoldsText(row, col));
}

void PlayRoom::SetNextSize(int size) {
  if (boxOpen_ || !IsValidSize(size)) return;
  Batch batch(*this);
  iNextSize = size;
  pending_.marks = true;
  AskAhead();
}

void PlayRoom::mOptionsBordersClick() {
  if (boxOpen_) return;
  Batch batch(*this);
  bAreaBorders = !bAreaBorders;
  pending_.marks = pending_.borders = true;
}

void PlayRoom::mOptionsOneSolutionClick() {
  if (boxOpen_) return;
  Batch batch(*this);
  bOneSolution = !bOneSolution;
  pending_.marks = true;
  AskAhead();
}

void PlayRoom::mHelpCopyrightClick() {
  if (boxOpen_) return;
  Inform(kGameTitle, CopyrightText());
}

void PlayRoom::mHelpWebsiteClick() {
  if (boxOpen_) return;
  view_.OpenAddress(WebsiteAddress());
}

void PlayRoom::mHelpAboutClick() {
  if (boxOpen_) return;
  Inform(AboutTitle(), AboutText());
}

bool PlayRoom::RunBoardCommand(const keys::BoardCommand& command) {
  switch (command.command) {
    case keys::Command::kNumber:
      btNumberClick(command.digit);
      return true;
    case keys::Command::kClear:
      btClearClick();
      return true;
    case keys::Command::kNotes:
      btNotesClick();
      return true;
    case keys::Command::kUndo:
      btUndoClick();
      return true;
    case keys::Command::kRedo:
      btRedoClick();
      return true;
    case keys::Command::kMove: {
      int row, col;
      if (!boxOpen_ && keys::MoveTarget(iSize, iSelRow, iSelCol, command.rowStep, command.colStep, row, col))
        laGridClick(row, col);
      return true;
    }
    case keys::Command::kOpenMenu:
    case keys::Command::kFocusFirstButton:
    case keys::Command::kFocusLastButton:
    case keys::Command::kNone:
      return false;
  }
  return false;
}

void PlayRoom::Inform(const std::string& title, const std::string& text, std::function<void()> afterwards) {
  Flush();
  boxOpen_ = true;
  afterBox_ = std::move(afterwards);
  view_.OpenBox(title, text);
}

void PlayRoom::CloseBox() {
  if (!boxOpen_) return;
  Batch batch(*this);
  boxOpen_ = false;
  std::function<void()> afterwards = std::exchange(afterBox_, {});
  if (afterwards) afterwards();
}

bool PlayRoom::Enabled(Control control) const {
  switch (control) {
    case Control::kDone:
    case Control::kClearAll:
      return phase_ == Phase::kInPlay;
    case Control::kShow:
      return phase_ == Phase::kShowable;
    case Control::kNotes:
      return true;
    case Control::kUndo:
      return phase_ == Phase::kInPlay && !undo_.empty();
    case Control::kRedo:
      return phase_ == Phase::kInPlay && !redo_.empty();
  }
  return false;
}

std::string PlayRoom::Text(int r, int c) const { return numbers[r][c] ? std::to_string(numbers[r][c]) : std::string(); }

std::string PlayRoom::ValueText(int r, int c) const { return CellValueText(Text(r, c)); }

std::string PlayRoom::HoldsText(int r, int c) const {
  return numbers[r][c] || !notes[r][c] ? ValueText(r, c) : NotesText(notes[r][c]);
}

std::string PlayRoom::NotesSuffix(int r, int c) const {
  return numbers[r][c] || !notes[r][c] ? std::string() : ", " + NotesText(notes[r][c]);
}

std::string PlayRoom::NameAndValue(int r, int c) const {
  return names[r][c] + ", " + ValueText(r, c) + NotesSuffix(r, c);
}

}  // namespace numcage
