"""Plays whole Numcage puzzles as a player who cannot see the board would.

    atspi_play.py PROGRAM by-ear PUZZLES
        Through the desktop's accessibility bus (AT-SPI) alone, as a screen
        reader: chooses 4 x 4 from the Options menu, and for each of PUZZLES
        new puzzles hears every cell's name (and, in the first, notes
        written by the Notes button's toggle and heard in a cell's name),
        works out the areas and clues from what it heard, solves the puzzle,
        enters the solution with press actions, presses "Done" and hears
        the success text.

    atspi_play.py PROGRAM keys
        With key events alone (xdotool key, no pointer): reads the board from
        the bus, enters a solution with the arrows and digits, reaches "Done"
        with Tab and presses it with Space, closes the box with Return, starts
        a new puzzle with F10 and Return and leaves with F10, Down and Return.

    atspi_play.py PROGRAM bus-faults
        Asks what an assistive tool may ask, wherever it points: the board
        table about places off the board, at every size and after a size
        change; a filled cell's text at every offset by every boundary, and
        its widest range; menu items pressed behind the verdict box; Tab and
        Shift+Tab from a cell clicked on the judged board; writes into the
        read-only rules and help boxes, which offer no editable text. The game
        must answer each at once, stay alive, keep its marks and texts, and
        let Tab reach a button.

Starts PROGRAM itself and talks only to that process and its windows. Run by
Debian's /usr/bin/python3, which has python3-pyatspi, inside a session with
the AT-SPI bus up. Exits 0 when every check passes, 1 with the reason on
standard error otherwise."""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

import by_ear  # noqa: E402
from by_ear import CELL_NAME, NOT_SOLVED_TEXT, SOLVED_TEXT  # noqa: E402


# The games started, which a failure ends: one left running would keep the
# test's output open, and its runner waiting, until its time limit.
GAMES = []


def fail(message):
    print("atspi play: FAIL: " + message, file=sys.stderr)
    for game in GAMES:
        if game.process.poll() is None:
            game.process.kill()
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
        GAMES.append(self)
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


def press(node, verb="press"):
    action = node.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if verb not in names:
        fail("%r has no %s action, only %s" % (node.name, verb, names))
    action.doAction(names.index(verb))


def hear_notes(game, cell):
    """Notes mode by the Notes button's own two-state action, notes written
    into `cell` and heard in its name, then taken away again."""
    notes = next((n for n in descendants(game.frame) if n.name == "Notes"), None)
    if notes is None:
        fail("no Notes button")
    plain = cell.name
    press(notes, "toggle")
    if not wait_for(lambda: notes.getState().contains(pyatspi.STATE_CHECKED)):
        fail("Notes' toggle action did not turn notes mode on")
    press(cell)
    for digit, heard in (("2", ", notes 2"), ("5", ", notes 2 5"), ("2", ", notes 5"), ("5", "")):
        press(game.button(digit))
        if not wait_for(lambda: cell.name == plain + heard):
            fail("after note %s the cell is called %r" % (digit, cell.name))
    press(notes, "toggle")
    if not wait_for(lambda: not notes.getState().contains(pyatspi.STATE_CHECKED)):
        fail("Notes' toggle action did not turn notes mode off")
    press(cell)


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
        if number == 0:
            hear_notes(game, cells[(1, 1)])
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
    walk = by_ear.snake(n)
    strokes = []
    for i, cell in enumerate(walk):
        strokes += ["Down" if i == 0 else by_ear.arrow(walk[i - 1], cell), str(grid[cell])]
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


INT_MIN = -2147483648


def alive(game, what):
    """The game still runs and answers the bus, after `what`."""
    if game.process.poll() is not None:
        fail("the game died (status %s) after %s" % (game.process.returncode, what))
    try:
        game.frame.name
    except Exception as e:  # a call that timed out: the game is frozen
        fail("the game no longer answers after %s: %s" % (what, e))


def board_table(game):
    for node in descendants(game.frame):
        if node.getRole() == pyatspi.ROLE_TABLE and node.name == "Board":
            return node.queryTable()
    fail("no table called Board")


def ask_off_board(game, places):
    table = board_table(game)
    n = table.nRows
    for r, c in places:
        what = "asking the %d x %d table about (%d, %d)" % (n, n, r, c)
        try:
            answers = (table.isSelected(r, c), table.getRowExtentAt(r, c), table.getColumnExtentAt(r, c))
        except Exception as e:
            fail("%s: %s" % (what, e))
        alive(game, what)
        if answers != (False, 0, 0):
            fail("%s: selected, row and column extents %r, not (False, 0, 0)" % (what, answers))
    print("atspi faults: the %d x %d table answers %d places off the board" % (n, n, len(places)))


def new_of_size(game, size):
    press(game.menu_item("Options", "Puzzle size", "%d x %d" % (size, size)))
    press(game.menu_item("Puzzle", "New"))
    if not wait_for(lambda: len(game.cells()) == size * size):
        fail("New did not give a %d x %d board" % (size, size))


