#!/usr/bin/env python3
"""board_pixels.py SEEDED_PROGRAM SEED HOST_TOOLS: looks at the Windows
program's board from the X side, where Wine draws it.

Starts the seeded test build under Wine, finds its own window by its
process, and reads the pixels that the X server shows: every cell of the
seeded 5 x 5 puzzle in its area's colour and nothing beyond the board; a
click on a cell gives it the selected look (black, its clue in white), a
second click gives its colour back; with the area borders on, the notes
typed by N and digits stand centred in their squares in the cell's ink
(white on the selected cell), nothing else of the board changing, and
Delete gives the cell its look without notes back. Ends the program by
F10, Down, Return and expects status 0. The puzzle, the cells' places, the
notes' squares and the area colours come from the build machine's
puzzle-dump and layout-point in HOST_TOOLS; the pictures from its
window-shot. Exits 0 when all holds."""

import os
import subprocess
import sys
import tempfile

import x_session
from x_session import check, run, wait_for


def numbers(text):
    return [int(v) for v in text.split()]


def read_ppm(path):
    """(width, height, rows of (r, g, b)) of a binary 8-bit PPM."""
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    at += 1
    assert fields[0] == b"P6" and fields[3] == b"255", fields
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at:at + 3 * width * height]
    return width, height, [[tuple(pixels[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)]
                           for y in range(height)]


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, seed, tools = sys.argv[1:]
    dump = run(f"{tools}/puzzle-dump", "--size", "5", "--seed", seed, "--count", "1").split("\n")
    areas = [numbers(line) for line in dump[dump.index("areas") + 1:][:5]]
    # Every area's colour, as far as layout-point knows areas.
    colours = {}
    while fill := numbers(run(f"{tools}/layout-point", "area-colour", str(len(colours)))):
        colours[len(colours)] = tuple(fill)
    centre = {(r, c): numbers(run(f"{tools}/layout-point", "cell", str(r), str(c))) for r in range(6) for c in range(6)}
    cell_size = centre[(0, 1)][0] - centre[(0, 0)][0]

    game = subprocess.Popen(["wine", program, seed], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shots = tempfile.mkdtemp()
    try:
        window = x_session.game_window(game)
        if not check(bool(window), "the program's own window appears"):
            return 1
        info = run("xwininfo", "-id", window)
        field = lambda name: int(info.split(name + ":")[1].split()[0])
        left, top = field("Absolute upper-left X"), field("Absolute upper-left Y")
        # Wine with no window manager: the X window is the menu bar above the
        # client area, and no frame.
        menu_bar = field("Height") - numbers(run(f"{tools}/layout-point", "client"))[1]

        def shot():
            path = os.path.join(shots, "board.ppm")
            run(f"{tools}/window-shot", window, path)
            if not os.path.exists(path):
                return None
            _, _, rows = read_ppm(path)
            os.remove(path)
            return lambda x, y: rows[menu_bar + y][x]

        def at_centre(pixel, r, c):
            x, y = centre[(r, c)]
            return pixel(x, y)

        # The board is drawn once the first picture shows cell (0, 0) in colour.
        pixel = wait_for(lambda: (p := shot()) and at_centre(p, 0, 0) in colours.values() and p, 20)
        if not check(bool(pixel), "the board is drawn"):
            return 1
        # Each cell is a window of its own and paints on its own: the board
        # has settled once a picture shows every cell in its colour.
        def wrong_cells(p):
            return [(r, c, at_centre(p, r, c)) for r in range(5) for c in range(5)
                    if at_centre(p, r, c) != colours[areas[r][c]]]
        pixel = wait_for(lambda: (p := shot()) and not wrong_cells(p) and p, 10) or pixel
        wrong = wrong_cells(pixel)
        check(not wrong, f"every cell of the seeded puzzle in its area's colour {wrong[:3]}")
        beyond = [at_centre(pixel, r, c) for r, c in [(5, 0), (0, 5), (5, 5)]]
        check(not set(beyond) & set(colours.values()), f"no area colour beyond the board: {beyond}")

        # The clue of cell (0, 0), the first of its area, in its top-left corner.
        def clue_pixels(p, colour):
            x0, y0 = centre[(0, 0)][0] - cell_size // 2, centre[(0, 0)][1] - cell_size // 2
            return sum(p(x, y) == colour for x in range(x0 + 2, x0 + cell_size // 2) for y in range(y0 + 2, y0 + 16))

        white, black = (255, 255, 255), (0, 0, 0)
        check(clue_pixels(pixel, black) > 5 and clue_pixels(pixel, white) == 0, "the clue in black on the colour")
        x, y = centre[(0, 0)]

        def click(dx):
            run("xdotool", "mousemove", str(left + x + dx), str(top + menu_bar + y), "click", "1")

        click(0)
        pixel = wait_for(lambda: (p := shot()) and at_centre(p, 0, 0) == black and p, 10)
        check(bool(pixel), "a click on cell (0, 0) makes it black")
        if pixel:
            check(clue_pixels(pixel, white) > 5, "the selected cell's clue in white")
            check(at_centre(pixel, 1, 1) == colours[areas[1][1]], "the other cells keep their colours")
        # A second click, farther from the first than a double-click's reach.
        click(cell_size // 4)
        check(bool(wait_for(lambda: (p := shot()) and at_centre(p, 0, 0) == colours[areas[0][0]], 10)),
              "a second click gives the cell its colour back")

        # Options > Area borders by keys, each key once the menu it opens
        # shows: a band inside every side that faces another area.
        shown = set(x_session.windows_of(game))

        def menus():
            return set(x_session.windows_of(game)) - shown

        run("xdotool", "key", "F10")
        puzzle_menu = wait_for(menus, 10)
        run("xdotool", "key", "Right")
        check(bool(wait_for(lambda: menus() and menus() != puzzle_menu, 10)), "Right opens the Options menu")
        run("xdotool", "key", "Down", "Return")
        check(bool(wait_for(lambda: not menus(), 10)), "Down, Return: Area borders chosen, the menu closed")

        def band(p, r, c):
            """Whether cell (r, c)'s right side has the band: black a few
            pixels inside it, where the one-pixel outline is not."""
            x_right = centre[(r, c)][0] + cell_size // 2 - 1
            return p(x_right - 2, centre[(r, c)][1]) == black

        pairs = [(r, c) for r in range(5) for c in range(4)]
        facing = {(r, c) for r, c in pairs if areas[r][c] != areas[r][c + 1]}
        pixel = wait_for(lambda: (p := shot()) and all(band(p, r, c) == ((r, c) in facing) for r, c in pairs) and p,
                         10)
        check(bool(pixel) and facing and len(facing) < len(pairs),
              f"bands on the {len(facing)} right sides that face another area, none on the other "
              f"{len(pairs) - len(facing)}")

        # Notes by keys, with the borders on: N, then digits, in a selected
        # cell and in one that no longer is. Each note stands centred in its
        # square in the cell's ink; nothing else of the board changes, the
        # clue and the bands included.
        boxes = {k: numbers(run(f"{tools}/layout-point", "note-box", str(k))) for k in range(1, 7)}

        def corner(r, c):
            return centre[(r, c)][0] - cell_size // 2, centre[(r, c)][1] - cell_size // 2

        board = [(x, y) for x in range(corner(0, 0)[0], corner(0, 4)[0] + cell_size)
                 for y in range(corner(0, 0)[1], corner(4, 0)[1] + cell_size)]

        def square(r, c, k):
            (x0, y0), (dx, dy, width, height) = corner(r, c), boxes[k]
            return x0 + dx, y0 + dy, width, height

        def notes_wrong(p, before, notes):
            """What in picture `p` is not `before` with `notes` drawn in it,
            {(r, c): (ink, digits)}; None when nothing."""
            changed = {(x, y) for x, y in board if p(x, y) != before(x, y)}
            for (r, c), (ink, digits) in notes.items():
                for k in digits:
                    x0, y0, width, height = square(r, c, k)
                    inside = {(x, y) for x, y in changed if x0 <= x < x0 + width and y0 <= y < y0 + height}
                    changed -= inside
                    if sum(p(x, y) == ink for x, y in inside) < 5:
                        return f"note {k} of {(r, c)} has no ink {ink}"
                    xs, ys = [x for x, _ in inside], [y for _, y in inside]
                    off = ((min(xs) + max(xs) + 1) / 2 - (x0 + width / 2),
                           (min(ys) + max(ys) + 1) / 2 - (y0 + height / 2))
                    if max(map(abs, off)) > 2:
                        return f"note {k} of {(r, c)} off its square's centre by {off}"
            if changed:
                return f"{len(changed)} pixels changed outside the notes, such as {sorted(changed)[:3]}"
            return None

        def wait_for_notes(before, notes, what):
            pixel = wait_for(lambda: (p := shot()) and not notes_wrong(p, before, notes) and p, 10)
            check(bool(pixel), what + ("" if pixel else ": " + str(notes_wrong(shot(), before, notes))))
            return pixel

        # Cell (0, 0) holds a clue; the other is the cell without one whose
        # sides face the most other areas.
        cells = [(r, c) for r in range(5) for c in range(5)]
        firsts = {min(rc for rc in cells if areas[rc[0]][rc[1]] == a) for a in set(sum(areas, []))}

        def facing(r, c):
            return sum(0 <= r + dr < 5 and 0 <= c + dc < 5 and areas[r + dr][c + dc] != areas[r][c]
                       for dr, dc in [(-1, 0), (1, 0), (0, -1), (0, 1)])

        noted = (0, 0), max((rc for rc in cells if rc not in firsts), key=lambda rc: facing(*rc))
        blank = pixel

        def select(r, c):
            run("xdotool", "mousemove", str(left + centre[(r, c)][0]), str(top + menu_bar + centre[(r, c)][1]),
                "click", "1")
            return wait_for(lambda: (p := shot()) and at_centre(p, r, c) == black and
                            sum(at_centre(p, *rc) == black for rc in noted) == 1 and p, 10)

        selected = [select(*noted[1]), select(*noted[0])]
        if check(all(selected), f"cells {noted[1]} and then {noted[0]} selected by clicks"):
            run("xdotool", "key", "n", "2", "5")
            wait_for_notes(selected[1], {noted[0]: (white, [2, 5])},
                           f"N, 2, 5: notes 2 and 5 in white in the selected cell {noted[0]}, nothing else changed")
            select(*noted[1])
            run("xdotool", "key", "1", "6")
            wait_for_notes(selected[0], {noted[0]: (black, [2, 5]), noted[1]: (white, [1, 6])},
                           f"another cell selected: {noted[0]}'s notes in black; 1, 6: notes in white in "
                           f"{noted[1]}")
            run("xdotool", "key", "n", "Delete")
            wait_for_notes(blank, {noted[0]: (black, [2, 5])},
                           f"N, Delete: {noted[1]} as it was before its notes")

        x_session.exit_by_keys(game)
    finally:
        if game.poll() is None:
            game.kill()
        for name in os.listdir(shots):
            os.remove(os.path.join(shots, name))
        os.rmdir(shots)
    print(f"{x_session.failures} failures")
    return 1 if x_session.failures else 0


if __name__ == "__main__":
    sys.exit(main())
