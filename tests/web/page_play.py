"""Plays the browser page numcage.html in Debian's real Chromium, headless,
as players would: opened from a folder of its own on disk, with a seed in
its address so that the puzzles are puzzle-dump's.

    page_play.py PAGE PUZZLE_DUMP SCENARIO

SCENARIO is one of:
    mouse     a whole puzzle solved by mouse clicks; the page's title, icon,
              console and requests (none)
    keys      the size menu by its keys, New, and a whole puzzle by keys alone;
              the accessibility tree (grid, cells' names, the focus after an
              arrow, the dialog) and the live region
    show      a wrong board judged, the focus on Show, Space filling the
              solution; the puzzles of News equal to puzzle-dump's
    borders   Area borders drawn and removed, read from the pixels
    phone     a whole puzzle by taps on a 390 x 844 touch screen, with
              everything within its width
    ahead     the puzzles made ahead by the page's worker, through News and
              size items with and without pauses, a New clicked while the
              worker is busy, and a page whose worker cannot start: the
              same puzzles each time, and puzzle-dump's at one size
    old       a browser without WebAssembly SIMD: the page says so in its own
              text style, and loads no module

Run by Debian's /usr/bin/python3 with python3-selenium and python3-pil.
Exits 0 when every check holds, 1 with the reason otherwise."""

import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import by_ear  # noqa: E402

ARROWS = {"Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN, "Left": Keys.ARROW_LEFT, "Right": Keys.ARROW_RIGHT}
from by_ear import NOT_SOLVED_TEXT as NOT_SOLVED, SOLVED_TEXT as SOLVED  # noqa: E402
failures = 0


def check(ok, what):
    global failures
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures += 1
    return ok


def wait_for(condition, seconds=10):
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.02)


def dumped(puzzle_dump, size, seed, count):
    """puzzle-dump's puzzles: each {"solution": [[...]], "areas": [[...]], "clues": [...]}."""
    out = subprocess.run([puzzle_dump, "--size", str(size), "--seed", str(seed), "--count", str(count)],
                         capture_output=True, text=True, check=True).stdout.split("\n")
    puzzles, i = [], 0
    while i < len(out):
        if out[i].startswith("puzzle "):
            solution = [list(map(int, out[i + 2 + r].split())) for r in range(size)]
            areas = [list(map(int, out[i + 3 + size + r].split())) for r in range(size)]
            clues = out[i + 4 + 2 * size].split()[1:]
            puzzles.append({"solution": solution, "areas": areas, "clues": clues})
            i += 5 + 2 * size
        else:
            i += 1
    return puzzles


def board_clues(puzzle):
    """The clue each cell shows: its area's, in the area's first cell."""
    n = len(puzzle["solution"])
    seen, clues = set(), [["" for _ in range(n)] for _ in range(n)]
    for r in range(n):
        for c in range(n):
            a = puzzle["areas"][r][c]
            if a not in seen:
                seen.add(a)
                clues[r][c] = puzzle["clues"][a]
    return clues