def read_a_cell_every_way(game):
    cell = game.cells()[(2, 2)]
    press(cell)
    press(game.button("3"))
    if not wait_for(lambda: cell.description == "3"):
        fail("the cell did not take the 3")
    text = cell.queryText()
    boundaries = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
                  pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_SENTENCE_END,
                  pyatspi.TEXT_BOUNDARY_LINE_START, pyatspi.TEXT_BOUNDARY_LINE_END]
    asked = 0
    for offset in (-1, 0, 1, 2, INT_MIN):
        for boundary in boundaries:
            for way in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                what = "%s(%d, %s) on a cell holding 3" % (way.__name__, offset, boundary)
                try:
                    piece = way(offset, boundary)
                except Exception as e:
                    fail("%s: %s" % (what, e))
                if piece[0] not in ("", "3"):
                    fail("%s gave %r" % (what, piece))
                asked += 1
        alive(game, "reading the cell's text at offset %d" % offset)
    for (start, end), wanted in (((INT_MIN, 0), ""), ((INT_MIN, 2147483647), "3"), ((0, -1), "3")):
        got = text.getText(start, end)
        if got != wanted:
            fail("getText(%d, %d) gave %r, not %r" % (start, end, got, wanted))
        alive(game, "getText(%d, %d)" % (start, end))
    print("atspi faults: a filled cell's text answered %d lookups and the widest ranges" % asked)


def marks(game):
    items = ["4 x 4", "5 x 5", "6 x 6", "Area borders"]
    paths = [("Options", "Puzzle size", name) for name in items[:3]] + [("Options", "Area borders")]
    return {name: game.menu_item(*path).getState().contains(pyatspi.STATE_CHECKED) for name, path in zip(items, paths)}


def press_items_behind_the_box(game):
    before = marks(game)
    if list(before.values()) != [True, False, False, False]:
        fail("the marks before the box are %r" % before)
    press(game.button("Done"))
    box = wait_for(lambda: game.box_with_text(NOT_SOLVED_TEXT), 10)
    if box is None:
        fail("no box says %r" % NOT_SOLVED_TEXT)
    for path in (("Options", "Area borders"), ("Options", "Puzzle size", "6 x 6")):
        press(game.menu_item(*path))
    for node in descendants(box):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            press(node)
    if not wait_for(lambda: game.box_with_text(NOT_SOLVED_TEXT) is None):
        fail("the box did not close")
    after = marks(game)
    if after != before:
        fail("items pressed behind the box changed the marks from %r to %r" % (before, after))
    print("atspi faults: items pressed behind the verdict box left the marks as they were")


def tab_from_a_judged_cell(game):
    window = wait_for(game.x_window, 10)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    cell = game.cells()[(3, 3)]
    # Shift+Tab: the last enabled stop, Notes, which every phase leaves enabled.
    for key, wanted in (("Tab", "1"), ("shift+Tab", "Notes")):
        box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "1"], check=True)
        if not wait_for(lambda: cell.getState().contains(pyatspi.STATE_FOCUSED), 5):
            fail("a click did not give the cell of the judged board the focus")
        keys(game, key)
        button = next((n for n in descendants(game.frame) if n.name == wanted), None)
        if button is None:
            fail("no button %r" % wanted)
        if not wait_for(lambda: button.getState().contains(pyatspi.STATE_FOCUSED), 5):
            focused = [n.name for n in descendants(game.frame) if n.getState().contains(pyatspi.STATE_FOCUSED)]
            fail("%s from a cell of the judged board: the focus is on %r, not %r" % (key, focused, wanted))
    print("atspi faults: Tab and Shift+Tab from a cell of the judged board reach enabled buttons")


def write_into_the_text_boxes(game):
    boxes = [n for n in descendants(game.frame) if n.getRole() == pyatspi.ROLE_TEXT]
    if len(boxes) != 2:
        fail("%d text boxes, not the rules and the help" % len(boxes))
    for box in boxes:
        before = box.queryText().getText(0, -1)
        # A tool asks for the interface before it edits: the boxes have none.
        try:
            box.queryEditableText()
            fail("the box %r offers editable text" % before[:30])
        except NotImplementedError:
            pass
        # Straight to the bus all the same. Qt 6.4's bridge answers true to
        # these on any object, a push button too, whatever it did.
        for name, call in (("SetTextContents", lambda: Atspi.EditableText.set_text_contents(box, "")),
                           ("InsertText", lambda: Atspi.EditableText.insert_text(box, 0, "more ", 5)),
                           ("DeleteText", lambda: Atspi.EditableText.delete_text(box, 0, 10)),
                           ("CutText", lambda: Atspi.EditableText.cut_text(box, 0, 10))):
            try:
                call()
            except Exception:
                pass  # refused by the bus: as good
            alive(game, "writing into a text box")
            now = box.queryText().getText(0, -1)
            if now != before:
                fail("after %s the box %r reads %r" % (name, before[:30], now[:60]))
    print("atspi faults: the rules and help boxes offer no editable text and kept their texts")


def bus_faults(game):
    # A frozen game would hold every call for the bus's default 25 s.
    Atspi.set_timeout(5000, 30000)
    ask_off_board(game, [(5, 0), (0, 5), (0, -1), (-1, 0), (5, 5), (INT_MIN, 0)])
    new_of_size(game, 6)
    new_of_size(game, 4)
    ask_off_board(game, [(5, 5), (4, 0), (0, 4), (-1, -1)])
    read_a_cell_every_way(game)
    press_items_behind_the_box(game)
    tab_from_a_judged_cell(game)
    write_into_the_text_boxes(game)
    press(game.menu_item("Puzzle", "Exit"))


def main():
    program, mode = sys.argv[1], sys.argv[2]
    game = Game(program)
    if mode == "by-ear":
        play_by_ear(game, int(sys.argv[3]))
    elif mode == "keys":
        with_keys(game)
    elif mode == "bus-faults":
        bus_faults(game)
    else:
        fail("unknown mode %r" % mode)
    status = game.end()
    if status != 0:
        fail("the game ended with status %d" % status)
    print("atspi play: the game ended with status 0")


if __name__ == "__main__":
    main()
