"""Plays whole Numcage puzzles as a player who cannot see the board would.

    atspi_play.py PROGRAM by-ear PUZZLES
        Through the desktop's accessibility bus (AT-SPI) alone, as a screen
        reader: chooses 4 x 4 from the Options menu, and for each of PUZZLES
        new puzzles hears every cell's name, works out the areas and clues
        from what it heard, solves the puzzle, enters the solution with press
        actions, presses "Done" and hears the success text.

    atspi_play.py PROGRAM keys
        With key events alone (xdotool key, no pointer): reads the board from
        the bus, enters a solution with the arrows and digits, reaches "Done"
        with Tab and presses it with Space, closes the box with Return, starts
        a new puzzle with F10 and Return and leaves with F10, Down and Return.

Starts PROGRAM itself and talks only to that process and its windows. Run by
Debian's /usr/bin/python3, which has python3-pyatspi, inside a session with
the AT-SPI bus up. Exits 0 when every check passes, 1 with the reason on
standard error otherwise."""

import os
import subprocess
import sys
import time

import pyatspi

import by_ear
from by_ear import CELL_NAME, SOLVED_TEXT


def fail(message):
    print("atspi play: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(condition, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return None


def descendants(root):
    found, stack = [], [root]
    while stack:
        node = stack.pop()
        for child in node:
            if child is not None:
                found.append(child)
                stack.append(child)
    return found


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


class Game:
    """The program under test, its entry on the bus and its X windows."""

    def __init__(self, program):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([program], env=env)
        self.app = wait_for(self._find_app, 30)
        if self.app is None:
            self.process.kill()
            fail("the game's process does not show on the accessibility bus")
        self.frame = wait_for(lambda: self._child(self.app, pyatspi.ROLE_FRAME, "Numcage"), 10)
        if self.frame is None:
            fail("no Numcage window among the process's accessible windows")

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    @staticmethod
    def _child(node, role, name):
        for child in node:
            if child is not None and child.getRole() == role and child.name == name:
                return child
        return None

    def cells(self):
        """The shown cells by (row, column), from 1, with what each is called."""
        found = {}
        for node in descendants(self.frame):
            if node.getRole() == pyatspi.ROLE_TABLE_CELL:
                if not showing(node):
                    fail("a cell off the board is exposed: %r" % node.name)
                match = CELL_NAME.match(node.name or "")
                if not match:
                    fail("a cell is called %r" % node.name)
                found[(int(match.group(1)), int(match.group(2)))] = node
        return found

    def button(self, name):
        for node in descendants(self.frame):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == name:
                return node
        fail("no button %r" % name)

    def menu_item(self, *path):
        """The item at `path` of the menu bar, such as ("Puzzle", "New")."""
        node = self.frame
        for name in path:
            match = None
            for candidate in descendants(node):
                if candidate.name == name and candidate.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM):
                    match = candidate
                    break
            if match is None:
                fail("no menu item %r on the way to %s" % (name, " > ".join(path)))
            node = match
        return node

    def box_with_text(self, text):
        """A shown window of the process, other than the main one, that says `text`."""
        for window in self.app:
            if window is None or window == self.frame:
                continue
            for node in descendants(window):
                if node.name == text:
                    return window
        return None

    def x_windows(self, name=None):
        """The process's visible X windows: the main one, menus and boxes."""
        command = ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)]
        if name:
            command += ["--name", name]
        return subprocess.run(command, capture_output=True, text=True).stdout.split()

    def x_window(self):
        ids = self.x_windows("^Numcage$")
        return ids[0] if len(ids) == 1 else None

    def end(self, timeout=20):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the game did not end")


def press(node):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail("%r has no press action, only %s" % (node.name, names))
    action.doAction(names.index("press"))


def hear_board(game):
    """What a listener hears of the board: its size, and for each area its
    clue and cells in reading order, worked out from the cells' names."""
    cells = game.cells()
    try:
        n, areas = by_ear.areas_from_names({place: node.name for place, node in cells.items()})
    except by_ear.Unheard as e:
        fail(str(e))
    return n, areas, cells


def hear_success(game):
    box = wait_for(lambda: game.box_with_text(SOLVED_TEXT), 10)
    if box is None:
        fail("no box says %r" % SOLVED_TEXT)
    return box


