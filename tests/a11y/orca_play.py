"""Plays a whole 4 x 4 Numcage puzzle as a blind player does: with keys
alone, knowing nothing but what Orca, the screen reader, speaks.

    orca_play.py PROGRAM ORCA_LOG

Run by run_orca.sh, with Orca already running and writing its debug log to
ORCA_LOG, where each "SPEECH OUTPUT" line is one thing it says. Starts
PROGRAM, gives its window the keyboard as a window manager would, then:
chooses 4 x 4 and New through the menus; walks over every cell with the
arrows, hearing each one's name and number; writes notes into the last cell
and hears them, in its name too, and takes them back with Ctrl+Z, hearing
what the cell then holds; works out the areas and clues
from what it heard and solves the puzzle; enters the solution, hearing every
number land; asks "where am I" on the last cell; reaches "Done" with Tab,
presses it with Space and hears the success text; leaves through the menu.
Exits 0 when every check passes, 1 with the reason on standard error."""

import os
import re
import subprocess
import sys
import time

import by_ear

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'[{\[]")
# Seconds for Orca to say what a key should make it say: on a loaded
# machine it now and then falls silent for some seconds, then goes on.
WAIT = 40


def fail(message):
    print("orca play: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


class Orca:
    """What Orca has said, read from its log as it grows."""

    def __init__(self, log):
        self.log = log
        self.offset = 0
        self.pending = []

    def _read(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            f.seek(self.offset)
            text = f.read()
            # Only whole lines: the last one may still be being written.
            end = text.rfind("\n") + 1
            self.offset += len(text[:end].encode("utf-8", errors="replace"))
        self.pending += [m.group(1) for m in map(SPOKEN.search, text[:end].splitlines()) if m]

    def hear(self, wanted, timeout=WAIT):
        """Waits until Orca says something that matches the regular
        expression `wanted` in full; returns the match, and drops what was
        said up to it. Fails with what was heard instead."""
        pattern = re.compile(wanted)
        deadline = time.monotonic() + timeout
        heard = []
        while True:
            self._read()
            while self.pending:
                said = self.pending.pop(0)
                heard.append(said)
                match = pattern.fullmatch(said)
                if match:
                    return match
            if time.monotonic() > deadline:
                fail("Orca did not say %r; it said %r" % (wanted, heard))
            time.sleep(0.05)

    def quiet(self, seconds=0.7, timeout=WAIT):
        """Waits until Orca has said nothing new for `seconds`; returns what it said."""
        heard, last = [], time.monotonic()
        deadline = last + timeout
        while time.monotonic() - last < seconds:
            self._read()
            if self.pending:
                heard += self.pending
                self.pending = []
                last = time.monotonic()
            if time.monotonic() > deadline:
                fail("Orca never fell silent: %r" % heard)
            time.sleep(0.05)
        return heard


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def number(value):
    """How Orca says a cell's number: "3.", or "empty." for none."""
    return re.escape("%s." % (value or "empty"))


def place(cell):
    """A walk's cell (from 0) as the names have it (from 1)."""
    return (cell[0] + 1, cell[1] + 1)


def hear_notes_and_undo(orca, walk, names):
    """On the walk's last cell: notes mode by N, two notes heard as they land,
    the notes heard in the cell's name after moving away and back, two undos
    heard as what the cell then holds, and notes mode off again."""
    last, before = walk[-1], walk[-2]
    key("n")
    orca.hear(r"Notes on\.?")
    key("2")
    orca.hear(r"notes 2\.?")
    key("5")
    orca.hear(r"notes 2 5\.?")
    key(by_ear.arrow(last, before))
    orca.hear(re.escape(names[place(before)]) + r"\.")
    orca.hear(number(None))
    key(by_ear.arrow(before, last))
    orca.hear(re.escape(names[place(last)]) + r", notes 2 5\.")
    orca.hear(number(None))
    key("ctrl+z")
    orca.hear(r"notes 2\.?")
    key("ctrl+z")
    orca.hear(r"empty\.?")
    key("n")
    orca.hear(r"Notes off\.?")


def main():
    program, log = sys.argv[1], sys.argv[2]
    orca = Orca(log)
    # No switch for accessibility: Qt turns it on because a screen reader runs.
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    if "ASAN_OPTIONS" in env:
        # Qt's accessibility bridge holds a copy of each key event until the
        # screen reader has answered, and leaks the copies still waiting when
        # the program quits (the key that chose Exit, its release). Memory
        # errors still fail the test; leaks are the other tests' to find.
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    game = subprocess.Popen([program], env=env)
    try:
        play(game, orca)
        status = game.wait(20)
    except subprocess.TimeoutExpired:
        game.kill()
        fail("the game did not end")
    finally:
        if game.poll() is None:
            game.kill()
    if status != 0:
        fail("the game ended with status %d" % status)
    print("orca play: the game ended with status 0")


def play(game, orca):
    window = None
    deadline = time.monotonic() + 30
    while not window and time.monotonic() < deadline:
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid), "--name", "^Numcage$"],
                                capture_output=True, text=True).stdout.split()
        time.sleep(0.1)
    if not window:
        fail("the game's window did not appear")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    orca.hear(r"Done push button\.")

    # Options > Puzzle size > 4 x 4, then Puzzle > New.
    key("F10")
    orca.hear(r"New\.")
    key("Right")  # to the Options menu, on its first item: the size submenu
    orca.quiet()
    key("Right")
    orca.hear(r"4 x 4\.")
    key("Return")
    orca.quiet()
    key("F10")
    orca.hear(r"New\.")
    key("Return")
    orca.hear(r"New puzzle, 4 by 4\.")

    # The first arrow selects the top-left cell; then the rows are walked like
    # a snake. Each step is heard as the cell's name, then its number.
    n = 4
    walk = by_ear.snake(n)
    names = {}
    key("Down")
    orca.hear(r"table with %d rows %d columns" % (n, n))
    for i, (r, c) in enumerate(walk):
        if i:
            key(by_ear.arrow(walk[i - 1], (r, c)))
        name = orca.hear(r"Row \d, column \d, .*\.").group(0)[:-1]
        orca.hear(number(None))
        names[(r + 1, c + 1)] = name
    hear_notes_and_undo(orca, walk, names)
    try:
        n, areas = by_ear.areas_from_names(names)
        grid = by_ear.solve(n, areas)
    except by_ear.Unheard as e:
        fail(str(e))

    # Back along the snake from its end, writing each number as it goes.
    for i, (r, c) in enumerate(reversed(walk)):
        if i:
            key(by_ear.arrow(walk[len(walk) - i], (r, c)))
            orca.hear(re.escape(names[(r + 1, c + 1)]) + r"\.")
            orca.hear(number(None))
        key(str(grid[(r, c)]))
        orca.hear(number(grid[(r, c)]))
    # "Where am I" (keypad Enter) on the cell: its number again.
    key("KP_Enter")
    orca.hear(number(grid[walk[0]]))
    orca.quiet()

    key("Tab")
    orca.hear(r"Done push button\.")
    key("space")
    orca.hear(re.escape(by_ear.SOLVED_TEXT))
    orca.hear(r"OK push button\.")
    key("Return")
    orca.quiet()
    key("F10")
    orca.hear(r"New\.")
    key("Down")
    orca.hear(r"Exit\.")
    key("Return")
    print("orca play: a 4 x 4 puzzle of %d areas (%s) heard, solved and entered by ear"
          % (len(areas), " ".join("%d%s" % a["clue"] for a in areas)))


if __name__ == "__main__":
    main()
