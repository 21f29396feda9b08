"""Plays a whole 4 x 4 puzzle on the browser page as a blind player does:
with keys alone, knowing nothing but what Orca speaks, in Debian's Chromium
shown on the X server.

    page_by_ear.py PAGE ORCA_LOG

Run by tests/a11y/run_orca.sh, with Orca running and writing its debug log
to ORCA_LOG. Opens PAGE from a folder of its own in a Chromium window and
gives it the keyboard, then: chooses 4 x 4 and New through the menu bar;
Tabs into the board and walks over every cell with the arrows, hearing each
one's place, area and clue and its number; works out and solves the puzzle
from what it heard; turns notes mode on by N, writes two notes into the last
cell walked, hearing each, and hears them in its name after moving away and
back; moves away again and takes the second note back with Ctrl+Z, hearing
the focus arrive on that cell with its name and what it holds, and puts it
back with Ctrl+Y, hearing what it then holds; enters the solution, hearing
each number land, and one Clear; Tabs to Done and hears the verdict; then on
a new puzzle judged wrong, hears the verdict and Show, and what Show does.
Exits 0 when every check passes, 1 with the reason on standard error."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import by_ear  # noqa: E402
from orca_play import Orca, fail, key  # noqa: E402



class PageOrca(Orca):
    """Orca over Chromium now and then goes quiet for some seconds, its log
    too, before it carries on with what it was given: it is waited for."""

    def hear(self, wanted, timeout=40):
        return super().hear(wanted, timeout)


def browser(page, folder):
    path = os.path.join(folder, "numcage.html")
    shutil.copy(page, path)
    command = [shutil.which("chromium") or "/usr/bin/chromium", "--no-first-run", "--no-default-browser-check",
               "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--force-renderer-accessibility", "--user-data-dir=" + os.path.join(folder, "profile"),
               "--window-position=0,0", "--window-size=1200,800",
               # A fragment in the address: Orca then does not read the whole page out on load.
               "file://%s#seed=20261225" % path]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        command.insert(1, "--no-sandbox")  # Chromium refuses to start as root without it
    return subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    page, log = sys.argv[1], sys.argv[2]
    orca = PageOrca(log)
    folder = tempfile.mkdtemp()
    chromium = browser(page, folder)
    try:
        play(chromium, orca)
    finally:
        chromium.kill()
        chromium.wait()
        shutil.rmtree(folder, ignore_errors=True)


def said(value):
    """How what the page announces is spoken (a number or a Clear that lands,
    notes, notes mode): the live region's message, with the no-break space
    that tells a repeat apart, or not."""
    return re.escape(value or "empty") + "\u00a0?"


def verdict(orca, text):
    """The box heard with its title and text, once."""
    # Orca adds "clickable" after the box's text where Chromium offers a
    # click action on it; the box is heard once either way.
    orca.hear(r"Numcage(?: dialog)? " + re.escape(text) + r"(?: clickable\.)?")
    again = [said for said in orca.quiet() if text in said]
    if again:
        fail("the box was read again: %r" % again)


def new_by_the_menu_bar(orca):
    """From the Puzzle menu's title on the bar: Down to New, Return, and the
    new board announced."""
    key("Down")
    orca.hear(r"New\.")
    key("Return")
    orca.hear(r"New puzzle, 4 by 4")


def play(chromium, orca):
    window = None
    deadline = time.monotonic() + 30
    while not window and time.monotonic() < deadline:
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Numcage"],
                                capture_output=True, text=True).stdout.split()
        time.sleep(0.2)
    if not window:
        fail("the page's window did not appear")
    subprocess.run(["xdotool", "windowfocus", "--sync", window[-1]], check=True)
    orca.hear(r"Finished loading Numcage\.", timeout=30)
    orca.quiet(1.0, timeout=30)

    # Options > Puzzle size > 4 x 4, then Puzzle > New, by the menu bar.
    key("Tab")
    orca.hear(r"Puzzle collapsed\.")
    key("Right")
    orca.hear(r"Options collapsed\.")
    key("Down")
    orca.hear(r"Puzzle size collapsed\.")
    key("Right")
    orca.hear(r"4 x 4 not selected radio menu item\.")
    key("Return")
    # Chosen, the keys go to the board (nothing had the focus before the
    # menu bar); back on the bar, its Tab stop is still Options.
    key("shift+Tab")
    orca.hear(r"Options collapsed\.")
    key("Left")
    orca.hear(r"Puzzle collapsed\.")
    new_by_the_menu_bar(orca)

    # New gives the keys back to the board; entered anew from the bar, and
    # walked over every cell like a snake: each heard on arrival with its
    # place, area, clue and number.
    key("shift+Tab")
    orca.hear(r"Puzzle collapsed\.")
    key("Tab")
    orca.hear(r"table with 4 rows 4 columns\.")
    n = 4
    walk = by_ear.snake(n)
    names = {}
    for i, (r, c) in enumerate(walk):
        key("Right" if i == 0 else by_ear.arrow(walk[i - 1], (r, c)))
        names[(r + 1, c + 1)] = orca.hear(r"(Row %d, column %d, .*), empty\." % (r + 1, c + 1)).group(1)
    try:
        n, areas = by_ear.areas_from_names(names)
        grid = by_ear.solve(n, areas)
    except by_ear.Unheard as e:
        fail(str(e))

    # Notes in the last cell of the walk, each digit answered with the
    # cell's notes; then heard in its name on arrival, after a move away.
    last, before = walk[-1], walk[-2]
    key("n")
    orca.hear(said("Notes on"))
    key("2")
    orca.hear(said("notes 2"))
    key("3")
    orca.hear(said("notes 2 3"))
    key(by_ear.arrow(last, before))
    orca.hear(re.escape(names[(before[0] + 1, before[1] + 1)]) + r", empty\.")
    key(by_ear.arrow(before, last))
    orca.hear(re.escape(names[(last[0] + 1, last[1] + 1)]) + r", empty, notes 2 3\.")
    # Undone from the cell before it: the focus goes back to the noted cell,
    # heard as on an arrow, with what it now holds; redone there, what it
    # holds is said.
    key(by_ear.arrow(last, before))
    orca.hear(re.escape(names[(before[0] + 1, before[1] + 1)]) + r", empty\.")
    key("ctrl+z")
    orca.hear(re.escape(names[(last[0] + 1, last[1] + 1)]) + r", empty, notes 2\.")
    key("ctrl+y")
    orca.hear(said("notes 2 3"))
    key("n")
    orca.hear(said("Notes off"))

    # Back along the snake, writing each number as it lands (the first over
    # the notes); one Clear.
    for i, (r, c) in enumerate(reversed(walk)):
        if i:
            key(by_ear.arrow(walk[len(walk) - i], (r, c)))
            orca.hear(re.escape(names[(r + 1, c + 1)]) + r", empty\.")
        key(str(grid[(r, c)]))
        orca.hear(said(str(grid[(r, c)])))
        if i == 0:
            key("BackSpace")
            orca.hear(said(None))
            key(str(grid[(r, c)]))
            orca.hear(said(str(grid[(r, c)])))
    orca.quiet()

    key("Tab")
    orca.hear(r"Done push button\.")
    key("space")
    verdict(orca, by_ear.SOLVED_TEXT)
    key("Return")
    orca.quiet()

    # A new puzzle, judged empty: the verdict, then Show.
    key("shift+Tab")
    key("shift+Tab")
    orca.hear(r"Puzzle collapsed\.")
    new_by_the_menu_bar(orca)
    key("Tab")
    orca.hear(r"Done push button\.")
    key("space")
    verdict(orca, by_ear.NOT_SOLVED_TEXT)
    key("Return")
    orca.hear(r"Show push button\.")
    key("space")
    orca.hear(r"Solution shown")
    print("page by ear: a 4 x 4 puzzle of %d areas (%s) heard, solved and entered with Orca; Show heard"
          % (len(areas), " ".join("%d%s" % a["clue"] for a in areas)))


if __name__ == "__main__":
    main()
