// The browser page's side of the game: one room of play, drawn by the page
// through State() as JSON, with the player's clicks, keys and taps
// forwarded here. The page's script holds no rule, text, colour or layout
// number of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "play/play_room.h"
#include "web/page_ahead.h"

namespace numcage::web {

// The puzzles made ahead by the page's Web Worker: the next ones along the
// random stream at the chosen size and option, each from the state the one
// before it leaves, up to kMade of them. The job is always the puzzle after
// the last one held.
class PageAhead final : public AheadMaker {
 public:
  static constexpr std::size_t kMade = 3;

  void Prepare(int size, bool oneSolution, const RandomSource& source) override;
  bool Take(int size, bool oneSolution, RandomSource& source, MadePuzzle& puzzle) override;

  // The worker's answer. Kept when it is the job's puzzle, the next after
  // those held for the last Prepare; dropped otherwise.
  void Offer(const std::string& answer);
  // Whether the next New would take a puzzle made ahead.
  bool Has() const { return !made_.empty(); }
  std::size_t Held() const { return made_.size(); }
  // The next puzzle to make, or "" when kMade are held.
  std::string Job() const;

 private:
  // The state the job starts from: the last held puzzle's after, else the
  // next New's.
  const RandomSource& Next() const { return made_.empty() ? from_ : made_.back().after; }

  int size_ = 0;
  bool oneSolution_ = false;
  RandomSource from_;
  // In New's order: the first from from_, each next from the state the one
  // before leaves.
  std::deque<AheadPuzzle> made_;
};

class PageGame final : private PlayView {
 public:
  // The random source seeded by `seed`, 5 x 5 chosen, and the first New.
  explicit PageGame(std::uint32_t seed);

  // The control or menu item named `id` (its objectName, such as "btDone"
  // or "mOptionsSize4") is clicked. Nothing happens while a box is open.
  void Command(const std::string& id);
  // A click at `y` pixels from the top of cell (row, col), which is
  // `height` pixels high: at the desktop's size, the strips above and below
  // the number take no clicks.
  void ClickCellAt(int row, int col, int y, int height);
  // A key pressed, named as the browser names it (KeyboardEvent.key and
  // KeyboardEvent.code), with its modifiers (`alt` for AltGr too); `onCell`
  // when a cell has the focus. A letter is the one `key` gives, in either
  // case; where that is no Latin letter (a Cyrillic or Greek layout), the
  // key in the letter's place (`code`). Meta+Z and Meta+Shift+Z are Ctrl's,
  // as on a Mac. Returns "" when the key is not the board's, "taken" when it
  // was, "menu" when the page is to open the Puzzle menu on New.
  std::string KeyDown(const std::string& key, const std::string& code, bool shift, bool control, bool alt, bool meta,
                      bool onCell);
  // The open box's OK, Return or Escape.
  void CloseBox() { room.CloseBox(); }
  // Which element has the focus now, by its id ("laGrid12", "btUndo", or
  // anything else), told before each event that Undo or Redo may follow.
  void FocusIs(const std::string& id) { focused_ = id; }

  // The next puzzle for the page's worker to make ahead, or "" when enough
  // are made: it changes after every New, size and option item and answer.
  std::string AheadJob() const { return ahead_.Job(); }
  void OfferAhead(const std::string& answer) { ahead_.Offer(answer); }
  bool HasAhead() const { return ahead_.Has(); }

  // Everything the page shows, as JSON: the board's cells with their texts,
  // notes (an empty cell's, as digits: "25"), looks and names, notes mode,
  // the buttons' and items' states, the last announcement, the open box,
  // and the latest requests to move the focus or open an address, each with
  // a serial number that grows.
  std::string State() const;

  PageAhead ahead_;
  PlayRoom room{*this, &ahead_};

 private:
  void Show(const PlayChanges&) override {}
  void OpenBox(const std::string& title, const std::string& text) override;
  void FocusCell(int row, int col) override;
  void FocusControl(Control control) override;
  void Say(const std::string& text) override;
  void OpenAddress(const std::string& address) override;
  Focus FocusNow() const override;
  void RequestFocus(const std::string& target);

  std::string focused_;
  // The open box, until the room hears it closed.
  std::string boxTitle_, boxText_;
  std::string said_;
  int saidSerial_ = 0;
  std::string focus_;
  int focusSerial_ = 0;
  std::string address_;
  int addressSerial_ = 0;
};

// The seed that the page's address asks for with a fragment "#seed=N" (N
// decimal, 0 to 4294967295), else `clock`.
std::uint32_t SeedFromFragment(const std::string& fragment, std::uint32_t clock);

// The page's fixed parts as JSON: title, heading, rules and help texts, the
// buttons in their Tab order (a "toggle" is pressed while State's "notes"
// is true), the menus, the board's and rows' names, the box's button, the
// clues' font size in pixels, the notes' boxes (left, top, width, height,
// note 1 first) in a cell of "view" pixels, and the page before its game
// has loaded: the board's size ("startSize") and the ids of the controls
// disabled ("startDisabled") at the start of every game. Written into the
// page when it is built (tools/page_frame.cpp), with StyleSheet(), so that
// the page draws them before its module has loaded.
std::string PageLayout();

}  // namespace numcage::web