class Page:
    def __init__(self, page, seed, phone=False, no_worker=False, first_script=None, board=True):
        self.folder = tempfile.mkdtemp()
        # The page alone in a folder of its own: it needs nothing beside it.
        self.path = os.path.join(self.folder, "numcage.html")
        shutil.copy(page, self.path)
        options = Options()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--user-data-dir=" + os.path.join(self.folder, "profile"),
                     "--window-size=1200,800", "--force-device-scale-factor=1"]:
            options.add_argument(flag)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses to start as root without it
        if phone:
            options.add_experimental_option("mobileEmulation", {
                "deviceMetrics": {"width": 390, "height": 844, "pixelRatio": 3, "touch": True},
                "userAgent": "Mozilla/5.0 (Linux; Android 14) Mobile"})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                       options=options)
        self.url = "file://" + self.path
        if no_worker:
            # A browser that starts no worker for the page.
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "window.Worker = undefined;"})
        if first_script:
            # Runs before anything of the page's own.
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": first_script})
        self.driver.get(self.url + "#seed=%d" % seed)
        if board and not wait_for(lambda: self.js("return document.querySelectorAll('#board .cell:not([hidden])').length") > 0):
            raise SystemExit("FAIL: the page drew no board")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return json.loads(self.js("return Module.state()"))

    def cell(self, r, c):
        return self.driver.find_element(By.ID, "laGrid%d%d" % (r, c))

    def button(self, name):
        return self.driver.find_element(By.ID, name)

    def shown(self):
        """What the board shows: each cell's number and clue, and its size."""
        return self.js("""
            const cells = [...document.querySelectorAll('#board .row:not([hidden])')].map(row =>
                [...row.querySelectorAll('.cell:not([hidden])')].map(c => [c.children[1].textContent,
                                                                           c.children[0].textContent]));
            return cells;""")

    def click(self, element):
        """A real pointer click in the middle of `element`."""
        ActionChains(self.driver, duration=0).move_to_element(element).click().perform()

    def box(self):
        return self.js("const b = document.getElementById('box'); return b.open ? "
                       "[b.querySelector('#boxTitle').textContent, b.querySelector('#boxText').textContent] : null")

    def keys(self, *keys):
        ActionChains(self.driver, duration=0).send_keys(*keys).perform()

    def focused_id(self):
        return self.js("return document.activeElement && document.activeElement.id")

    def said(self):
        return self.js("return document.getElementById('said').textContent")

    def console_errors(self):
        return [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def requests(self):
        """Every address the page asked for, but its own and data addresses."""
        asked = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                # The browser's own pages (chrome://) are not the page's.
                scheme = url.split(":", 1)[0]
                if scheme in ("http", "https", "ws", "wss", "ftp") or (scheme == "file" and not url.startswith(self.url)):
                    asked.append(url)
        return asked

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)


def same_board(page, puzzle, numbers, what):
    """The board shows `puzzle`'s clues with `numbers` (0 for none) in it."""
    clues = board_clues(puzzle)
    n = len(clues)
    wanted = [[[str(numbers[r][c]) if numbers[r][c] else "", clues[r][c]] for c in range(n)] for r in range(n)]
    same = wait_for(lambda: page.shown() == wanted, 5)
    check(bool(same), what + ("" if same else ": %r, not %r" % (page.shown(), wanted)))


def close_box(page, text, what, how):
    box = wait_for(page.box, 5)
    check(box == ["Numcage", text], "%s: the box says %r (%r)" % (what, text, box))
    how()
    check(bool(wait_for(lambda: page.box() is None, 5)), what + ": the box closes")


def play_by_mouse(page, puzzle):
    same_board(page, puzzle, [[0] * 5 for _ in range(5)], "the seeded puzzle, as puzzle-dump prints it")
    check(page.driver.title == "Numcage", "the page's title is Numcage")
    icon = page.js("const l = document.querySelector('link[rel=icon]'); return l && l.href")
    check(bool(icon) and icon.startswith("data:image/png;base64,") and len(icon) > 200, "the page carries its icon")
    # A click in a cell's strip above its number selects nothing.
    cell = page.cell(0, 0)
    ActionChains(page.driver, duration=0).move_to_element_with_offset(cell, 0, -25).click().perform()
    check(page.state()["selRow"] == -1, "a click in the strip above a cell's number selects nothing")
    n = len(puzzle["solution"])
    for r in range(n):
        for c in range(n):
            page.click(page.cell(r, c))
            page.click(page.button("bt%d" % puzzle["solution"][r][c]))
    same_board(page, puzzle, puzzle["solution"], "the solution entered by clicks")
    page.click(page.button("btDone"))
    close_box(page, SOLVED, "Done", lambda: page.click(page.button("boxOk")))
    check(page.js("return document.getElementById('btDone').disabled"), "Done disabled after the verdict")
    errors = page.console_errors()
    check(not errors, "no console error: %r" % errors)
    asked = page.requests()
    check(not asked, "no request made: %r" % asked)


def ax_nodes(page):
    """Chromium's own accessibility tree of the page: (role, name, focused) of every node."""
    nodes = []
    for node in page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
        focused = any(p.get("name") == "focused" and p.get("value", {}).get("value")
                      for p in node.get("properties", []))
        nodes.append((node.get("role", {}).get("value"), node.get("name", {}).get("value", ""), focused))
    return nodes


