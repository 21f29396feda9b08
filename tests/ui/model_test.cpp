// Random sequences of the player's actions, checked after every step against
// a small model of what the window must show.
#include <array>
#include <cstdlib>
#include <random>

#include "game/check.h"
#include "tests/ui/window_fixture.h"

namespace numcage::testing {
namespace {

// Plays random actions on a real window and on a small Model, and compares the two after each
// action. Step draws an action, performs it through the fixture and applies the expected rule to
// the Model; ExpectMatches then reads the window back. The phase decides what has an effect:
// cells, numbers, Clear all and Done work only in play, Show only after a failed check, size items
// and New in any phase. The puzzle itself is not modelled, so the solution, areas and clues are
// read from the window's room.
enum class Phase { InPlay, Solved, NotSolved, Revealed };

// The defaults must equal a newly opened window: size 5, in play, nothing selected. Selection and
// highlight are separate, since writing a number removes the highlight but keeps the cell
// selected.
struct Model {
  Phase phase = Phase::InPlay;
  int size = 5, nextSize = 5;
  int selRow = -1, selCol = -1;
  bool highlighted = false;
  // The cell that was highlighted when "Done" was pressed keeps its look.
  int frozenRow = -1, frozenCol = -1;
  std::array<std::array<QString, 6>, 6> text;

  // The one place where nextSize becomes size, which is why a size item alone changes nothing on
  // the board.
  void Fresh() {
    phase = Phase::InPlay;
    size = nextSize;
    selRow = selCol = frozenRow = frozenCol = -1;
    highlighted = false;
    for (auto& row : text) row.fill("");
  }
};

class ModelTest : public WindowTest {
 protected:
  // A failed ASSERT leaves only this function, so the caller has to ask HasFatalFailure() before
  // it goes on.
  void ExpectMatches(const Model& m, const std::string& step) {
    SCOPED_TRACE(step);
    const TfNumcage& w = *window;
    ASSERT_EQ(w.btDone->isEnabled(), m.phase == Phase::InPlay);
    ASSERT_EQ(w.btClearAll->isEnabled(), m.phase == Phase::InPlay);
    ASSERT_EQ(w.btShow->isEnabled(), m.phase == Phase::NotSolved);
    ASSERT_EQ(w.room.iSize, m.size);
    ASSERT_EQ(w.room.iNextSize, m.nextSize);
    ASSERT_EQ(w.mOptionsSize4->isChecked() + w.mOptionsSize5->isChecked() + w.mOptionsSize6->isChecked(), 1);
    ASSERT_EQ(w.room.iSelRow, m.selRow);
    ASSERT_EQ(w.room.iSelCol, m.selCol);
    ASSERT_TRUE((w.room.iSelRow == -1 && w.room.iSelCol == -1) || (w.room.iSelRow >= 0 && w.room.iSelRow < w.room.iSize && w.room.iSelCol >= 0 && w.room.iSelCol < w.room.iSize));
    for (int r = 0; r < m.size; ++r)
      for (int c = 0; c < m.size; ++c) {
        SCOPED_TRACE(::testing::Message() << "cell " << r << "," << c);
        const QString t = Text(r, c);
        ASSERT_TRUE(t.isEmpty() || (t.size() == 1 && t[0] >= '1' && t[0] <= '6'));
        ASSERT_EQ(t, m.text[r][c]);
        // A cell can be lit with nothing selected: if (2,3) is highlighted when Done is pressed,
        // the selection goes to -1,-1 while frozenRow and frozenCol keep 2,3.
        const bool lit = (m.highlighted && r == m.selRow && c == m.selCol) || (r == m.frozenRow && c == m.frozenCol);
        ASSERT_EQ(Highlighted(r, c), lit);
        ASSERT_EQ(NormalLook(r, c), !lit);
      }
  }

