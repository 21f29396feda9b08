#include "web/page_game.h"

#include <charconv>
#include <utility>

#include "front/area_edges.h"
#include "front/board_keys.h"
#include "front/board_names.h"
#include "front/cell_click.h"
#include "front/layout.h"
#include "front/texts.h"
#include "game/check.h"
#include "game/generator.h"
#include "web/json.h"
#include "web/page_style.h"

namespace numcage::web {

using json::Array;
using json::Bool;
using json::Member;
using json::Object;
using json::Str;

PageGame::PageGame(std::uint32_t seed) {
  random_.Seed(seed);
  iNextSize = 5;
  iSelRow = -1;
  iSelCol = -1;
  mPuzzleNewClick();
  // The first puzzle comes with the page, which a screen reader reads.
  said_.clear();
}

void PageGame::Command(const std::string& id) {
  // Nothing behind a box is reachable, whatever sent the event.
  if (boxOpen_) return;
  if (id == "mPuzzleNew") return mPuzzleNewClick();
  if (id == "btDone") return btDoneClick();
  if (id == "btShow") return btShowClick();
  if (id == "btClear") return btClearClick();
  if (id == "btClearAll") return btClearAllClick();
  if (id == "mOptionsBorders") return mOptionsBordersClick();
  if (id == "mHelpCopyright") return mHelpCopyrightClick();
  if (id == "mHelpWebsite") return mHelpWebsiteClick();
  if (id == "mHelpAbout") return mHelpAboutClick();
  for (int k = 1; k <= 6; ++k)
    if (id == "bt" + std::to_string(k)) return btNumberClick(k);
  for (int n = kMinSize; n <= kMaxSize; ++n)
    if (id == "mOptionsSize" + std::to_string(n)) return SetNextSize(n);
}

void PageGame::ClickCellAt(int row, int col, int y, int height) {
  if (boxOpen_) return;
  // At the desktop's size the number text leaves a strip above and below.
  if (height == layout::kCellSize && (y < layout::kCellStrip || y >= layout::kCellSize - layout::kCellStrip)) return;
  laGridClick(row, col);
}

namespace {

keys::Key KeyOf(const std::string& key, int& digit) {
  digit = 0;
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
    digit = key[0] - '0';
    return keys::Key::kDigit;
  }
  if (key == "Delete") return keys::Key::kDelete;
  if (key == "Backspace") return keys::Key::kBackspace;
  if (key == "ArrowLeft") return keys::Key::kLeft;
  if (key == "ArrowRight") return keys::Key::kRight;
  if (key == "ArrowUp") return keys::Key::kUp;
  if (key == "ArrowDown") return keys::Key::kDown;
  if (key == "F10") return keys::Key::kF10;
  return keys::Key::kOther;
}

}  // namespace

std::string PageGame::KeyDown(const std::string& key, bool shift, bool control, bool alt, bool meta, bool onCell) {
  if (boxOpen_) return "";
  int digit = 0;
  const keys::Key named = KeyOf(key, digit);
  const keys::BoardCommand board = keys::MapBoardKey(named, digit, {shift, control, alt, meta}, onCell);
  switch (board.command) {
    case keys::Command::kNumber:
      btNumberClick(board.digit);
      return "taken";
    case keys::Command::kClear:
      btClearClick();
      return "taken";
    case keys::Command::kMove: {
      int row, col;
      if (keys::MoveTarget(iSize, iSelRow, iSelCol, board.rowStep, board.colStep, row, col)) laGridClick(row, col);
      return "taken";
    }
    case keys::Command::kOpenMenu:
      return "menu";
    // Tab is the page's own: its order is the controls' order.
    case keys::Command::kFocusFirstButton:
    case keys::Command::kFocusLastButton:
    case keys::Command::kNone:
      return "";
  }
  return "";
}

void PageGame::CloseBox() {
  if (!boxOpen_) return;
  boxOpen_ = false;
  std::function<void()> afterwards = std::exchange(afterBox_, {});
  if (afterwards) afterwards();
}

void PageGame::mPuzzleNewClick() {
  iSize = iNextSize;
  const int n = iSize;
  // The puzzle made ahead, when it is this one; else made now: the same
  // puzzle, and the same state of the source after it, either way.
  MadePuzzle made;
  if (HasAhead()) {
    made = std::move(ahead_->puzzle);
    random_ = ahead_->after;
  } else {
    made.size = n;
    MakePuzzle(n, made.solution, made.areas, made.results, random_, kProgramStages, &made.counts);
  }
  ahead_.reset();
  aSolution = made.solution;
  aAreas = made.areas;
  aResults = std::move(made.results);
  const Table<std::string> boardClues = BoardClues(n, aAreas, aResults);
  names = CellNames(n, aAreas, aResults, made.counts);
  for (int r = 0; r < kMaxSize; ++r)
    for (int c = 0; c < kMaxSize; ++c) {
      clues[r][c] = boardClues[r][c];
      highlighted[r][c] = false;
      numbers[r][c].clear();
    }
  iSelRow = -1;
  iSelCol = -1;
  Say(NewPuzzleText(n));
  doneEnabled = true;
  clearAllEnabled = true;
  showEnabled = false;
  AskAhead();
}