def snake(n, solution):
    """The keys that enter `solution` from nothing selected: the first arrow
    selects the top-left cell, then the board is walked as by_ear.snake has it."""
    walk = by_ear.snake(n)
    strokes = []
    for i, (r, c) in enumerate(walk):
        strokes += [ARROWS["Right" if i == 0 else by_ear.arrow(walk[i - 1], (r, c))], str(solution[r][c])]
    return strokes


def play_by_keys(page, puzzle):
    n = len(puzzle["solution"])
    page.keys(Keys.TAB)
    check(page.focused_id() == "mPuzzle", "Tab: the menu bar (%r)" % page.focused_id())
    page.keys(Keys.TAB)
    check(page.focused_id() == "board", "Tab: the board, one stop: the grid, as nothing is selected (%r)"
          % page.focused_id())
    nodes = ax_nodes(page)
    check(any(role == "grid" and name == "Board" for role, name, _ in nodes), "the accessibility tree has a grid called Board")
    rows = [name for role, name, _ in nodes if role == "row"]
    check(rows == ["Row %d" % r for r in range(1, n + 1)], "its rows are named by their numbers: %r" % rows)
    cells = [name for role, name, _ in nodes if role == "gridcell"]
    check(len(cells) == n * n and cells[0].startswith("Row 1, column 1, area 1 of ") and cells[0].endswith(", empty"),
          "%d cells named by place, area, clue and number: %r" % (n * n, cells[:1]))
    page.keys(Keys.ARROW_RIGHT)
    check(page.state()["selRow"] == 0 and page.focused_id() == "laGrid00",
          "the first arrow selects the top-left cell, which has the focus")
    focused = [(role, name) for role, name, f in ax_nodes(page) if f]
    check(any(role == "gridcell" and name.startswith("Row 1, column 1,") for role, name in focused),
          "the accessibility tree's focus is on it: %r" % focused)
    page.keys(Keys.ARROW_DOWN)
    check(page.focused_id() == "laGrid10", "Down: the focus follows the selection (%r)" % page.focused_id())
    page.keys(Keys.ARROW_UP, Keys.ARROW_LEFT)  # back to the top-left cell: the edge stops the left
    strokes = snake(n, puzzle["solution"])[1:]
    page.keys(*strokes)
    same_board(page, puzzle, puzzle["solution"], "the solution entered by arrows and digits")
    last = str(puzzle["solution"][n - 1][0 if n % 2 == 0 else n - 1])
    check(page.said().rstrip("\u00a0") == last, "the live region says the last number: %r" % page.said())
    page.keys(Keys.TAB)
    check(page.focused_id() == "btDone", "Tab from the cell: Done (%r)" % page.focused_id())
    page.keys(Keys.SPACE)
    box = wait_for(page.box, 5)
    check(box == ["Numcage", SOLVED], "Space on Done: the verdict %r" % box)
    nodes = ax_nodes(page)
    check(("dialog", "Numcage", True) in nodes, "the box is a dialog called Numcage with the focus: %r"
          % [n for n in nodes if n[0] == "dialog"])
    page.keys(Keys.ENTER)
    check(bool(wait_for(lambda: page.box() is None, 5)), "Return closes it")
    check(page.focused_id() == "bt1", "the focus on the first enabled button after Done (%r)" % page.focused_id())
    # The size menu and New, by the menu bar's keys.
    ActionChains(page.driver, duration=0).key_down(Keys.SHIFT).send_keys(Keys.TAB, Keys.TAB).key_up(
        Keys.SHIFT).perform()
    check(page.focused_id() == "mPuzzle", "Shift+Tab, twice: past the board to the menu bar (%r)"
          % page.focused_id())
    page.keys(Keys.ARROW_RIGHT, Keys.ARROW_DOWN)
    check(page.focused_id() == "mOptionsSize", "Right, Down: Options > Puzzle size (%r)" % page.focused_id())
    page.keys(Keys.ARROW_RIGHT)
    check(page.focused_id() == "mOptionsSize4", "Right: its first item, 4 x 4 (%r)" % page.focused_id())
    page.keys(Keys.ENTER)
    check(page.state()["nextSize"] == 4 and page.js(
        "return document.getElementById('mOptionsSize4').getAttribute('aria-checked')") == "true",
        "Return: 4 x 4 chosen and checked")
    check(page.js("return document.querySelector('#menubar .menu:not([hidden])') === null"), "the menus closed")
    page.js("document.getElementById('mPuzzle').focus()")
    page.keys(Keys.ENTER)
    check(page.focused_id() == "mPuzzleNew", "Return on Puzzle: New (%r)" % page.focused_id())
    page.keys(Keys.ENTER)
    check(page.state()["size"] == 4 and len([r for r, _, _ in ax_nodes(page) if r == "gridcell"]) == 16,
          "Return: a 4 x 4 board of 16 cells")
    check(page.said() == "New puzzle, 4 by 4", "the live region says %r" % page.said())
    page.keys(Keys.ESCAPE)
    page.keys("3")
    check(page.state()["cells"][0][0]["text"] == "", "a digit with nothing selected writes nothing")


