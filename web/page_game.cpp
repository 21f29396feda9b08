/*
 * Runs the game for the page: the player's events come in as plain values, go to `room`, and the
 * result is read back as one JSON text from State(). Requests to the page, such as a box, a focus
 * or an address, are only stored when made and reach it with the next State(). PageAhead holds a
 * queue of puzzles made in advance, each starting from the random state the one before it left, so
 * they must be taken in order. PageLayout writes the parts that do not depend on the game being
 * played, and the ids it gives are the ones Command understands.
 */
#include "web/page_game.h"

#include <charconv>
#include <utility>

#include "front/area_edges.h"
#include "front/board_keys.h"
#include "front/layout.h"
#include "front/texts.h"
#include "web/json.h"
#include "web/page_style.h"

namespace numcage::web {

using json::Array;
using json::Bool;
using json::Member;
using json::Object;
using json::Str;

void PageAhead::Prepare(int size, bool oneSolution, const RandomSource& source) {
  // After a New that took a held puzzle, the rest still follow it.
  if (size == size_ && oneSolution == oneSolution_ && source == from_) return;
  // Held puzzles fit one size, option and starting state only, so a change in any of them drops
  // them all.
  size_ = size;
  oneSolution_ = oneSolution;
  from_ = source;
  made_.clear();
}

// Hands over the first held puzzle if the request matches it exactly. On false, `source` and
// `puzzle` are untouched.
bool PageAhead::Take(int size, bool oneSolution, RandomSource& source, MadePuzzle& puzzle) {
  if (made_.empty() || size != size_ || oneSolution != oneSolution_ || !(source == from_)) return false;
  puzzle = std::move(made_.front().puzzle);
  // The caller's source and from_ both move to the state after this puzzle, as if it had been made
  // just now. With A (s0 to s1) and B (s1 to s2) held, taking A leaves s1, where B starts. This
  // must come before the pop, which destroys the entry being read.
  source = from_ = made_.front().after;
  made_.pop_front();
  return true;
}

void PageAhead::Offer(const std::string& answer) {
  if (made_.size() >= kMade) return;
  std::optional<AheadPuzzle> offered = ReadAhead(answer);
  // Next() is also the state Job sends out, so an answer is kept only if it continues the queue.
  // One that was asked for before the size, option or state changed does not match and is dropped.
  if (offered && offered->puzzle.size == size_ && offered->oneSolution == oneSolution_ && offered->from == Next())
    made_.push_back(std::move(*offered));
}

// An empty text means that enough puzzles are held and there is nothing to make.
std::string PageAhead::Job() const {
  return made_.size() < kMade ? web::AheadJob(size_, Next(), oneSolution_) : std::string();
}

PageGame::PageGame(std::uint32_t seed) { room.FormCreate(seed); }

// An id that matches nothing here is ignored, so a new button or menu item in PageLayout needs its
// branch here too.
void PageGame::Command(const std::string& id) {
  if (id == "mPuzzleNew") return room.mPuzzleNewClick();
  if (id == "btDone") return room.btDoneClick();
  if (id == "btShow") return room.btShowClick();
  if (id == "btClear") return room.btClearClick();
  if (id == "btClearAll") return room.btClearAllClick();
  if (id == "btNotes") return room.btNotesClick();
  if (id == "btUndo") return room.btUndoClick();
  if (id == "btRedo") return room.btRedoClick();
  if (id == "mOptionsBorders") return room.mOptionsBordersClick();
  if (id == "mOptionsOneSolution") return room.mOptionsOneSolutionClick();
  if (id == "mHelpCopyright") return room.mHelpCopyrightClick();
  if (id == "mHelpWebsite") return room.mHelpWebsiteClick();
  if (id == "mHelpAbout") return room.mHelpAboutClick();
  for (int k = 1; k <= 6; ++k)
    if (id == "bt" + std::to_string(k)) return room.btNumberClick(k);
  // "mOptionsSize4" calls SetNextSize(4), for the sizes the game allows.
  for (int n = kMinSize; n <= kMaxSize; ++n)
    if (id == "mOptionsSize" + std::to_string(n)) return room.SetNextSize(n);
}

// `y` is compared as pixels from the cell's top. With a strip of s pixels, the rows s to kCellSize
// - s - 1 take the click; at any other height the whole cell does.
void PageGame::ClickCellAt(int row, int col, int y, int height) {
  // At the desktop's size the number text leaves a strip above and below.
  if (height == layout::kCellSize && (y < layout::kCellStrip || y >= layout::kCellSize - layout::kCellStrip)) return;
  room.laGridClick(row, col);
}

namespace {

// The letters the board takes: as `key` gives them, in either case; where
// it gives a character outside ASCII (a Cyrillic or Greek layout's letter),
// the key in the Latin letter's place, `code`. An ASCII key is what it
// gives, wherever it stands: "z" on a German keyboard's KeyY is Z, and ";"
// on Dvorak's KeyZ no letter.
keys::Key LetterOf(const std::string& key, const std::string& code) {
  if (key == "n" || key == "N") return keys::Key::kN;
  if (key == "y" || key == "Y") return keys::Key::kY;
  if (key == "z" || key == "Z") return keys::Key::kZ;
  // The first byte of a UTF-8 character outside ASCII is 0x80 or more. Without the cast, a signed
  // char would make it negative and it would pass for ASCII. Named keys such as "Shift" end here
  // too.
  if (key.empty() || static_cast<unsigned char>(key[0]) < 0x80) return keys::Key::kOther;
  if (code == "KeyN") return keys::Key::kN;
  if (code == "KeyY") return keys::Key::kY;
  if (code == "KeyZ") return keys::Key::kZ;
  return keys::Key::kOther;
}

// `digit` means something only with kDigit; for other keys it is 0.
keys::Key KeyOf(const std::string& key, const std::string& code, int& digit) {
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
  return LetterOf(key, code);
}

}  // namespace

// Gives "taken" when the board ran a command for the key, "menu" when the page is to open its
// menu, and an empty text when the key is not the board's.
std::string PageGame::KeyDown(const std::string& key, const std::string& code, bool shift, bool control, bool alt,
                              bool meta, bool onCell) {
  // The box has the keys while it is open.
  if (room.BoxOpen()) return "";
  int digit = 0;
  const keys::Key named = KeyOf(key, code, digit);
  keys::Modifiers modifiers{shift, control, alt, meta};
  // A Mac's Command+Z undoes and Command+Shift+Z redoes; Command+Y is the
  // browser's (its history), and Command with Ctrl is neither.
  if (named == keys::Key::kZ && meta && !control) {
    // Command is passed on as Ctrl, and Shift stays as it came, so Command+Shift+Z is mapped just
    // as Ctrl+Shift+Z is.
    modifiers.control = true;
    modifiers.meta = false;
  }
  const keys::BoardCommand board = keys::MapBoardKey(named, digit, modifiers, onCell);
  if (room.RunBoardCommand(board)) return "taken";
  // Tab is the page's own: its order is the controls' order.
  return board.command == keys::Command::kOpenMenu ? "menu" : "";
}

// The texts stay stored after the box closes; State() sends them only while room.BoxOpen() holds.
void PageGame::OpenBox(const std::string& title, const std::string& text) {
  boxTitle_ = title;
  boxText_ = text;
}

// The target carries no position; the page finds the selected cell in State()'s selRow and selCol.
void PageGame::FocusCell(int, int) { RequestFocus("cell"); }

// Requests for other controls are dropped.
void PageGame::FocusControl(Control control) {
  if (control == Control::kShow) RequestFocus("btShow");
  if (control == Control::kDone) RequestFocus("btDone");
}

void PageGame::Say(const std::string& text) {
  said_ = text;
  // The count grows even when the text is the same, so the same words said twice can be told from
  // one state read twice.
  ++saidSerial_;
}

void PageGame::OpenAddress(const std::string& address) {
  address_ = address;
  // State() repeats the last address every time it is read; only a new serial marks a new request
  // to open it.
  ++addressSerial_;
}

PlayView::Focus PageGame::FocusNow() const {
  using On = Focus::On;
  if (focused_ == "btUndo") return {On::kUndo};
  if (focused_ == "btRedo") return {On::kRedo};
  // A cell's id is "laGrid" with one digit for the row and one for the column: "laGrid23" is row
  // 2, column 3. The length of 8 is checked first, so both digits are there to read.
  if (focused_.size() == 8 && focused_.compare(0, 6, "laGrid") == 0)
    return {On::kCell, focused_[6] - '0', focused_[7] - '0'};
  // With the focus anywhere else, the default Focus stands for none of these.
  return {};
}

// The serial lets a repeated request for the same target count as new, while a mere redraw does
// not move the focus again.
void PageGame::RequestFocus(const std::string& target) {
  focus_ = target;
  ++focusSerial_;
}

namespace {

std::string Hex(TColor colour) {
  // Just room for '#', six digits and the closing zero, so each part must lie in 0 to 255: 255,
  // 128, 0 gives "#ff8000".
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", Red(colour), Green(colour), Blue(colour));
  return text;
}

}  // namespace

// Writes the whole state each time and changes nothing, so it may be read as often as the page
// likes.
std::string PageGame::State() const {
  const int n = room.iSize;
  // Built as JSON by hand, row by row, and later passed to Member as it is; Str would turn it into
  // a quoted string.
  std::string cells = "[";
  for (int r = 0; r < n; ++r) {
    cells.append(r ? ",[" : "[");
    for (int c = 0; c < n; ++c) {
      // An empty cell's notes, ascending: "25".
      std::string notes;
      // A cell with a number sends no notes, even if HasNote would still report some.
      for (int k = 1; k <= kMaxSize; ++k)
        if (!room.numbers[r][c] && room.HasNote(r, c, k)) notes += static_cast<char>('0' + k);
      // With area borders off the edges are 0, and only the highlight decides the border.
      const CellBorder border =
          CellBorders(room.bAreaBorders ? AreaEdges(n, room.aAreas, r, c) : 0, room.highlighted[r][c]);
      cells.append(c ? "," : "")
          .append(Object({Member("text", Str(room.Text(r, c))), Member("clue", Str(room.clues[r][c])),
                          Member("label", Str(room.NameAndValue(r, c))), Member("fill", Str(Hex(room.Fill(r, c)))),
                          Member("ink", Str(Hex(room.Ink(r, c)))), Member("notes", Str(notes)),
                          Member("selected", Bool(r == room.iSelRow && c == room.iSelCol)),
                          Member("highlighted", Bool(room.highlighted[r][c])),
                          Member("borderWidth", Str(border.width)), Member("borderColour", Str(border.colour))}));
    }
    cells.append("]");
  }
  cells.append("]");
  // The bare word null, not a quoted string, tells the page that no box is open.
  const std::string box =
      room.BoxOpen() ? Object({Member("title", Str(boxTitle_)), Member("text", Str(boxText_))}) : std::string("null");
  return Object({Member("size", std::to_string(n)), Member("cells", cells),
                 Member("selRow", std::to_string(room.iSelRow)), Member("selCol", std::to_string(room.iSelCol)),
                 Member("btDone", Bool(room.Enabled(Control::kDone))),
                 Member("btClearAll", Bool(room.Enabled(Control::kClearAll))),
                 Member("btShow", Bool(room.Enabled(Control::kShow))),
                 Member("btUndo", Bool(room.Enabled(Control::kUndo))),
                 Member("btRedo", Bool(room.Enabled(Control::kRedo))), Member("notes", Bool(room.bNotes)),
                 Member("nextSize", std::to_string(room.iNextSize)),
                 Member("borders", Bool(room.bAreaBorders)), Member("oneSolution", Bool(room.bOneSolution)),
                 Member("clueInset", std::to_string(layout::ClueInset(room.bAreaBorders))), Member("said", Str(said_)),
                 Member("saidSerial", std::to_string(saidSerial_)), Member("box", box), Member("focus", Str(focus_)),
                 Member("focusSerial", std::to_string(focusSerial_)), Member("address", Str(address_)),
                 Member("addressSerial", std::to_string(addressSerial_))});
}

// "#seed=12" gives 12; "#seed=", "#seed=-1" and "#seed=12x" all fall back to the clock.
std::uint32_t SeedFromFragment(const std::string& fragment, std::uint32_t clock) {
  const std::string prefix = "#seed=";
  if (fragment.compare(0, prefix.size(), prefix) != 0) return clock;
  const char* first = fragment.data() + prefix.size();
  const char* last = fragment.data() + fragment.size();
  // Wider than the seed, so that 4294967296 is read in full and then refused by the range check; a
  // number too long even for 64 bits comes back as an error.
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // Decimal digits alone, and no more than the source's seed holds.
  if (first == last || error != std::errc{} || end != last || *first == '+' || value > UINT32_MAX) return clock;
  return static_cast<std::uint32_t>(value);
}

// Needs no running game: it reads the shared captions and layout, and a game of its own for the
// starting state.
std::string PageLayout() {
  auto strings = [](const std::vector<std::string>& all) {
    std::vector<std::string> quoted;
    for (const std::string& one : all) quoted.push_back(Str(one));
    return Array(quoted);
  };
  auto item = [](const std::string& id, const std::string& caption, const std::string& kind) {
    return Object({Member("id", Str(id)), Member("caption", Str(caption)), Member("kind", Str(kind))});
  };
  // The items are JSON already, so a menu can stand among another menu's items, as mOptionsSize
  // does in mOptions. A menu is known by having `items`, a plain entry by having `kind`.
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
            item("mOptionsBorders", captions::kAreaBorders, "check"),
            item("mOptionsOneSolution", captions::kOneSolutionOnly, "check")}),
      menu("mHelp", captions::kHelpMenu,
           {item("mHelpCopyright", captions::kCopyright, "item"), item("mHelpWebsite", captions::kWebsite, "item"),
            item("MenuItem1", "", "separator"), item("mHelpAbout", captions::kAbout, "item")}),
  });
  // In their Tab order, and Show, which is no Tab stop.
  std::vector<std::string> buttons = {item("btDone", captions::kDone, "button")};
  for (int k = 1; k <= 6; ++k) buttons.push_back(item("bt" + std::to_string(k), std::to_string(k), "button"));
  for (const auto& [id, caption] : {std::pair{"btClear", captions::kClear}, std::pair{"btClearAll", captions::kClearAll}})
    buttons.push_back(item(id, caption, "button"));
  // Pressed while notes mode is on.
  buttons.push_back(item("btNotes", captions::kNotes, "toggle"));
  buttons.push_back(item("btUndo", captions::kUndo, "button"));
  buttons.push_back(item("btRedo", captions::kRedo, "button"));
  buttons.push_back(item("btShow", captions::kShow, "button"));
  // Where an empty cell's notes stand, in a cell of `view` pixels.
  std::vector<std::string> places;
  // In order from 1, so the box for note k is at index k - 1.
  for (int k = 1; k <= 6; ++k) {
    const layout::Box box = layout::NoteBox(k);
    places.push_back(Array({std::to_string(box.left), std::to_string(box.top), std::to_string(box.width),
                            std::to_string(box.height)}));
  }
  const std::string notes =
      Object({Member("view", std::to_string(layout::kCellSize)), Member("boxes", Array(places))});
  std::vector<std::string> rows;
  for (int r = 1; r <= kMaxSize; ++r) rows.push_back(RowName(r));
  // The page as it stands before its game has loaded: a fresh game's board
  // size and disabled controls, the same for every seed.
  const PageGame fresh(0);
  std::vector<std::string> disabled;
  // The same five controls whose enabled state State() reports; one added there belongs here as
  // well, or the page would show it enabled until the game loads.
  for (const auto& [id, control] : {std::pair{"btDone", Control::kDone}, std::pair{"btClearAll", Control::kClearAll},
                                    std::pair{"btShow", Control::kShow}, std::pair{"btUndo", Control::kUndo},
                                    std::pair{"btRedo", Control::kRedo}})
    if (!fresh.room.Enabled(control)) disabled.push_back(Str(id));
  return Object({Member("title", Str(kGameTitle)), Member("heading", Str(captions::kHeading)),
                 Member("rules", strings(RulesLines())), Member("help", strings(HelpLines())),
                 Member("boardName", Str(kBoardName)), Member("rows", strings(rows)), Member("buttons", Array(buttons)),
                 Member("menus", menus), Member("ok", Str(captions::kOk)), Member("maxSize", std::to_string(kMaxSize)),
                 Member("clueFont", std::to_string(layout::kSmallFontPixels)),
                 Member("notes", notes), Member("startSize", std::to_string(fresh.room.iSize)),
                 Member("startDisabled", Array(disabled))});
}

}  // namespace numcage::web