void PageGame::AskAhead() {
  std::string job = web::AheadJob(iNextSize, random_);
  if (job == aheadJob_) return;
  aheadJob_ = std::move(job);
  ++aheadSerial_;
  if (!HasAhead()) ahead_.reset();
}

void PageGame::OfferAhead(const std::string& answer) {
  std::optional<AheadPuzzle> offered = ReadAhead(answer);
  if (offered && offered->puzzle.size == iNextSize && offered->from == random_) ahead_ = std::move(offered);
}

bool PageGame::HasAhead() const { return ahead_ && ahead_->puzzle.size == iNextSize && ahead_->from == random_; }

void PageGame::laGridClick(int row, int col) {
  if (!doneEnabled || row < 0 || row >= iSize || col < 0 || col >= iSize) return;
  ClickCell(
      row, col, iSelRow, iSelCol, [this](int r, int c) { return highlighted[r][c]; },
      [this](int r, int c, bool on) { highlighted[r][c] = on; });
  // The focus follows the selection: a screen reader then reads the cell.
  if (iSelRow == row && iSelCol == col) RequestFocus("cell");
}

void PageGame::WriteAndSay(const std::string& text) {
  if (!doneEnabled || iSelRow == -1 || iSelCol == -1) return;
  numbers[iSelRow][iSelCol] = text;
  highlighted[iSelRow][iSelCol] = false;
  Say(CellValueText(text));
}

void PageGame::btNumberClick(int digit) { WriteAndSay(std::to_string(digit)); }

void PageGame::btClearClick() { WriteAndSay(""); }

void PageGame::btClearAllClick() {
  if (!clearAllEnabled) return;
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      numbers[r][c].clear();
      highlighted[r][c] = false;
    }
  iSelRow = -1;
  iSelCol = -1;
  Say(kClearedAllText);
}

void PageGame::btDoneClick() {
  if (!doneEnabled) return;
  // The highlighted cell keeps its look until Show or New.
  iSelRow = -1;
  iSelCol = -1;
  IntTable entered{};
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) entered[r][c] = EntryFromText(numbers[r][c]);
  const bool solved = IsSolved(iSize, entered, aAreas, aResults);
  // Frozen before the box opens: no route checks this puzzle twice.
  doneEnabled = false;
  clearAllEnabled = false;
  Inform(kGameTitle, solved ? kSolvedText : kNotSolvedText, [this, solved] {
    if (solved) return;
    showEnabled = true;
    // Show is no Tab stop: it has the keys once the box has closed.
    RequestFocus("btShow");
  });
}

void PageGame::btShowClick() {
  if (!showEnabled) return;
  for (int r = 0; r < iSize; ++r)
    for (int c = 0; c < iSize; ++c) {
      numbers[r][c] = std::to_string(aSolution[r][c]);
      highlighted[r][c] = false;
    }
  showEnabled = false;
  Say(kSolutionShownText);
}

void PageGame::SetNextSize(int size) {
  if (!IsValidSize(size)) return;
  iNextSize = size;
  AskAhead();
}

void PageGame::mOptionsBordersClick() { bAreaBorders = !bAreaBorders; }

void PageGame::mHelpCopyrightClick() { Inform(kGameTitle, CopyrightText()); }

void PageGame::mHelpWebsiteClick() {
  address_ = WebsiteAddress();
  ++addressSerial_;
}

void PageGame::mHelpAboutClick() { Inform(AboutTitle(), AboutText()); }

void PageGame::Say(const std::string& message) {
  said_ = message;
  ++saidSerial_;
}

void PageGame::Inform(const std::string& title, const std::string& text, std::function<void()> afterwards) {
  boxOpen_ = true;
  boxTitle_ = title;
  boxText_ = text;
  afterBox_ = std::move(afterwards);
}

void PageGame::RequestFocus(const std::string& target) {
  focus_ = target;
  ++focusSerial_;
}

namespace {

std::string Hex(TColor colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", Red(colour), Green(colour), Blue(colour));
  return text;
}

}  // namespace