def play_show(page, puzzles):
    n = len(puzzles[0]["solution"])
    page.click(page.button("btDone"))
    close_box(page, NOT_SOLVED, "Done on the empty board", lambda: page.keys(Keys.ENTER))
    check(bool(wait_for(lambda: page.focused_id() == "btShow", 5)), "the focus on Show (%r)" % page.focused_id())
    check(page.js("return document.getElementById('btShow').tabIndex") == -1, "Show is no Tab stop")
    page.click(page.cell(1, 1))
    check(page.state()["selRow"] == -1, "the judged board takes no click")
    page.js("document.getElementById('btShow').focus()")
    page.keys(Keys.SPACE)
    same_board(page, puzzles[0], puzzles[0]["solution"], "Space on Show: the solution")
    check(page.said() == "Solution shown", "the live region says %r" % page.said())
    check(page.js("return document.getElementById('btShow').disabled"), "Show disabled after it")
    for k, puzzle in enumerate(puzzles[1:], 2):
        page.click(page.button("mPuzzle"))
        page.click(page.button("mPuzzleNew"))
        same_board(page, puzzle, [[0] * n for _ in range(n)], "New %d: puzzle-dump's puzzle %d" % (k - 1, k))
    check(page.js("return document.getElementById('btDone').disabled") is False, "Done enabled again")


def band_pixels(page, n):
    """Which cells show a dark band just inside their right edge."""
    image = Image.open(io.BytesIO(page.driver.get_screenshot_as_png())).convert("RGB")
    dark = []
    for r in range(n):
        row = []
        for c in range(n):
            box = page.js("const b = arguments[0].getBoundingClientRect(); return [b.right, b.top + b.height / 2]",
                          page.cell(r, c))
            x, y = int(box[0]) - 2, int(box[1])
            row.append(sum(image.getpixel((x, y))) < 60)
        dark.append(row)
    return dark


def play_borders(page, puzzle):
    n = len(puzzle["solution"])
    facing = [[c + 1 < n and puzzle["areas"][r][c] != puzzle["areas"][r][c + 1] for c in range(n)] for r in range(n)]
    none = [[False] * n for _ in range(n)]
    check(band_pixels(page, n) == none, "no bands at the start")
    for turn, wanted in (("on", facing), ("off", none)):
        page.click(page.button("mOptions"))
        page.click(page.button("mOptionsBorders"))
        checked = page.js("return document.getElementById('mOptionsBorders').getAttribute('aria-checked')")
        check(checked == ("true" if turn == "on" else "false"), "Area borders %s: its mark %r" % (turn, checked))
        shown = wait_for(lambda: band_pixels(page, n) == wanted, 5)
        check(bool(shown), "Area borders %s: a band on exactly the right sides that face another area" % turn)


