// The browser page's game: the same state and handlers as the desktop
// windows, over the shared game and front pieces. The page draws what
// State() says and forwards the player's clicks, keys and taps here; every
// rule, text, colour and layout number comes from this side.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/puzzle.h"
#include "game/random.h"
#include "web/page_ahead.h"

namespace numcage::web {

class PageGame {
 public:
  // FormCreate: the random source seeded by `seed`, 5 x 5 chosen, and the
  // first New.
  explicit PageGame(std::uint32_t seed);

  // The control or menu item named `id` (its objectName, such as "btDone"
  // or "mOptionsSize4") is clicked. Nothing happens while a box is open.
  void Command(const std::string& id);
  // A click at `y` pixels from the top of cell (row, col), which is
  // `height` pixels high: at the desktop's size, the strips above and below
  // the number take no clicks.
  void ClickCellAt(int row, int col, int y, int height);
  // A key pressed, named as the browser names it (KeyboardEvent.key), with
  // its modifiers; `onCell` when a cell has the focus. Returns "" when the
  // key is not the board's, "taken" when it was, "menu" when the page is to
  // open the Puzzle menu on New.
  std::string KeyDown(const std::string& key, bool shift, bool control, bool alt, bool meta, bool onCell);
  // The open box's OK, Return or Escape.
  void CloseBox();

  // The puzzle the next New will make, for the page's worker to make ahead:
  // AheadJob's job, which changes after every New and size item, as State's
  // "aheadSerial" says.
  const std::string& AheadJob() const { return aheadJob_; }
  // The worker's answer to a job. Kept when it is the puzzle the next New
  // makes from the source's present state, which New then takes as the
  // desktop's New takes its worker's; dropped otherwise.
  void OfferAhead(const std::string& answer);
  // Whether the next New would take a puzzle made ahead.
  bool HasAhead() const;

  // Everything the page shows, as JSON: the board's cells with their texts,
  // looks and names, the buttons' and items' states, the last announcement,
  // the open box, and the latest requests to move the focus or open an
  // address, each with a serial number that grows.
  std::string State() const;

  // The handlers, as the desktop windows'.
  void mPuzzleNewClick();
  void laGridClick(int row, int col);
  void btNumberClick(int digit);
  void btClearClick();
  void btClearAllClick();
  void btDoneClick();
  void btShowClick();
  void SetNextSize(int size);
  void mOptionsBordersClick();
  void mHelpCopyrightClick();
  void mHelpWebsiteClick();
  void mHelpAboutClick();

  std::int32_t iNextSize = 5;
  std::int32_t iSize = 0;
  std::int32_t iSelRow = -1;
  std::int32_t iSelCol = -1;
  bool bAreaBorders = false;
  IntTable aSolution{};
  IntTable aAreas{};
  TResults aResults;
  Table<bool> highlighted{};
  Table<std::string> numbers{};
  Table<std::string> clues{};
  Table<std::string> names{};
  bool doneEnabled = false, clearAllEnabled = false, showEnabled = false;

 private:
  void WriteAndSay(const std::string& text);
  void Say(const std::string& message);
  void Inform(const std::string& title, const std::string& text, std::function<void()> afterwards = {});
  void RequestFocus(const std::string& target);

  void AskAhead();

  RandomSource random_;
  std::optional<AheadPuzzle> ahead_;
  std::string aheadJob_;
  int aheadSerial_ = 0;
  // The open box, and what its handler does once the box has closed.
  bool boxOpen_ = false;
  std::string boxTitle_, boxText_;
  std::function<void()> afterBox_;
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
// buttons in their Tab order, the menus, the board's and rows' names, the
// box's button, the clues' font size in pixels, and the style sheet.
std::string PageLayout();

}  // namespace numcage::web