  // Applies one random action to the window and to the model.
  std::string Step(std::mt19937& rng, Model& m) {
    auto pick = [&rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // The limits below are cumulative: 35 in 100 actions are clicks, 30 numbers, 10 Done, and 5
    // each typing the solution, Clear all, Show, a size item and New.
    const int kind = pick(100);
    const bool inPlay = m.phase == Phase::InPlay;
    if (kind < 35) {
      // Anywhere on the 6 x 6 grid, strips and hidden cells included.
      const int r = pick(6), c = pick(6), y = pick(60);
      ClickAt(CellOrigin(r, c) + QPoint(pick(60), y));
      // Only y decides whether the click meets the number: y = 9 is still the upper strip, 10 to
      // 49 select, 50 is the lower strip. The x offset has no influence, so it is not kept.
      const bool onText = y >= 10 && y < 50 && r < m.size && c < m.size;
      if (inPlay && onText) {
        if (m.highlighted && m.selRow == r && m.selCol == c) {
          m.selRow = m.selCol = -1;
          m.highlighted = false;
        } else {
          m.selRow = r;
          m.selCol = c;
          m.highlighted = true;
        }
      }
      return "click " + std::to_string(r) + "," + std::to_string(c) + " y " + std::to_string(y);
    }
    if (kind < 65) {
      const int digit = pick(7);  // 0 stands for "Clear"
      if (digit == 0) Press(window->btClear);
      else PressNumber(digit);
      // The selection stays, so a second number in a row overwrites the same cell.
      if (inPlay && m.selRow != -1) {
        m.text[m.selRow][m.selCol] = digit ? QString::number(digit) : QString();
        m.highlighted = false;
      }
      return "number " + std::to_string(digit);
    }
    if (kind < 70) {
      // Type the solution in, so that successful checks happen too.
      for (int r = 0; r < m.size; ++r)
        for (int c = 0; c < m.size; ++c) {
          ClickCell(r, c);
          PressNumber(window->room.aSolution[r][c]);
        }
      if (inPlay) {
        for (int r = 0; r < m.size; ++r)
          for (int c = 0; c < m.size; ++c) m.text[r][c] = QString::number(window->room.aSolution[r][c]);
        m.selRow = m.selCol = m.size - 1;
        m.highlighted = false;
      }
      return "type the solution";
    }
    if (kind < 75) {
      Press(window->btClearAll);
      if (inPlay) {
        for (auto& row : m.text) row.fill("");
        m.selRow = m.selCol = -1;
        m.highlighted = false;
      }
      return "clear all";
    }
    if (kind < 85) {
      // Counted before the press, so that one new box is expected in play and none in the other
      // phases.
      const std::size_t boxes = shell.boxes.size();
      Press(window->btDone);
      if (inPlay) {
        // Built from the model's text, not the window's, so the expected verdict does not lean on
        // what the window shows. Cells beyond m.size stay zero.
        IntTable entered{};
        for (int r = 0; r < m.size; ++r)
          for (int c = 0; c < m.size; ++c) entered[r][c] = EntryFromText(m.text[r][c].toStdString());
        const bool solved = IsSolved(m.size, entered, window->room.aAreas, window->room.aResults);
        EXPECT_EQ(shell.boxes.size(), boxes + 1);
        m.phase = solved ? Phase::Solved : Phase::NotSolved;
        // Only a highlighted cell is frozen; one that is selected but already written to has its
        // normal look and keeps it.
        if (m.highlighted) {
          m.frozenRow = m.selRow;
          m.frozenCol = m.selCol;
        }
        m.selRow = m.selCol = -1;
        m.highlighted = false;
      } else {
        EXPECT_EQ(shell.boxes.size(), boxes);
      }
      return "done";
    }
    if (kind < 90) {
      Press(window->btShow);
      if (m.phase == Phase::NotSolved) {
        for (int r = 0; r < m.size; ++r)
          for (int c = 0; c < m.size; ++c) m.text[r][c] = QString::number(window->room.aSolution[r][c]);
        m.phase = Phase::Revealed;
        m.frozenRow = m.frozenCol = -1;
      }
      return "show";
    }
    if (kind < 95) {
      const int size = 4 + pick(3);
      QAction* items[] = {window->mOptionsSize4, window->mOptionsSize5, window->mOptionsSize6};
      // Sizes 4, 5 and 6 map to indexes 0, 1 and 2.
      items[size - 4]->trigger();
      m.nextSize = size;
      return "size " + std::to_string(size);
    }
    window->mPuzzleNew->trigger();
    m.Fresh();
    return "new";
  }
};

TEST_F(ModelTest, RandomActionsKeepTheWindowConsistent) {
  const int runs = EnvCount("NUMCAGE_MODEL_RUNS", 12);
  const int steps = EnvCount("NUMCAGE_MODEL_STEPS", 150);
  int verdicts = 0;
  for (int run = 0; run < runs; ++run) {
    // The run number seeds both the window and the action generator, so the run named in a failure
    // can be repeated exactly.
    Open(static_cast<std::uint32_t>(run));
    // Emptied for each run, or the sum in verdicts would count earlier runs' boxes again.
    shell.boxes.clear();
    std::mt19937 rng(static_cast<std::uint32_t>(run));
    Model m;
    ExpectMatches(m, "start");
    for (int i = 0; i < steps; ++i) {
      // Step runs while this string is being built, so the window has already changed when
      // ExpectMatches is called.
      const std::string step = "run " + std::to_string(run) + " step " + std::to_string(i) + ": " + Step(rng, m);
      ExpectMatches(m, step);
      if (HasFatalFailure()) return;
    }
    verdicts += static_cast<int>(shell.boxes.size());
  }
  // Guards against a run of actions in which Done never judged a board.
  EXPECT_GT(verdicts, 0);
}

}  // namespace
}  // namespace numcage::testing
