"""Plays a few moves of the running Numcage window through the desktop's
accessibility bus (AT-SPI), as a screen reader would: finds the window,
reads the board cells' and the buttons' names, presses a cell and a number
button through their actions and reads the cell's new value back.

Run by Debian's /usr/bin/python3, which has python3-pyatspi. Exits 0 when
every check passes, 1 with the reason on standard error otherwise."""

import re
import sys
import time

import pyatspi

CELL_NAME = re.compile(r"^Row ([1-6]), column ([1-6]), area \d+[+x/-]$")


def fail(message):
    print("atspi check: FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_window(timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            for frame in app:
                if frame is not None and frame.name == "Numcage" and frame.getRole() == pyatspi.ROLE_FRAME:
                    return frame
        time.sleep(0.2)
    return None


def descendants(root):
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        for child in node:
            if child is not None:
                found.append(child)
                stack.append(child)
    return found


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail("%r has no press action, only %s" % (accessible.name, names))
    action.doAction(names.index("press"))


def wait_for(condition, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return False


def main():
    window = find_window(30)
    if window is None:
        fail("no Numcage window on the accessibility bus")
    nodes = descendants(window)
    showing = [n for n in nodes if n.getState().contains(pyatspi.STATE_SHOWING)]
    cells = {}
    for node in showing:
        match = CELL_NAME.match(node.name or "")
        if match and node.getRole() == pyatspi.ROLE_TABLE_CELL:
            cells[(int(match.group(1)), int(match.group(2)))] = node
    if sorted(cells) != [(r, c) for r in range(1, 6) for c in range(1, 6)]:
        fail("expected the 25 cells of a 5 x 5 board, found %s" % sorted(cells))
    if any(n.name.startswith("Row 6,") or ", column 6," in n.name for n in nodes if n.name):
        fail("a cell outside the board is exposed")
    buttons = {n.name: n for n in showing if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
    for name in ["Done", "Show", "Clear", "Clear all", "1", "2", "3", "4", "5", "6"]:
        if name not in buttons:
            fail("no button named %r among %s" % (name, sorted(buttons)))
    cell = cells[(2, 3)]
    if cell.description != "empty":
        fail("cell (2,3) should read 'empty', reads %r" % cell.description)
    press(cell)
    if not wait_for(lambda: cell.getState().contains(pyatspi.STATE_SELECTED)):
        fail("pressing cell (2,3) did not select it")
    press(buttons["3"])
    if not wait_for(lambda: cell.description == "3"):
        fail("after pressing 3 the cell reads %r" % cell.description)
    print("atspi check: %d cells and %d buttons read; cell %s selected and now reads %r"
          % (len(cells), len(buttons), cell.name, cell.description))


if __name__ == "__main__":
    main()