std::string PageGame::State() const {
  std::string cells = "[";
  for (int r = 0; r < iSize; ++r) {
    cells.append(r ? ",[" : "[");
    for (int c = 0; c < iSize; ++c) {
      const bool black = highlighted[r][c];
      const TColor fill = black ? clBlack : AreaColours[static_cast<std::size_t>(aAreas[r][c])];
      const CellBorder border = CellBorders(bAreaBorders ? AreaEdges(iSize, aAreas, r, c) : 0, black);
      cells.append(c ? "," : "")
          .append(Object({Member("text", Str(numbers[r][c])), Member("clue", Str(clues[r][c])),
                          Member("label", Str(names[r][c] + ", " + CellValueText(numbers[r][c]))),
                          Member("fill", Str(Hex(fill))), Member("ink", Str(Hex(black ? clWhite : clBlack))),
                          Member("selected", Bool(r == iSelRow && c == iSelCol)), Member("highlighted", Bool(black)),
                          Member("borderWidth", Str(border.width)), Member("borderColour", Str(border.colour))}));
    }
    cells.append("]");
  }
  cells.append("]");
  const std::string box =
      boxOpen_ ? Object({Member("title", Str(boxTitle_)), Member("text", Str(boxText_))}) : std::string("null");
  return Object({Member("size", std::to_string(iSize)), Member("cells", cells),
                 Member("selRow", std::to_string(iSelRow)), Member("selCol", std::to_string(iSelCol)),
                 Member("btDone", Bool(doneEnabled)), Member("btClearAll", Bool(clearAllEnabled)),
                 Member("btShow", Bool(showEnabled)), Member("nextSize", std::to_string(iNextSize)),
                 Member("borders", Bool(bAreaBorders)), Member("clueInset", std::to_string(layout::ClueInset(bAreaBorders))),
                 Member("said", Str(said_)), Member("saidSerial", std::to_string(saidSerial_)), Member("box", box),
                 Member("focus", Str(focus_)), Member("focusSerial", std::to_string(focusSerial_)),
                 Member("address", Str(address_)), Member("addressSerial", std::to_string(addressSerial_)),
                 Member("aheadSerial", std::to_string(aheadSerial_))});
}

std::uint32_t SeedFromFragment(const std::string& fragment, std::uint32_t clock) {
  const std::string prefix = "#seed=";
  if (fragment.compare(0, prefix.size(), prefix) != 0) return clock;
  const char* first = fragment.data() + prefix.size();
  const char* last = fragment.data() + fragment.size();
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // Decimal digits alone, and no more than the source's seed holds.
  if (first == last || error != std::errc{} || end != last || *first == '+' || value > UINT32_MAX) return clock;
  return static_cast<std::uint32_t>(value);
}

std::string PageLayout() {
  auto strings = [](const std::vector<std::string>& all) {
    std::vector<std::string> quoted;
    for (const std::string& one : all) quoted.push_back(Str(one));
    return Array(quoted);
  };
  auto item = [](const std::string& id, const std::string& caption, const std::string& kind) {
    return Object({Member("id", Str(id)), Member("caption", Str(caption)), Member("kind", Str(kind))});
  };
  auto menu = [](const std::string& id, const std::string& caption, const std::vector<std::string>& items) {
    return Object({Member("id", Str(id)), Member("caption", Str(caption)), Member("items", Array(items))});
  };
  std::vector<std::string> sizes;
  for (int n = kMinSize; n <= kMaxSize; ++n)
    sizes.push_back(item("mOptionsSize" + std::to_string(n), captions::SizeItem(n), "radio"));
  const std::string menus = Array({
      menu("mPuzzle", captions::kPuzzleMenu, {item("mPuzzleNew", captions::kNew, "item")}),
      menu("mOptions", captions::kOptionsMenu,
           {menu("mOptionsSize", captions::kPuzzleSize, sizes),
            item("mOptionsBorders", captions::kAreaBorders, "check")}),
      menu("mHelp", captions::kHelpMenu,
           {item("mHelpCopyright", captions::kCopyright, "item"), item("mHelpWebsite", captions::kWebsite, "item"),
            item("MenuItem1", "", "separator"), item("mHelpAbout", captions::kAbout, "item")}),
  });
  // In their Tab order, and Show, which is no Tab stop.
  std::vector<std::string> buttons = {item("btDone", captions::kDone, "button")};
  for (int k = 1; k <= 6; ++k) buttons.push_back(item("bt" + std::to_string(k), std::to_string(k), "button"));
  for (const auto& [id, caption] : {std::pair{"btClear", captions::kClear}, std::pair{"btClearAll", captions::kClearAll},
                                    std::pair{"btShow", captions::kShow}})
    buttons.push_back(item(id, caption, "button"));
  std::vector<std::string> rows;
  for (int r = 1; r <= kMaxSize; ++r) rows.push_back(RowName(r));
  return Object({Member("title", Str(kGameTitle)), Member("heading", Str(captions::kHeading)),
                 Member("rules", strings(RulesLines())), Member("help", strings(HelpLines())),
                 Member("boardName", Str(kBoardName)), Member("rows", strings(rows)), Member("buttons", Array(buttons)),
                 Member("menus", menus), Member("ok", Str(captions::kOk)), Member("maxSize", std::to_string(kMaxSize)),
                 Member("clueFont", std::to_string(layout::kSmallFontPixels)),
                 Member("style", Str(StyleSheet()))});
}

}  // namespace numcage::web