def tap(page, element):
    box = page.js("const b = arguments[0].getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]",
                  element)
    point = [{"x": box[0], "y": box[1]}]
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def play_phone(page, puzzle):
    n = len(puzzle["solution"])
    width = page.js("return window.innerWidth")
    check(width == 390, "a 390-pixel-wide screen (%r)" % width)
    check(page.js("return document.documentElement.scrollWidth <= window.innerWidth"), "no sideways scrolling")
    boxes = page.js("""return [...document.querySelectorAll('#board .cell:not([hidden]), #client button')]
                         .map(e => { const b = e.getBoundingClientRect();
                                     return [e.id, b.left, b.right, b.width, b.height, e.classList.contains('cell')]; })""")
    for name, left, right, w, h, is_cell in boxes:
        least = 44 if is_cell else 24
        check(left >= 0 and right <= width and w >= least and h >= least,
              "%s within the screen and at least %d pixels (%.0f x %.0f at %.0f..%.0f)" % (name, least, w, h, left, right))
    for r in range(n):
        for c in range(n):
            page.js("arguments[0].scrollIntoView({block: 'center'})", page.cell(r, c))
            tap(page, page.cell(r, c))
            page.js("arguments[0].scrollIntoView({block: 'center'})", page.button("bt%d" % puzzle["solution"][r][c]))
            tap(page, page.button("bt%d" % puzzle["solution"][r][c]))
    same_board(page, puzzle, puzzle["solution"], "the solution entered by taps")
    page.js("arguments[0].scrollIntoView({block: 'center'})", page.button("btDone"))
    tap(page, page.button("btDone"))
    close_box(page, SOLVED, "Done by a tap", lambda: tap(page, page.button("boxOk")))
    check(page.js("return visualViewport.scale") == 1, "no zoom after the taps")
    errors = page.console_errors()
    check(not errors, "no console error: %r" % errors)


def board_of(page):
    """The board as the game shows it: every cell's name, colour and clue."""
    state = page.state()
    return [[(c["label"], c["fill"], c["clue"]) for c in row] for row in state["cells"]]


# Holds the jobs the page gives its worker while window.holdJobs is set, so
# that a test knows the worker is busy; releaseJobs() hands them on.
HOLD_JOBS = """
const RealWorker = window.Worker;
window.holdJobs = false;
window.Worker = function (url) {
  const worker = new RealWorker(url), post = worker.postMessage.bind(worker), held = [];
  worker.postMessage = job => window.holdJobs ? held.push(job) : post(job);
  window.releaseJobs = () => { window.holdJobs = false; held.splice(0).forEach(job => post(job)); };
  return worker;
};
"""


def play_ahead(page_file, seed, puzzles):
    # Each step: a size item or New, and whether to wait until the worker
    # has nothing left to make before the next step.
    steps = [("mOptionsSize6", False), ("mPuzzleNew", False), ("mPuzzleNew", True), ("mOptionsSize4", True),
             ("mPuzzleNew", False), ("mOptionsSize6", False), ("mOptionsSize5", False), ("mPuzzleNew", True),
             ("mOptionsSize6", True), ("mPuzzleNew", True), ("mPuzzleNew", False)]
    runs = {}
    for worker in (True, False):
        page = Page(page_file, seed, no_worker=not worker, first_script=HOLD_JOBS if worker else None)
        try:
            boards, waited = [board_of(page)], False
            if worker:
                # The first size item's puzzle is still being made when New comes.
                page.js("window.holdJobs = true")
            for step, (item, pause) in enumerate(steps):
                if item != "mPuzzleNew":
                    page.click(page.button("mOptions"))
                    page.click(page.button("mOptionsSize"))
                    page.click(page.button(item))
                else:
                    page.click(page.button("mPuzzle"))
                    page.click(page.button("mPuzzleNew"))
                    if worker and step == 1:
                        waited = page.js("return Page.waiting()")
                        # Typed ahead of the New that waits: lands on its board.
                        page.keys(Keys.ARROW_RIGHT, "2")
                        page.js("window.releaseJobs()")
                    check(bool(wait_for(lambda: not page.js("return Page.waiting()"), 30)),
                          "New has its puzzle (worker %s)" % ("on" if worker else "off"))
                    if not worker and step == 1:
                        page.keys(Keys.ARROW_RIGHT, "2")
                    boards.append(board_of(page))
                if pause and worker:
                    check(bool(wait_for(lambda: page.js("return Module.hasAhead()"), 30)),
                          "after %s, the worker makes the next puzzle ahead" % item)
            runs[worker] = boards
            if worker:
                check(waited, "a New clicked while the worker was making its puzzle waited for it")
                check(bool(wait_for(lambda: page.js("return Module.hasAhead()"), 30)),
                      "at the end, the worker makes the next puzzle ahead")
            else:
                check(not page.js("return Page.waiting()"), "with no worker, no New waits")
            errors = page.console_errors()
            check(not errors, "no console error (worker %s): %r" % ("on" if worker else "off", errors))
        finally:
            page.close()
    check(runs[True] == runs[False], "the same %d puzzles with the worker and without it" % len(runs[True]))
    # At one size, the puzzles taken ahead are puzzle-dump's.
    page = Page(page_file, seed)
    try:
        for k, puzzle in enumerate(puzzles[1:], 2):
            wait_for(lambda: page.js("return Module.hasAhead()"), 30)
            page.click(page.button("mPuzzle"))
            page.click(page.button("mPuzzleNew"))
            same_board(page, puzzle, [[0] * 5 for _ in range(5)], "New %d, its puzzle made ahead: puzzle-dump's" % (k - 1))
    finally:
        page.close()


