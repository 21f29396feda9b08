// The page's entry points, called by its script (web/shell.html): the game
// lives here, the script draws State() and forwards the player's events.
#include <emscripten/bind.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "web/page_ahead.h"
#include "web/page_game.h"

namespace {

using numcage::web::PageGame;

std::unique_ptr<PageGame> game;

// The page's fragment ("#seed=N" or anything else): the seed it asks for,
// else the clock's milliseconds.
void Start(const std::string& fragment) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  const auto clock = static_cast<std::uint32_t>(ms.count());
  game = std::make_unique<PageGame>(numcage::web::SeedFromFragment(fragment, clock));
}

std::string State() { return game->State(); }
void Command(const std::string& id) { game->Command(id); }
void ClickCell(int row, int col, int y, int height) { game->ClickCellAt(row, col, y, height); }
std::string KeyDown(const std::string& key, const std::string& code, bool shift, bool control, bool alt, bool meta,
                    bool onCell) {
  return game->KeyDown(key, code, shift, control, alt, meta, onCell);
}
void CloseBox() { game->CloseBox(); }
void FocusIs(const std::string& id) { game->FocusIs(id); }
std::string AheadJob() { return game->AheadJob(); }
void OfferAhead(const std::string& answer) { game->OfferAhead(answer); }
bool HasAhead() { return game->HasAhead(); }
int AheadHeld() { return static_cast<int>(game->ahead_.Held()); }

}  // namespace

EMSCRIPTEN_BINDINGS(numcage) {
  emscripten::function("start", &Start);
  emscripten::function("state", &State);
  emscripten::function("command", &Command);
  emscripten::function("clickCell", &ClickCell);
  emscripten::function("keyDown", &KeyDown);
  emscripten::function("closeBox", &CloseBox);
  emscripten::function("focusIs", &FocusIs);
  emscripten::function("aheadJob", &AheadJob);
  emscripten::function("offerAhead", &OfferAhead);
  emscripten::function("hasAhead", &HasAhead);
  // How many puzzles are made ahead (for the tests and benchmarks).
  emscripten::function("aheadHeld", &AheadHeld);
  // In the page's worker: the puzzle of a job, made there.
  emscripten::function("makeAhead", &numcage::web::MakeAhead);
}