def play_by_ear(game, puzzles):
    press(game.menu_item("Options", "Puzzle size", "4 x 4"))
    for number in range(puzzles):
        press(game.menu_item("Puzzle", "New"))
        if not wait_for(lambda: len(game.cells()) == 16):
            fail("New did not give a 4 x 4 board")
        n, areas, cells = hear_board(game)
        grid = by_ear.solve(n, areas)
        for (r, c), v in sorted(grid.items()):
            cell = cells[(r + 1, c + 1)]
            press(cell)
            if not wait_for(lambda: cell.getState().contains(pyatspi.STATE_SELECTED)):
                fail("pressing %r did not select it" % cell.name)
            press(game.button(str(v)))
            if not wait_for(lambda: cell.description == str(v)):
                fail("%r reads %r after %d" % (cell.name, cell.description, v))
        press(game.button("Done"))
        box = hear_success(game)
        for node in descendants(box):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                press(node)
        if not wait_for(lambda: game.box_with_text(SOLVED_TEXT) is None):
            fail("the box did not close")
        print("atspi play: puzzle %d heard as %d areas (%s) and solved by ear"
              % (number + 1, len(areas), " ".join("%d%s" % a["clue"] for a in areas)))
    press(game.menu_item("Puzzle", "Exit"))


def keys(game, *names):
    subprocess.run(["xdotool", "key", "--delay", "40"] + list(names), check=True)


def open_menu(game):
    """F10, and waits for the menu's own window: keys sent before it is up
    would go to the board."""
    shown = len(game.x_windows())
    keys(game, "F10")
    if not wait_for(lambda: len(game.x_windows()) > shown, 5):
        fail("F10 opened no menu")


def with_keys(game):
    window = wait_for(game.x_window, 10)
    if window is None:
        fail("no X window of the game's process")
    # Gives the window the keyboard, as a window manager would on start.
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    n, areas, cells = hear_board(game)
    grid = by_ear.solve(n, areas)
    # The first arrow selects the top-left cell; then the rows are walked
    # like a snake, writing each number.
    strokes = ["Down"]
    for r in range(n):
        columns = range(n) if r % 2 == 0 else range(n - 1, -1, -1)
        for i, c in enumerate(columns):
            if i:
                strokes.append("Right" if r % 2 == 0 else "Left")
            strokes.append(str(grid[(r, c)]))
        if r + 1 < n:
            strokes.append("Down")
    keys(game, *strokes)
    for (r, c), v in grid.items():
        if not wait_for(lambda: cells[(r + 1, c + 1)].description == str(v), 5):
            fail("cell %d,%d reads %r, not %d" % (r + 1, c + 1, cells[(r + 1, c + 1)].description, v))
    done = game.button("Done")
    focused = lambda: done.getState().contains(pyatspi.STATE_FOCUSED)
    for _ in range(12):
        if focused():
            break
        keys(game, "Tab")
        wait_for(focused, 0.5)
    if not focused():
        fail("Tab never reached \"Done\"")
    keys(game, "space")
    hear_success(game)
    keys(game, "Return")
    if not wait_for(lambda: game.box_with_text(SOLVED_TEXT) is None):
        fail("Return did not close the box")
    open_menu(game)
    keys(game, "Return")
    if not wait_for(lambda: done.getState().contains(pyatspi.STATE_ENABLED), 10):
        fail("F10 and Return started no new puzzle")
    if any(cell.description != "empty" for cell in cells.values()):
        fail("the new puzzle's cells are not empty")
    open_menu(game)
    keys(game, "Down", "Return")
    print("atspi play: %d x %d puzzle solved with %d key strokes" % (n, n, len(strokes)))


def main():
    program, mode = sys.argv[1], sys.argv[2]
    game = Game(program)
    if mode == "by-ear":
        play_by_ear(game, int(sys.argv[3]))
    elif mode == "keys":
        with_keys(game)
    else:
        fail("unknown mode %r" % mode)
    status = game.end()
    if status != 0:
        fail("the game ended with status %d" % status)
    print("atspi play: the game ended with status 0")


if __name__ == "__main__":
    main()