TOO_OLD_TEXT = ("Numcage needs a newer browser: this one lacks WebAssembly SIMD or WebAssembly exceptions, which the "
                "game is built with. Please update it, or open this page in another browser.")
# Before the page's scripts: a browser whose WebAssembly has no SIMD, so that
# it validates no module with a SIMD instruction (each begins with the byte
# 0xfd), and that counts every module compiled or instantiated.
NO_SIMD = """
const validate = WebAssembly.validate;
WebAssembly.validate = bytes => !new Uint8Array(bytes).includes(0xfd) && validate(bytes);
window.modulesLoaded = 0;
for (const name of ["compile", "compileStreaming", "instantiate", "instantiateStreaming"]) {
  const real = WebAssembly[name];
  WebAssembly[name] = (...args) => { ++window.modulesLoaded; return real(...args); };
}
"""
TEXT_STYLE = """const s = getComputedStyle(arguments[0]);
                return [s.fontFamily, s.fontSize, s.color, getComputedStyle(document.body).backgroundColor];"""


def play_too_old(page_file, seed):
    page = Page(page_file, seed)
    try:
        style = page.js(TEXT_STYLE, page.driver.find_element(By.TAG_NAME, "body"))
    finally:
        page.close()
    page = Page(page_file, seed, first_script=NO_SIMD, board=False)
    try:
        said = wait_for(lambda: page.js("const p = document.getElementById('tooOld'); return p && p.textContent"))
        check(said == TOO_OLD_TEXT, "the page says the browser is too old: %r" % said)
        check(page.js(TEXT_STYLE, page.button("tooOld")) == style, "in the page's own text style: %r" % style)
        check(page.js("return document.getElementById('board') === null && window.modulesLoaded") == 0,
              "no board, and no module compiled or instantiated")
        errors = page.console_errors()
        check(not errors, "no console error: %r" % errors)
    finally:
        page.close()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    page_file, puzzle_dump, scenario = sys.argv[1:]
    seed = 20261225
    puzzles = dumped(puzzle_dump, 5, seed, 3)
    if scenario in ("ahead", "old"):
        try:
            if scenario == "ahead":
                play_ahead(page_file, seed, puzzles)
            else:
                play_too_old(page_file, seed)
        except WebDriverException as e:
            check(False, "the browser: %s" % e.msg)
        print("%d failures" % failures)
        return 1 if failures else 0
    page = Page(page_file, seed, phone=scenario == "phone")
    try:
        if scenario == "mouse":
            play_by_mouse(page, puzzles[0])
        elif scenario == "keys":
            play_by_keys(page, puzzles[0])
        elif scenario == "show":
            play_show(page, puzzles)
        elif scenario == "borders":
            play_borders(page, puzzles[0])
        elif scenario == "phone":
            play_phone(page, puzzles[0])
        else:
            print("unknown scenario %r" % scenario, file=sys.stderr)
            return 2
    except WebDriverException as e:
        check(False, "the browser: %s" % e.msg)
    finally:
        page.close()
    print("%d failures" % failures)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
