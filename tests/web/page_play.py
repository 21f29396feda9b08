"""Plays the browser page numcage.html in Debian's real Chromium, headless,
as players would: opened from a folder of its own on disk, with a seed in
its address so that the puzzles are puzzle-dump's.

    page_play.py PAGE PUZZLE_DUMP SCENARIO

SCENARIO is one of:
    mouse     a whole puzzle solved by mouse clicks, quick clicks on a cell,
              the focus after the success box; the page's title, icon,
              console and requests (none)
    keys      the size menu by its keys, New, and a whole puzzle by keys alone;
              the accessibility tree (grid, cells' names, the focus after an
              arrow, the dialog) and the live region
    show      a wrong board judged, the focus on Show, Space filling the
              solution; the puzzles of News equal to puzzle-dump's
    borders   Area borders drawn and removed, read from the pixels
    phone     a whole puzzle by taps on a 390 x 844 touch screen, with
              everything within its width
    held      Return and Space held down on Done, in the box and on a menu
              item: each acts once; a held arrow moves on with every repeat
    menus     the focus after a menu used by the mouse, the checked items'
              names, the board's keys on
              the closed menu bar, one Escape after F10, a click that closes
              a menu, F10 in a menu and in the box, a smaller New with the
              selected cell off the new board
    ahead     the puzzles made ahead by the page's worker, through News and
              size items with and without pauses, a New clicked while the
              worker is busy, and a page whose worker cannot start: the
              same puzzles each time, and puzzle-dump's at one size
    stream    the worker's puzzles made ahead along the random stream: three
              News in a row, none waiting, puzzle-dump's next three; no job
              given to the worker while the page is hidden (another tab in
              front), New and a size item there included, and the jobs again
              once it is shown, still puzzle-dump's puzzles
    typed     keys and clicks typed while a New waits for the worker: each
              sequence ends as on a page without a worker
    forced    forced colours, light and dark: the outlines, the area borders
              (on and checked from the start, then off) and the selection
              in the theme's colours, read from the pixels
    width     a scaled screen 1039.2 CSS pixels wide: the board laid out
    narrow    a 320 x 568 touch screen: nothing past its edges or cut, the
              About box included
    submenus  Options > Puzzle size and Help opened by taps at 320, 360 and
              390 pixels: on the screen, no sideways scrolling
    large     a minimum font size of 24, in the desktop layout and on a
              phone: the texts whole or scrolling, the buttons' captions
              inside them, the clues inside their cells and above the numbers
    ring      the focus ring of a cell: 3:1 on black and on the 15 area
              colours, inside the white area border, for the keys alone
    noscroll  Space, End, Home, PageDown, arrows and digits on a cell of a
              phone's page taller than its screen: no scrolling
    icons     an information icon, hidden from the accessibility tree, in
              the verdict, Copyright and About boxes
    onesolution  Options > One solution only by clicks: checked in the
              accessibility tree, and News that make puzzle-dump
              --one-solution's puzzles, with the worker
    policy    served from 127.0.0.1 with a Content-Security-Policy without
              'unsafe-eval': plays, New makes puzzle-dump's puzzles itself,
              the worker's refusal the one console message
    notes     the Notes button and N by real events: its pressed state, the
              Tab order to it, digits toggling notes, a number taking its
              digit out of its row's and column's notes, Delete, New; the
              cells' names with their notes in the accessibility tree
    drawn     notes in a clue cell, a plain cell and the selected one, with
              the area borders on, read from the pixels: on the desktop, in
              forced colours light and dark, at a minimum font size of 24 and
              on a 320-pixel phone (with Notes in the row below the numbers there)
    undo      Undo and Redo by clicks and by Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, Meta+Z
              and Meta+Shift+Z on US, German and Russian layouts and with
              Caps Lock: the undone cell selected, highlighted and focused
              straight from where the focus was, in the accessibility tree
              too, what the live region says, the keys the page takes and
              those it leaves to the browser, the buttons disabled at the
              start, under the focus and after Done, their Tab order and
              their places on the desktop and at 320 pixels
    redraw    at 6 x 6, a digit, a note, Delete and Undo on the selected cell,
              and arrows: every other cell's nodes untouched (no mutation
              record in them), and the cells drawn as the game says
    old       a browser without WebAssembly SIMD: the page says so in its own
              text style, and loads no module
    frame     the module's instantiation held: the page's frame drawn (menus,
              buttons with their states, the board's outline) as it stands
              once the game has started; a click and keys typed meanwhile
              acting in order once it is released, as on a page that was
              ready, and taps on a phone; the worker made once the board
              has been painted

Where NUMCAGE_PAGE_SHOTS names a folder, the new scenarios leave their
views there as PNG files, to be looked at.

Run by Debian's /usr/bin/python3 with python3-selenium and python3-pil.
Exits 0 when every check holds, 1 with the reason otherwise."""

import http.server
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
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


def dumped(puzzle_dump, size, seed, count, one_solution=False):
    """puzzle-dump's puzzles (with `one_solution`, those of one solution
    only): each {"solution": [[...]], "areas": [[...]], "clues": [...]}."""
    command = [puzzle_dump, "--size", str(size), "--seed", str(seed), "--count", str(count)]
    out = subprocess.run(command + (["--one-solution"] if one_solution else []),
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
    def __init__(self, page, seed, phone=False, no_worker=False, first_script=None, window=(1200, 800), scale=1,
                 screen=None, media=None, prefs=None, url=None, flags=(), board=True):
        """`screen` (width, height): a touch screen of that size, as `phone`
        is a 390 x 844 one; `scale`: the device scale; `media`: emulated CSS
        media features by name; `prefs`: Chromium's preferences; `url`: the
        page's address when it is not opened from disk; `flags`: Chromium's
        own, added; `board`: whether to wait for the board."""
        self.folder = tempfile.mkdtemp()
        # The page alone in a folder of its own: it needs nothing beside it.
        self.path = os.path.join(self.folder, "numcage.html")
        shutil.copy(page, self.path)
        options = Options()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--user-data-dir=" + os.path.join(self.folder, "profile"),
                     "--window-size=%d,%d" % window, "--force-device-scale-factor=%s" % scale, *flags]:
            options.add_argument(flag)
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium refuses to start as root without it
        if phone:
            screen = (390, 844)
        if screen:
            options.add_experimental_option("mobileEmulation", {
                "deviceMetrics": {"width": screen[0], "height": screen[1], "pixelRatio": 3, "touch": True},
                "userAgent": "Mozilla/5.0 (Linux; Android 14) Mobile"})
        if prefs:
            options.add_experimental_option("prefs", prefs)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                       options=options)
        self.url = url or "file://" + self.path
        if media:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": name, "value": value} for name, value in media.items()]})
        if no_worker:
            # A browser that starts no worker for the page.
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "window.Worker = undefined;"})
        if first_script:
            # Runs before anything of the page's own.
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": first_script})
        self.driver.get(self.url + "#seed=%d" % seed)
        if board and not wait_for(self.started):
            raise SystemExit("FAIL: the page drew no board")

    def started(self):
        """Whether the page's game has started, its board drawn; its frame
        alone stands before."""
        return self.js("return typeof Page !== 'undefined' && !Page.waiting() && "
                       "document.querySelectorAll('#board .cell:not([hidden])').length > 0")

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

    def image(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def shot(self, name):
        """Keeps a screenshot of the view as NAME.png in $NUMCAGE_PAGE_SHOTS, when set, to be looked at."""
        folder = os.environ.get("NUMCAGE_PAGE_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.driver.save_screenshot(os.path.join(folder, name + ".png"))

    def rect(self, element):
        return self.js("const b = arguments[0].getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]",
                       element)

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


def quick_click(page, element, count):
    """A press and release in the middle of `element`, Chromium's `count`-th
    click in quick succession there."""
    x, y = page.js("const b = arguments[0].getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]",
                   element)
    for kind in ("mousePressed", "mouseReleased"):
        page.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": x, "y": y, "button": "left",
                                                                 "clickCount": count})


def play_by_mouse(page, puzzle):
    same_board(page, puzzle, [[0] * 5 for _ in range(5)], "the seeded puzzle, as puzzle-dump prints it")
    check(page.driver.title == "Numcage", "the page's title is Numcage")
    icon = page.js("const l = document.querySelector('link[rel=icon]'); return l && l.href")
    check(bool(icon) and icon.startswith("data:image/png;base64,") and len(icon) > 200, "the page carries its icon")
    # A click in a cell's strip above its number selects nothing.
    cell = page.cell(0, 0)
    ActionChains(page.driver, duration=0).move_to_element_with_offset(cell, 0, -25).click().perform()
    check(page.state()["selRow"] == -1, "a click in the strip above a cell's number selects nothing")
    # Quick clicks come in pairs, as on the desktop: a click, then the
    # second of a double-click, which is no click.
    for count, selected in ((1, True), (2, True), (3, False), (4, False)):
        quick_click(page, cell, count)
        check((page.state()["selRow"] == 0) == selected, "click %d in quick succession: the cell %s" %
              (count, "selected" if selected else "deselected"))
    n = len(puzzle["solution"])
    for r in range(n):
        for c in range(n):
            page.click(page.cell(r, c))
            page.click(page.button("bt%d" % puzzle["solution"][r][c]))
    same_board(page, puzzle, puzzle["solution"], "the solution entered by clicks")
    page.click(page.button("btDone"))
    close_box(page, SOLVED, "Done", lambda: page.click(page.button("boxOk")))
    check(page.focused_id() == "bt1", "OK clicked: the focus on the first number button (%r)" % page.focused_id())
    check(page.js("return document.getElementById('btDone').disabled"), "Done disabled after the verdict")
    errors = page.console_errors()
    check(not errors, "no console error: %r" % errors)
    asked = page.requests()
    check(not asked, "no request made: %r" % asked)


# The keyboard's events as Chromium takes them from the system: a key held
# down sends keydowns marked as repeats after its first.
KEY_CODES = {"Enter": ("Enter", 13, "\r"), " ": ("Space", 32, " "), "ArrowRight": ("ArrowRight", 39, None),
             "F10": ("F10", 121, None)}


def key_event(page, kind, key, repeat=False):
    code, vk, text = KEY_CODES[key]
    params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": vk, "nativeVirtualKeyCode": vk,
              "autoRepeat": repeat}
    if kind == "keyDown" and text:
        params["text"] = text
    elif kind == "keyDown":
        params["type"] = "rawKeyDown"
    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", params)


def hold_key(page, key, repeats):
    """`key` held down for its first keydown and `repeats` repeated ones, then released."""
    key_event(page, "keyDown", key)
    for _ in range(repeats):
        key_event(page, "keyDown", key, repeat=True)
    key_event(page, "keyUp", key)


def play_held(page):
    n = 5
    empty = [["" for _ in range(n)] for _ in range(n)]
    numbers = lambda: [[cell[0] for cell in row] for row in page.shown()]
    for key, name in (("Enter", "Return"), (" ", "Space")):
        page.js("document.getElementById('btDone').focus()")
        hold_key(page, key, 10)
        check(page.box() == ["Numcage", NOT_SOLVED], "%s held on Done: its verdict stays open (%r)" % (name, page.box()))
        hold_key(page, key, 3)
        check(page.box() is None and page.focused_id() == "btShow",
              "%s held in the box: closed, the focus on Show (%r)" % (name, page.focused_id()))
        check(numbers() == empty and page.state()["btShow"], "%s held: Show not pressed by its repeats" % name)
        page.click(page.button("mPuzzle"))
        page.click(page.button("mPuzzleNew"))
    # A held Return on a menu item chooses it once; its repeats do not press
    # the button that has the focus back.
    page.js("document.getElementById('btDone').focus()")
    key_event(page, "keyDown", "F10")
    key_event(page, "keyUp", "F10")
    said = page.state()["saidSerial"]
    hold_key(page, "Enter", 3)
    check(page.state()["saidSerial"] == said + 1 and page.box() is None and page.state()["btDone"],
          "Return held on New: one New, Done not pressed (%r, box %r)" % (page.said(), page.box()))
    # The board's keys repeat, as on the desktop.
    page.click(page.cell(2, 0))
    hold_key(page, "ArrowRight", 3)
    state = page.state()
    check((state["selRow"], state["selCol"]) == (2, 4), "Right held with three repeats: four cells on (%r, %r)"
          % (state["selRow"], state["selCol"]))


def press(page, key):
    """One key pressed and released, as the keyboard sends it."""
    key_event(page, "keyDown", key)
    key_event(page, "keyUp", key)


def menus_closed(page):
    return page.js("return document.querySelector('#menubar .menu:not([hidden])') === null")


def play_menus(page):
    number = lambda r, c: page.state()["cells"][r][c]["text"]
    # After a menu used by the mouse, the focus goes back where it was, or
    # to the board when nothing had it: a fresh page, a click on the background.
    for what, before, back in (("on a fresh page", None, "board"),
                               ("after a click on the background", "laTitle", "laGrid22"),
                               ("from a number button", "bt3", "bt3")):
        if before:
            page.click(page.button(before))
        page.click(page.button("mOptions"))
        page.click(page.button("mOptionsBorders"))
        check(page.focused_id() == back, "Area borders by the mouse %s: the focus back on %s (%r)"
              % (what, back, page.focused_id()))
        if back == "board":  # the first arrow selects the top-left cell
            page.keys(Keys.ARROW_RIGHT, Keys.ARROW_DOWN, Keys.ARROW_DOWN, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT)
        page.keys("4")
        check(number(2, 2) == "4", "%s: then the board's keys write (%r)" % (what, number(2, 2)))
        page.keys(Keys.BACKSPACE)
    # The checked items are named by their texts alone; their states say the marks.
    page.click(page.button("mOptions"))
    page.click(page.button("mOptionsSize"))
    items = []
    for node in page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
        if node.get("role", {}).get("value") in ("menuitemradio", "menuitemcheckbox"):
            checked = [p["value"]["value"] for p in node.get("properties", []) if p.get("name") == "checked"]
            items.append((node["name"]["value"], checked))
    check(sorted(items) == [("4 x 4", ["false"]), ("5 x 5", ["true"]), ("6 x 6", ["false"]), ("Area borders", ["true"]),
                            ("One solution only", ["false"])],
          "the size and check items by name and state: %r" % items)
    page.keys(Keys.ESCAPE, Keys.ESCAPE)
    # With the closed menu bar focused, the board's keys work; after F10
    # one Escape gives them back.
    page.click(page.cell(2, 2))
    ActionChains(page.driver, duration=0).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
    check(page.focused_id() in ("mPuzzle", "mOptions") and menus_closed(page),
          "Shift+Tab from the cell: the closed menu bar (%r)" % page.focused_id())
    page.keys("5")
    check(number(2, 2) == "5", "a digit with the closed menu bar focused writes (%r)" % number(2, 2))
    page.keys(Keys.BACKSPACE)
    check(number(2, 2) == "", "Backspace there clears (%r)" % number(2, 2))
    page.keys(Keys.TAB)
    press(page, "F10")
    check(page.focused_id() == "mPuzzleNew", "F10: New (%r)" % page.focused_id())
    page.keys(Keys.ESCAPE)
    check(menus_closed(page) and page.focused_id() == "laGrid22",
          "one Escape: the menu closed, the focus back on the cell (%r)" % page.focused_id())
    page.keys("1")
    check(number(2, 2) == "1", "and a digit writes (%r)" % number(2, 2))
    page.keys(Keys.BACKSPACE)
    # A press that closes an open menu does nothing else.
    page.click(page.button("bt3"))
    for what, target in (("a cell", page.cell(1, 1)), ("Done", page.button("btDone")),
                         ("a number button", page.button("bt2")), ("the menu's own title", page.button("mOptions"))):
        before = page.state()
        page.click(page.button("mOptions"))
        page.click(target)
        check(menus_closed(page) and page.state() == before and page.box() is None and page.focused_id() == "bt3",
              "a click on %s with a menu open: the menu closed, nothing else (the focus on %r)"
              % (what, page.focused_id()))
    # F10 in a menu or the box: the page takes it, and nothing happens.
    page.js("window.f10 = []; window.addEventListener('keydown', e => e.key === 'F10' && f10.push(e.defaultPrevented))")
    press(page, "F10")
    press(page, "F10")
    check(page.focused_id() == "mPuzzleNew" and not menus_closed(page), "F10 in the open menu: it stays open on New")
    page.keys(Keys.ESCAPE)
    page.click(page.button("btDone"))
    press(page, "F10")
    check(page.box() is not None and page.js("return document.getElementById('box').contains(document.activeElement)"),
          "F10 in the box: it stays open with the focus")
    check(page.js("return f10") == [True, True, True], "every F10 taken from the browser: %r" % page.js("return f10"))
    # A smaller New with the selected cell off the new board: the focus on
    # the board, and the hidden cells neither Tab stops nor selected.
    page.keys(Keys.ENTER)
    page.click(page.button("mPuzzle"))
    page.click(page.button("mPuzzleNew"))
    page.click(page.cell(4, 4))
    page.click(page.button("mOptions"))
    page.click(page.button("mOptionsSize"))
    page.click(page.button("mOptionsSize4"))
    check(page.focused_id() == "laGrid44", "4 x 4 chosen: the focus back on the selected cell (%r)" % page.focused_id())
    press(page, "F10")
    press(page, "Enter")
    hidden = page.js("""return [...document.querySelectorAll('#board .cell')].filter(c => !c.checkVisibility())
                          .filter(c => c.tabIndex >= 0 || c.getAttribute('aria-selected') === 'true').map(c => c.id)""")
    check(page.state()["size"] == 4 and page.focused_id() == "board" and not hidden,
          "F10, Return: a 4 x 4 board with the focus (%r), no hidden cell a Tab stop or selected (%r)"
          % (page.focused_id(), hidden))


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
  window.workerMade = true;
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
                # The page makes its worker once its board has been painted.
                wait_for(lambda: page.js("return window.workerMade === true"))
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


# Keeps every job the page gives its worker, in window.jobsPosted.
RECORD_JOBS = """
const RealWorker = window.Worker;
window.jobsPosted = [];
window.Worker = function (url) {
  const worker = new RealWorker(url), post = worker.postMessage.bind(worker);
  worker.postMessage = job => { jobsPosted.push(job); post(job); };
  return worker;
};
"""


def play_stream(page_file, seed, puzzles):
    puzzles = dumped(PUZZLE_DUMP, 5, seed, 7)
    empty = [[0] * 5 for _ in range(5)]
    page = Page(page_file, seed, first_script=RECORD_JOBS)
    try:
        new = lambda: page.js("document.getElementById('mPuzzleNew').click(); return Page.waiting()")
        held = lambda: page.js("return Module.aheadHeld()")
        check(bool(wait_for(lambda: held() == 3, 60)), "three puzzles made ahead (%d)" % held())
        for k in range(1, 4):
            check(not new(), "New %d in a row waits for nothing" % k)
            same_board(page, puzzles[k], empty, "New %d in a row: puzzle-dump's" % k)
        check(bool(wait_for(lambda: held() == 3, 60)), "three made ahead again (%d)" % held())
        # Another tab in front: the page is hidden, and gives its worker nothing.
        other = page.driver.execute_cdp_cmd("Target.createTarget", {"url": "about:blank"})["targetId"]
        check(bool(wait_for(lambda: page.js("return document.visibilityState") == "hidden", 5)), "the page hidden")
        posted = page.js("return jobsPosted.length")
        check(not new(), "hidden: New takes a puzzle made ahead")
        same_board(page, puzzles[4], empty, "hidden: New's puzzle is puzzle-dump's")
        time.sleep(1)
        check(page.js("return jobsPosted.length") == posted and held() == 2,
              "hidden: no job to the worker after New (%d jobs, %d held)" % (page.js("return jobsPosted.length") - posted,
                                                                             held()))
        for item in ("mOptionsSize6", "mOptionsSize5"):
            page.js("document.getElementById(arguments[0]).click()", item)
        time.sleep(0.5)
        check(page.js("return jobsPosted.length") == posted and held() == 0,
              "hidden: no job after two size items (%d jobs, %d held)" % (page.js("return jobsPosted.length") - posted, held()))
        page.driver.execute_cdp_cmd("Target.closeTarget", {"targetId": other})
        check(bool(wait_for(lambda: page.js("return document.visibilityState") == "visible", 5)), "the page shown again")
        check(bool(wait_for(lambda: held() == 3, 60)), "shown: three made ahead again (%d)" % held())
        for k in range(5, 7):
            check(not new(), "shown: New %d waits for nothing" % k)
            same_board(page, puzzles[k], empty, "shown: New %d's puzzle is puzzle-dump's" % k)
        errors = page.console_errors()
        check(not errors, "no console error: %r" % errors)
    finally:
        page.close()


SHIFT_TAB = ("shift", Keys.TAB)
# What the player types and clicks while New waits for its puzzle, from the
# board's focus after a 6 x 6 New chosen by the mouse: keys (with their
# browser actions: Tab moves the focus, Space and Return press a button),
# clicks, and keys for a box that a held Done opens.
TYPED = [
    ("Tab, Space: Done", [Keys.TAB, Keys.SPACE]),
    ("Tab, Return, Escape: Done and its box closed", [Keys.TAB, Keys.ENTER, Keys.ESCAPE]),
    ("Tab, Space, Return, Space: Done, its box closed, Show", [Keys.TAB, Keys.SPACE, Keys.ENTER, Keys.SPACE]),
    ("an arrow, a digit, Tab, Tab, Space: a number button", [Keys.ARROW_RIGHT, "3", Keys.TAB, Keys.TAB, Keys.SPACE]),
    ("an arrow, Tab, Shift+Tab, an arrow, a digit", [Keys.ARROW_RIGHT, Keys.TAB, SHIFT_TAB, Keys.ARROW_DOWN, "4"]),
    ("clicks and keys", [("click", "laGrid11"), "4", Keys.ARROW_DOWN, ("click", "bt2"), Keys.ARROW_RIGHT, Keys.DELETE]),
    ("a click on Done, Return, Space", [("click", "btDone"), Keys.ENTER, Keys.SPACE]),
    ("the menu bar by Shift+Tab: a digit, Down, Escape, Right",
     [Keys.ARROW_RIGHT, SHIFT_TAB, "5", Keys.ARROW_DOWN, Keys.ESCAPE, Keys.ARROW_RIGHT]),
    ("a click that closes a menu", [("click", "mPuzzle"), ("click", "laGrid22"), "1"]),
    ("4 x 4 and New by keys, which waits again, then keys",
     [Keys.F10, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ENTER, Keys.F10, Keys.ENTER, Keys.ARROW_RIGHT, "2", Keys.TAB]),
]


def snapshot(page):
    """Everything the player can tell: the game's state, the focus, the box,
    the open menus and the live region."""
    state = page.state()
    menus = page.js("return [...document.querySelectorAll('#menubar .menu:not([hidden])')].map(m => m.previousElementSibling.id)")
    return {"state": state, "focus": page.focused_id(), "box": page.box(), "menus": menus, "said": page.said()}


def play_typed(page_file, seed):
    ends = {}
    for worker in (True, False):
        page = Page(page_file, seed, no_worker=not worker, first_script=HOLD_JOBS if worker else None)
        try:
            for what, actions in TYPED:
                page.driver.refresh()
                wait_for(page.started)
                if worker:
                    wait_for(lambda: page.js("return window.workerMade === true"))
                    page.js("window.holdJobs = true")
                for item in ("mOptions", "mOptionsSize", "mOptionsSize6", "mPuzzle", "mPuzzleNew"):
                    page.click(page.button(item))
                if worker:
                    check(page.js("return Page.waiting()"), "%s: New waits for the worker" % what)
                chain = ActionChains(page.driver, duration=0)
                for action in actions:
                    if action == SHIFT_TAB:
                        chain.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT)
                    elif isinstance(action, tuple):
                        chain.move_to_element(page.button(action[1])).click()
                    else:
                        chain.send_keys(action)
                chain.perform()
                if worker:
                    page.js("window.releaseJobs()")
                    check(bool(wait_for(lambda: not page.js("return Page.waiting()"), 30)), "%s: New has its puzzle" % what)
                ends.setdefault(what, []).append(snapshot(page))
            errors = page.console_errors()
            check(not errors, "no console error (worker %s): %r" % ("on" if worker else "off", errors))
        finally:
            page.close()
    for what, (held, direct) in ends.items():
        differs = {k: (held[k], direct[k]) for k in held if held[k] != direct[k] and k != "state"}
        if held["state"] != direct["state"]:
            differs["state"] = {k: (held["state"][k], direct["state"][k]) for k in held["state"]
                                if held["state"][k] != direct["state"][k]}
        check(not differs, "%s, typed while New waits: as without a worker %s" % (what, differs or ""))
def rgb(css):
    """(r, g, b) of a computed CSS colour "rgb(r, g, b)" or "rgba(...)"."""
    return tuple(int(float(v)) for v in css[css.index("(") + 1:css.index(")")].replace("/", ",").split(",")[:3])


def contrast(one, other):
    """WCAG's contrast ratio of two (r, g, b) colours."""
    def luminance(colour):
        lin = [v / 255 / 12.92 if v <= 10 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in colour]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    high, low = sorted((luminance(one), luminance(other)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def area_colours():
    """The fifteen area colours, as game/puzzle.h lists them."""
    source = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "game", "puzzle.h")).read()
    table = source[source.index("AreaColours"):]
    table = table[:table.index("};")]
    return [tuple(map(int, m)) for m in re.findall(r"Rgb\((\d+), (\d+), (\d+)\)", table)]


def choose(page, menu, *items):
    """Menu `menu`, then each of `items`, by clicks."""
    page.click(page.button(menu))
    for item in items:
        page.click(page.button(item))


def facing_right(puzzle):
    n = len(puzzle["areas"])
    return [[c + 1 < n and puzzle["areas"][r][c] != puzzle["areas"][r][c + 1] for c in range(n)] for r in range(n)]


def play_forced(page_file, seed, puzzles):
    puzzle = puzzles[0]
    n = len(puzzle["areas"])
    for scheme in ("light", "dark"):
        page = Page(page_file, seed, media={"forced-colors": "active", "prefers-color-scheme": scheme})
        try:
            system = page.js("""const probe = document.createElement('div');
                probe.style.cssText = 'forced-color-adjust:none;background:Canvas;color:CanvasText;outline:1px solid Highlight';
                document.body.append(probe);
                const style = getComputedStyle(probe), colours = [style.backgroundColor, style.color];
                probe.style.background = 'Highlight';
                colours.push(getComputedStyle(probe).backgroundColor);
                probe.remove();
                return colours;""")
            canvas, ink = rgb(system[0]), rgb(system[1])
            # Chromium draws Highlight as a background with some transparency: over Canvas.
            parts = system[2][system[2].index("(") + 1:-1].split(",")
            alpha = float(parts[3]) if len(parts) > 3 else 1
            highlight = tuple(round(alpha * float(v) + (1 - alpha) * b) for v, b in zip(parts[:3], canvas))
            check((sum(canvas) < 384) == (scheme == "dark") and canvas not in (ink, highlight),
                  "forced colours, %s: Canvas %r, CanvasText %r, Highlight %r" % (scheme, canvas, ink, highlight))
            mark = page.js("return document.getElementById('mOptionsBorders').getAttribute('aria-checked')")
            check(page.state()["borders"] and mark == "true", "%s: Area borders on from the start, and checked (%r)"
                  % (scheme, mark))
            page.click(page.cell(1, 1))
            page.shot("forced-colours-" + scheme)
            image = page.image()
            lines, bands, selection = [], [], []
            for r in range(n):
                for c in range(n):
                    left, top, right, bottom = [int(v) for v in page.rect(page.cell(r, c))]
                    middle = (top + bottom) // 2
                    inside = image.getpixel((right - 10, bottom - 10))
                    if (r, c) == (1, 1):
                        selection += [(r, c, inside)] if max(abs(a - b) for a, b in zip(inside, highlight)) > 2 else []
                        continue
                    edges = [image.getpixel(at) for at in ((left, middle), (right - 1, middle), (left + 10, top))]
                    lines += [(r, c, edges)] if edges != [ink] * 3 else []
                    selection += [(r, c, inside)] if inside != canvas else []
                    band = image.getpixel((right - 2, middle))
                    bands += [(r, c, band)] if (band == ink) != facing_right(puzzle)[r][c] else []
            check(not lines, "%s: every cell's outline drawn in CanvasText (not: %r)" % (scheme, lines))
            check(not bands, "%s: an area border on exactly the right sides that face another area (not: %r)"
                  % (scheme, bands))
            check(not selection, "%s: the selected cell in Highlight, the others on Canvas (not: %r)"
                  % (scheme, selection))
            choose(page, "mOptions", "mOptionsBorders")
            mark = page.js("return document.getElementById('mOptionsBorders').getAttribute('aria-checked')")
            image = page.image()
            none = all(image.getpixel((int(page.rect(page.cell(r, c))[2]) - 2,
                                       int(sum(page.rect(page.cell(r, c))[1::2]) / 2))) != ink
                       for r in range(n) for c in range(n) if (r, c) != (1, 1))
            check(mark == "false" and none, "%s: Area borders off: unchecked (%r) and no border drawn" % (scheme, mark))
            check(not page.console_errors(), "%s: no console error" % scheme)
        finally:
            page.close()


def laid_out(page, what):
    """The board in a grid of square cells, the number buttons in their own row."""
    size = page.js("const b = document.getElementById('laGrid00').getBoundingClientRect(); return [b.width, b.height]")
    step = page.rect(page.cell(0, 1))[0] - page.rect(page.cell(0, 0))[0]
    one, done = page.rect(page.button("bt1")), page.rect(page.button("btDone"))
    check(size[0] == size[1] and size[0] in (52, 60) and step == size[0] and one[1] != done[1],
          "%s: cells of %r in a grid (step %r), Done in a row of its own" % (what, size, step))


def play_width(page_file, seed, puzzles):
    # A window of 1037 device pixels at a scale of 1.25: 1039.2 CSS pixels.
    page = Page(page_file, seed, window=(1037, 900), scale=1.25)
    try:
        width = page.js("return visualViewport.width")
        between = page.js("return matchMedia('(min-width: 1039.01px) and (max-width: 1039.99px)').matches")
        check(between, "a width between 1039 and 1040 CSS pixels (%r without the scroll bar)" % width)
        laid_out(page, "between 1039 and 1040 pixels")
        page.shot("width-1039.2")
    finally:
        page.close()


def within(page, selector, width, what):
    """Every element of `selector` that shows lies within 0..width."""
    boxes = page.js("""return [...document.querySelectorAll(arguments[0])].filter(e => e.getClientRects().length)
                         .map(e => { const b = e.getBoundingClientRect(); return [e.id || e.className, b.left, b.right]; })""",
                    selector)
    out = [b for b in boxes if b[1] < 0 or b[2] > width]
    check(boxes and not out, "%s: all %d within 0..%d (out: %r)" % (what, len(boxes), width, out))


def text_fits(page, selector, what):
    """The text of every element of `selector` lies inside it, on one line, or
    where it is more than its box, the box scrolls."""
    faults = page.js("""return [...document.querySelectorAll(arguments[0])].filter(e => e.getClientRects().length)
        .map(e => {
          const box = e.getBoundingClientRect(), range = document.createRange();
          range.selectNodeContents(e);
          const text = range.getBoundingClientRect(), style = getComputedStyle(e);
          const scrolls = ['auto', 'scroll'].includes(style.overflowY);
          if (e.tagName === 'BUTTON')
            return range.getClientRects().length === 1 && text.left >= box.left && text.right <= box.right &&
                   text.top >= box.top && text.bottom <= box.bottom ? null : e.id;
          return e.scrollWidth <= e.clientWidth && (e.scrollHeight <= e.clientHeight || scrolls) ? null : e.id;
        }).filter(x => x);""", selector)
    check(not faults, "%s: no text cut or lost (%r)" % (what, faults))


def play_narrow(page_file, seed, puzzles):
    page = Page(page_file, seed, screen=(320, 568))
    try:
        width = page.js("return window.innerWidth")
        check(width == 320, "a 320-pixel-wide screen (%r)" % width)
        check(page.js("return document.documentElement.scrollWidth <= innerWidth"), "no sideways scrolling")
        within(page, "#client *, #menubar > li", 320, "the controls, the texts and the menu bar")
        text_fits(page, ".memo, #client button", "at 320")
        laid_out(page, "at 320")
        page.shot("narrow-320x568")
        tap(page, page.button("mHelp"))
        tap(page, page.button("mHelpAbout"))
        check(bool(wait_for(page.box, 5)), "the About box opens")
        within(page, "#box, #box *", 320, "the About box")
        check(page.js("const b = document.getElementById('box'); return b.scrollWidth <= b.clientWidth"),
              "the About box's text within it")
        page.shot("narrow-320x568-about")
    finally:
        page.close()


def play_submenus(page_file, seed, puzzles):
    for width in (320, 360, 390):
        page = Page(page_file, seed, screen=(width, 740))
        try:
            tap(page, page.button("mOptions"))
            tap(page, page.button("mOptionsSize"))
            check(page.js("return !document.getElementById('mOptionsSize4').closest('.menu').hidden"),
                  "%d: Options > Puzzle size open" % width)
            within(page, "#menubar .menu:not([hidden])", width, "%d: the open menus" % width)
            check(page.js("return document.documentElement.scrollWidth <= innerWidth"),
                  "%d: no sideways scrolling with the submenu open" % width)
            page.shot("submenu-%d" % width)
            tap(page, page.button("mOptionsSize4"))
            check(page.state()["nextSize"] == 4, "%d: 4 x 4 chosen by a tap" % width)
            tap(page, page.button("mHelp"))
            within(page, "#menubar .menu:not([hidden])", width, "%d: the Help menu" % width)
        finally:
            page.close()


def ink_boxes(page, n, part):
    """Each cell's box of dark pixels, with only its `part` ("clue" or "num") shown."""
    other = "num" if part == "clue" else "clue"
    page.js("document.querySelectorAll('.%s').forEach(e => e.style.visibility = 'hidden')" % other)
    image = page.image()
    page.js("document.querySelectorAll('.%s').forEach(e => e.style.visibility = '')" % other)
    scale = image.width / page.js("return innerWidth")  # device pixels a CSS pixel
    boxes = []
    for r in range(n):
        for c in range(n):
            left, top, right, bottom = [int(v) for v in page.rect(page.cell(r, c))]
            ink = [(x, y) for x in range(left + 2, right - 2) for y in range(top + 2, bottom - 2)
                   if sum(image.getpixel((int(x * scale), int(y * scale)))) < 200]
            boxes.append((min(y for _, y in ink), max(y for _, y in ink)) if ink else None)
    return boxes


def play_large_text(page_file, seed, puzzles):
    for what, screen in (("the desktop layout", None), ("a phone", (390, 844))):
        page = Page(page_file, seed, screen=screen, prefs={"webkit": {"webprefs": {"minimum_font_size": 24}}})
        try:
            size = page.js("return getComputedStyle(document.querySelector('.clue')).fontSize")
            check(size == "24px", "%s: the clues at the minimum font size (%s)" % (what, size))
            text_fits(page, ".memo, #client button, #laTitle", what)
            choose(page, "mOptions", "mOptionsSize", "mOptionsSize6")
            longest = 0
            for _ in range(8):
                choose(page, "mPuzzle", "mPuzzleNew")
                page.click(page.button("btDone"))
                close_box(page, NOT_SOLVED, "Done", lambda: page.keys(Keys.ENTER))
                page.click(page.button("btShow"))
                clues = page.js("""return [...document.querySelectorAll('.cell:not([hidden])')].map(cell => {
                    const b = cell.getBoundingClientRect(), t = cell.querySelector('.clue').getBoundingClientRect();
                    return [cell.id, cell.querySelector('.clue').textContent,
                            t.left >= b.left && t.right <= b.right && t.top >= b.top && t.bottom <= b.bottom]; })""")
                longest = max([longest] + [len(text) for _, text, _ in clues])
                spill = [name for name, text, inside in clues if text and not inside]
                apart = [(c, u) for c, u in zip(ink_boxes(page, 6, "clue"), ink_boxes(page, 6, "num"))
                         if c and u and c[1] >= u[0]]
                check(not spill and not apart, "%s: every clue inside its cell (out: %r), above its number (not: %r)"
                      % (what, spill, apart))
                if longest >= 4:
                    break
            check(longest >= 4, "%s: clues of up to %d characters seen" % (what, longest))
            page.shot("min-font-24-" + what.split()[-1])
        finally:
            page.close()


def play_ring(page_file, seed, puzzles):
    puzzle = puzzles[0]
    page = Page(page_file, seed)
    try:
        choose(page, "mOptions", "mOptionsBorders")
        column = facing_right(puzzle)[0].index(True)
        page.js("document.getElementById('board').focus()")
        page.keys(*[Keys.ARROW_RIGHT] * (column + 1))
        cell = page.cell(0, column)
        check(page.focused_id() == cell.get_attribute("id") and page.state()["cells"][0][column]["fill"] == "#000000",
              "by keys: the selected cell, black, has the focus")
        ring = page.js("const s = getComputedStyle(document.activeElement); return [s.outlineStyle, s.outlineColor]")
        check(ring[0] != "none" and contrast(rgb(ring[1]), (0, 0, 0)) >= 3,
              "its ring %r: %.2f:1 on black" % (ring, contrast(rgb(ring[1]), (0, 0, 0))))
        left, top, right, bottom = [int(v) for v in page.rect(cell)]
        middle = (top + bottom) // 2
        image = page.image()
        band = [image.getpixel((right - 1 - k, middle)) for k in (1, 2)]
        check(band == [(255, 255, 255)] * 2, "the white area border on its right side whole beside the ring (%r)" % band)
        check(any(image.getpixel((right - 1 - k, middle)) == rgb(ring[1]) for k in range(3, 8)),
              "the ring drawn inside the border")
        page.shot("ring-on-black")
        page.keys("1")
        ring = page.js("const s = getComputedStyle(document.activeElement); return [s.outlineStyle, s.outlineColor]")
        worst = min(contrast(rgb(ring[1]), colour) for colour in area_colours())
        check(ring[0] != "none" and len(area_colours()) == 15 and worst >= 3,
              "a number written: its ring %r at least %.2f:1 on each of the 15 area colours" % (ring, worst))
        page.click(page.cell(2, 2))
        ring = page.js("const s = getComputedStyle(document.activeElement); return [document.activeElement.id, s.outlineStyle]")
        check(ring == ["laGrid22", "none"], "a cell selected by the mouse has the focus and no ring (%r)" % ring)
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


# Before the page's scripts: the game's module instantiated only once the
# test calls releaseModule(), and what the page has drawn when it makes its
# worker.
HOLD_MODULE = """
window.modulesHeld = 0;
const instantiate = WebAssembly.instantiate;
let release;
const released = new Promise(resolve => { release = resolve; });
window.releaseModule = () => release();
WebAssembly.instantiate = (...args) => { ++window.modulesHeld; return released.then(() => instantiate(...args)); };
window.workerMade = null;
const RealWorker = window.Worker;
window.Worker = function (url) {
  window.workerMade = {board: [...document.querySelectorAll("#board .clue")].some(c => c.textContent !== ""),
                       painted: performance.getEntriesByType("paint").length};
  return new RealWorker(url);
};
"""
# Where the frame's parts stand, and the controls' states.
FRAME = """
const parts = [...document.querySelectorAll("#menubar [role=menuitem], #client > *, #board .cell:not([hidden])")];
return parts.map(e => {
  const b = e.getBoundingClientRect();
  // The board's texts are the game's.
  return [e.id || e.className, e.closest("#board") ? "" : e.textContent, e.disabled === true, b.left, b.top, b.width,
          b.height];
});"""
# A click and keys: a number in a cell, the next, then Done by Tab and Space.
BEFORE_READY = [("click", "laGrid11"), "3", Keys.ARROW_RIGHT, "4", Keys.TAB, Keys.SPACE]


def type_actions(page, actions):
    chain = ActionChains(page.driver, duration=0)
    for action in actions:
        if isinstance(action, tuple):
            chain.move_to_element(page.button(action[1])).click()
        else:
            chain.send_keys(action)
    chain.perform()


def play_frame(page_file, seed, puzzles):
    # As on a page whose game had started before the player's first event.
    page = Page(page_file, seed)
    try:
        frame = page.js(FRAME)
        type_actions(page, BEFORE_READY)
        ready = snapshot(page)
    finally:
        page.close()
    page = Page(page_file, seed, first_script=HOLD_MODULE, board=False)
    try:
        drawn = wait_for(lambda: page.js("return document.querySelectorAll('#board .cell:not([hidden])').length"), 10)
        check(page.js("return window.modulesHeld === 1 && typeof Module.state === 'undefined'"),
              "the module held: not instantiated, no game")
        check(drawn == 25, "the module held: the board's 5 x 5 cells drawn (%r)" % drawn)
        held = page.js(FRAME)
        check(held == frame,
              "the module held: the menus, texts, buttons (with their states) and cells where they stand once the "
              "game has started%s" % ("" if held == frame else ": %r, not %r" % (held, frame)))
        image, box = page.image(), page.rect(page.driver.find_element(By.ID, "board"))
        top = [image.getpixel((x, int(box[1]))) for x in range(int(box[0]), int(box[2]))]
        dark = sum(1 for pixel in top if max(pixel) < 80)
        check(dark >= 0.9 * len(top), "the module held: the board's outline drawn (%d of %d pixels dark)" % (dark, len(top)))
        page.shot("frame")
        type_actions(page, BEFORE_READY)
        check(page.js("return window.modulesHeld === 1 && typeof Module.state === 'undefined'"),
              "the click and keys typed with the module held")
        page.js("window.releaseModule()")
        check(bool(wait_for(page.started, 10)), "released: the game starts")
        after = snapshot(page)
        differs = {k: (after[k], ready[k]) for k in after if after[k] != ready[k]}
        check(not differs, "released: the click and keys typed before acted in order, as on a page that was ready %s"
              % (differs or ""))
        page.keys(Keys.ENTER)
        numbers = [[0] * 5 for _ in range(5)]
        numbers[1][1], numbers[1][2] = 3, 4
        same_board(page, puzzles[0], numbers, "released: puzzle-dump's first puzzle, with the numbers typed")
        made = wait_for(lambda: page.js("return window.workerMade"), 10)
        check(bool(made) and made["board"] and made["painted"] > 0,
              "the worker made once the board has its puzzle and the page has been painted (%r)" % made)
        choose(page, "mPuzzle", "mPuzzleNew")
        same_board(page, puzzles[1], [[0] * 5 for _ in range(5)], "New: puzzle-dump's second puzzle")
        errors = page.console_errors()
        check(not errors, "no console error: %r" % errors)
    finally:
        page.close()
    # Taps on a phone: a cell, then a number; the cell beside it, then Notes and a number.
    page = Page(page_file, seed, phone=True, first_script=HOLD_MODULE, board=False)
    try:
        wait_for(lambda: page.js("return document.querySelectorAll('#board .cell:not([hidden])').length"), 10)
        for name in ("laGrid00", "bt2", "laGrid01", "btNotes", "bt5"):
            tap(page, page.button(name))
        check(page.js("return window.modulesHeld === 1 && typeof Module.state === 'undefined'"),
              "a phone: five taps with the module held")
        page.js("window.releaseModule()")
        check(bool(wait_for(page.started, 10)), "a phone, released: the game starts")
        state = page.state()
        got = [state["cells"][0][0]["text"], state["cells"][0][1]["notes"], state["notes"], state["selCol"]]
        check(got == ["2", "5", True, 1], "a phone, released: the taps acted in order: 2 written, notes mode on and "
              "note 5 in the next cell, selected (%r)" % got)
    finally:
        page.close()


def play_no_scroll(page_file, seed, puzzles):
    # Scrolled at once, not over some frames, so that a scroll shows when the key is down.
    page = Page(page_file, seed, screen=(390, 600), flags=["--disable-smooth-scrolling"])
    try:
        check(page.js("return document.documentElement.scrollHeight > innerHeight"), "a page taller than the screen")
        page.js("window.scrollTo(0, 0); document.getElementById('board').focus()")
        page.keys(Keys.ARROW_RIGHT)
        for key, name in ((Keys.SPACE, "Space"), (Keys.END, "End"), (Keys.HOME, "Home"), (Keys.ARROW_DOWN, "Down"),
                          ("3", "3"), (Keys.BACKSPACE, "Backspace"), (Keys.ARROW_UP, "Up"), (Keys.PAGE_DOWN, "PageDown")):
            page.js("window.scrollTo(0, 0)")
            page.keys(key)
            moved = page.js("return scrollY")
            cell = page.js("const b = document.activeElement.getBoundingClientRect(); "
                           "return document.activeElement.classList.contains('cell') && b.top >= 0 && b.bottom <= innerHeight")
            check(moved == 0 and cell, "%s on a cell: the page stays (scrolled %r), the cell on the screen" % (name, moved))
    finally:
        page.close()


def play_icons(page_file, seed, puzzles):
    page = Page(page_file, seed)
    try:
        for what, open_box in (("the verdict", lambda: page.click(page.button("btDone"))),
                               ("Copyright", lambda: choose(page, "mHelp", "mHelpCopyright")),
                               ("About", lambda: choose(page, "mHelp", "mHelpAbout"))):
            open_box()
            check(bool(wait_for(page.box, 5)), what + ": the box opens")
            icon = page.js("""const i = document.querySelector('#box svg');
                if (!i) return null;
                const b = i.getBoundingClientRect(), d = document.getElementById('box').getBoundingClientRect();
                return [i.getAttribute('aria-hidden'), b.width, b.height,
                        b.left >= d.left && b.right <= d.right && b.top >= d.top && b.bottom <= d.bottom];""")
            check(icon is not None and icon[0] == "true" and icon[1] >= 24 and icon[2] >= 24 and icon[3],
                  "%s: an information icon in the box, hidden from the accessibility tree (%r)" % (what, icon))
            roles = {role for role, _, _ in ax_nodes(page)}
            check(not roles & {"image", "img", "graphics-document", "SvgRoot"}, "%s: no image read (%r)" % (what, roles))
            page.shot("box-" + what.split()[-1].lower())
            page.keys(Keys.ENTER)
            wait_for(lambda: page.box() is None, 5)
    finally:
        page.close()


# The policy of a strict site: inline script and WebAssembly, nothing built
# from strings, and so no worker from a Blob address either.
POLICY = "script-src 'unsafe-inline' 'wasm-unsafe-eval'"


def play_policy(page_file, seed, puzzles):
    folder = tempfile.mkdtemp()
    shutil.copy(page_file, os.path.join(folder, "numcage.html"))

    class Strict(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=folder, **kwargs)

        def end_headers(self):
            self.send_header("Content-Security-Policy", POLICY)
            super().end_headers()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Strict)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    try:
        page = Page(page_file, seed, url="http://127.0.0.1:%d/numcage.html" % server.server_address[1])
        try:
            n = len(puzzles[0]["solution"])
            same_board(page, puzzles[0], [[0] * n for _ in range(n)], "under the policy: the seeded puzzle")
            page.click(page.cell(0, 0))
            page.click(page.button("bt%d" % puzzles[0]["solution"][0][0]))
            check(page.state()["cells"][0][0]["text"] == str(puzzles[0]["solution"][0][0]), "a number written")
            for k, puzzle in enumerate(puzzles[1:], 2):
                choose(page, "mPuzzle", "mPuzzleNew")
                same_board(page, puzzle, [[0] * n for _ in range(n)], "New %d: puzzle-dump's puzzle %d" % (k - 1, k))
            check(not page.js("return Page.waiting()"), "no New waits for a worker")
            messages = [e["message"] for e in page.driver.get_log("browser")]
            check(len(messages) == 1 and "worker" in messages[0].lower() and "Content Security Policy" in messages[0],
                  "one console message, the worker refused: %r" % messages)
            page.shot("policy")
        finally:
            page.close()
    finally:
        server.shutdown()
        shutil.rmtree(folder, ignore_errors=True)


# The build machine's puzzle-dump, which main() is given.
PUZZLE_DUMP = None


def play_one_solution(page_file, seed, puzzles):
    one = dumped(PUZZLE_DUMP, 5, seed, 5, one_solution=True)
    # The page's first puzzle comes before the option: its News go on from it.
    if one[0]["solution"] == puzzles[0]["solution"] and one[0]["areas"] == puzzles[0]["areas"]:
        one = one[1:]
    page = Page(page_file, seed)
    try:
        choose(page, "mOptions", "mOptionsOneSolution")
        page.click(page.button("mOptions"))
        items = [(node["name"]["value"], [p["value"]["value"] for p in node.get("properties", [])
                                          if p.get("name") == "checked"])
                 for node in page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                 if node.get("role", {}).get("value") == "menuitemcheckbox"]
        check(page.state()["oneSolution"] and ("One solution only", ["true"]) in items,
              "One solution only checked by a click, in the accessibility tree (%r)" % items)
        page.keys(Keys.ESCAPE)
        for k, puzzle in enumerate(one[:3], 1):
            choose(page, "mPuzzle", "mPuzzleNew")
            same_board(page, puzzle, [[0] * 5 for _ in range(5)],
                       "New %d with the option: puzzle-dump --one-solution's puzzle" % k)
        choose(page, "mOptions", "mOptionsOneSolution")
        check(not page.state()["oneSolution"], "unchecked again")
        check(not page.console_errors(), "no console error")
    finally:
        page.close()


def notes_of(page):
    """Every cell's notes as the game has them, and notes mode."""
    state = page.state()
    return [[cell["notes"] for cell in row] for row in state["cells"]], state["notes"]


def cell_names(page):
    """The grid cells' names in Chromium's accessibility tree, in reading order."""
    return [name for role, name, _ in ax_nodes(page) if role == "gridcell"]


def board_texts(page):
    """What Chromium's accessibility tree holds inside the board but its rows
    and cells: (role, name) of each node that is not ignored."""
    nodes = {node["nodeId"]: node for node in page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}
    grid = [node for node in nodes.values() if node.get("role", {}).get("value") == "grid"]
    inside, texts = list(grid[0].get("childIds", [])) if grid else [], []
    while inside:
        node = nodes.get(inside.pop())
        if not node:
            continue
        inside += node.get("childIds", [])
        role = node.get("role", {}).get("value")
        if not node.get("ignored") and role not in ("row", "gridcell"):
            texts.append((role, node.get("name", {}).get("value", "")))
    return texts


def play_notes_keys(page, puzzle):
    n = len(puzzle["solution"])
    pressed = lambda: page.js("return document.getElementById('btNotes').getAttribute('aria-pressed')")
    notes = lambda r, c: notes_of(page)[0][r][c]
    check(pressed() == "false" and not notes_of(page)[1], "Notes not pressed at the start (%r)" % pressed())
    # The Tab order: after the board, Done, 1 to 6, Clear, Clear all, Notes.
    page.click(page.cell(1, 1))
    order = []
    for _ in range(10):
        page.keys(Keys.TAB)
        order.append(page.focused_id())
    check(order == ["btDone"] + ["bt%d" % k for k in range(1, 7)] + ["btClear", "btClearAll", "btNotes"],
          "Tab from a cell: Done, 1 to 6, Clear, Clear all, Notes (%r)" % order)
    client = page.rect(page.driver.find_element(By.ID, "client"))
    notes_box = [round(a - b) for a, b in zip(page.rect(page.button("btNotes")), client[:2] * 2)]
    check(notes_box == [400, 460, 494, 491], "Notes at 400, 460, 94 x 31 in the client area (%r)" % notes_box)
    # The button by the mouse, the digits by keys and the buttons.
    page.click(page.cell(0, 0))
    page.click(page.button("btNotes"))
    check(pressed() == "true" and page.said() == "Notes on", "Notes clicked: pressed, 'Notes on' said (%r, %r)"
          % (pressed(), page.said()))
    page.keys("5", "2")
    check(notes(0, 0) == "25" and page.said() == "notes 2 5", "5 and 2 typed: the notes 2 5, said (%r, %r)"
          % (notes(0, 0), page.said()))
    page.click(page.button("bt5"))
    check(notes(0, 0) == "2" and page.said() == "notes 2", "the button 5: its note taken away (%r, %r)"
          % (notes(0, 0), page.said()))
    # N, without Shift and with it, from the cell.
    page.keys(Keys.ARROW_RIGHT, Keys.ARROW_LEFT)
    page.keys("n")
    check(pressed() == "false" and page.said() == "Notes off", "N: Notes not pressed, 'Notes off' said (%r, %r)"
          % (pressed(), page.said()))
    ActionChains(page.driver, duration=0).key_down(Keys.SHIFT).send_keys("N").key_up(Keys.SHIFT).perform()
    check(pressed() == "true" and page.said() == "Notes on", "Shift+N: Notes pressed, 'Notes on' said (%r, %r)"
          % (pressed(), page.said()))
    # Notes in the top-left cell's row and column and elsewhere; then a
    # number in that row and column takes its digit out of both alone.
    x = puzzle["solution"][0][0]
    y = x % n + 1
    others = [(0, n - 1), (n - 1, 0), (n - 1, n - 1)]
    for r, c in others:
        page.click(page.cell(r, c))
        page.keys(str(x), str(y))
    page.keys("n")
    page.click(page.cell(0, 0))
    page.keys(str(x))
    wanted = [str(y), str(y), "".join(sorted(str(x) + str(y)))]
    got = [notes(r, c) for r, c in others]
    check(got == wanted and notes(0, 0) == "", "%d written at the top left: taken out of its row's and column's notes "
          "alone (%r, not %r)" % (x, got, wanted))
    # The names tell the notes, the notes themselves are not in the tree.
    page.click(page.cell(1, 1))
    page.keys("n", "6", "3", "1")
    names = cell_names(page)
    named = names[n + 1]
    check(named.startswith("Row 2, column 2, area ") and named.endswith(", empty, notes 1 3 6"),
          "the accessibility tree names the cell with its notes: %r" % named)
    check(names[n - 1].endswith(", empty, notes %s" % " ".join(wanted[0])), "and the top right one: %r" % names[n - 1])
    texts = board_texts(page)
    check(not texts, "the drawn notes are no nodes of the tree: the board holds rows and cells alone (%r)" % texts)
    # Delete clears the notes, in notes mode too.
    page.keys(Keys.DELETE)
    check(notes(1, 1) == "" and page.said() == "empty" and cell_names(page)[n + 1].endswith(", empty"),
          "Delete: the notes gone, 'empty' said (%r)" % page.said())
    # New: notes mode off, unsaid.
    page.click(page.button("mPuzzle"))
    page.click(page.button("mPuzzleNew"))
    check(pressed() == "false" and page.said() == "New puzzle, 5 by 5" and notes_of(page)[0] == [[""] * n] * n,
          "New: Notes not pressed, only the New said (%r), no notes" % page.said())


def walk_to(page, r, c):
    """The arrows that move the selection to cell (r, c), typed; from nothing
    selected, the first selects the top-left cell."""
    state = page.state()
    if state["selRow"] < 0:
        page.keys(Keys.ARROW_RIGHT)
        state = page.state()
    rows, cols = r - state["selRow"], c - state["selCol"]
    page.keys(*([Keys.ARROW_DOWN if rows > 0 else Keys.ARROW_UP] * abs(rows) +
                [Keys.ARROW_RIGHT if cols > 0 else Keys.ARROW_LEFT] * abs(cols)))


def play_notes_drawn(page, what):
    """Notes written by keys into a clue cell (all six), a cell without a
    clue and the selected cell, the area borders on: read from the pixels
    against the same view without them."""
    state = page.state()
    n = state["size"]
    if not state["borders"]:
        page.click(page.button("mOptions"))
        page.click(page.button("mOptionsBorders"))
    clued = [(r, c) for r in range(n) for c in range(n) if state["cells"][r][c]["clue"]]
    plain = [(r, c) for r in range(n) for c in range(n) if not state["cells"][r][c]["clue"]]
    # The selected one, with the focus ring drawn for the keys, is a clue
    # cell too.
    written = {(0, 0): "123456", plain[0]: "25", clued[-1]: "135"}
    selected = clued[-1]
    page.js("document.getElementById('board').scrollIntoView({block: 'nearest'}); document.getElementById('board').focus()")
    walk_to(page, *selected)
    before = page.image()
    page.keys("n")
    for (r, c), notes in written.items():
        walk_to(page, r, c)
        page.keys(*notes)
    walk_to(page, *selected)
    after = page.image()
    page.shot("notes-" + what.replace(",", "").replace(" ", "-"))
    # The same view with the notes' drawing hidden, as if there were none.
    page.js("const s = document.createElement('style'); s.id = 'bare'; s.textContent = '.notes{visibility:hidden}';"
            "document.head.append(s)")
    bare = page.image()
    page.js("document.getElementById('bare').remove()")
    got = notes_of(page)[0]
    check(all(got[r][c] == written.get((r, c), "") for r in range(n) for c in range(n)),
          "%s: the notes written (%r)" % (what, got))
    view = page.js("return Page.layout().notes")
    # The screenshot is of the visual viewport, in device pixels.
    ratio, dx, dy = page.js("return [visualViewport.width, visualViewport.offsetLeft, visualViewport.offsetTop]")
    ratio = before.width / ratio
    on_shot = lambda rect: [(v - (dy if i % 2 else dx)) * ratio for i, v in enumerate(rect)]
    old, new, without = before.load(), after.load(), bare.load()
    faults = []
    for r in range(n):
        for c in range(n):
            cell = page.cell(r, c)
            left, top, right, bottom = on_shot(page.rect(cell))
            ink = rgb(page.js("return getComputedStyle(arguments[0]).color", cell))
            fill = old[int((left + right) / 2), int((top + bottom) / 2)]
            scale = (right - left) / view["view"]
            boxes = {str(k + 1): (left + b[0] * scale, top + b[1] * scale, left + (b[0] + b[2]) * scale,
                                  top + (b[1] + b[3]) * scale) for k, b in enumerate(view["boxes"])}
            notes = written.get((r, c), "")
            pixels = [(x, y) for x in range(int(left), int(right)) for y in range(int(top), int(bottom))]
            # The notes drawn in the notes' layer alone, which draws nothing
            # in a cell without notes; nothing else changed by writing them.
            changed = [p for p in pixels if without[p] != new[p]]
            moved = sum(1 for p in pixels if old[p] != without[p])
            inside = lambda p, k: boxes[k][0] <= p[0] < boxes[k][2] and boxes[k][1] <= p[1] < boxes[k][3]
            stray = [p for p in changed if not any(inside(p, k) for k in notes)]
            # Drawn on the bare fill alone: not over the clue, a band, the
            # outline or the focus ring.
            over = [p for p in changed if without[p] != fill]
            near = lambda p, colour: sum((a - b) ** 2 for a, b in zip(new[p], colour))
            faint = [k for k in notes if sum(1 for p in changed if inside(p, k) and near(p, ink) < near(p, fill)) < 3]
            if stray or over or faint or moved:
                faults.append(((r, c), notes, "%d pixels outside the notes' boxes" % len(stray),
                               "%d over what was not the fill" % len(over), "no ink in the boxes of %r" % faint,
                               "%d changed besides" % moved))
    check(not faults, "%s: each note in its box in the cell's ink, on the fill alone; the cells without notes "
          "unchanged (not: %r)" % (what, faults))
    # Notes pressed in a colour of its own.
    left, top, right, bottom = [int(v) for v in on_shot(page.rect(page.button("btNotes")))]
    face = lambda image: max(image.crop((left, top, right, bottom)).getcolors(1 << 16))[1]
    check(face(before) != face(after), "%s: Notes pressed in %r, not pressed in %r" % (what, face(after), face(before)))


def notes_row(page, what):
    """The narrow layout: Notes in the row between the number buttons and
    Done, over the first two columns."""
    box = {name: page.rect(page.button(name)) for name in ("bt1", "bt2", "bt6", "btNotes", "btDone", "btShow")}
    notes = box["btNotes"]
    others = [name for name, b in box.items() if name != "btNotes" and b[1] < notes[3] and b[3] > notes[1]]
    check(box["bt6"][3] <= notes[1] and notes[3] <= min(box["btDone"][1], box["btShow"][1]) and not others and
          (notes[0], notes[2]) == (box["bt1"][0], box["bt2"][2]),
          "%s: Notes below the numbers and above Done, under 1 and 2 (%r)" % (what, box))


NOTES_VIEWS = [("desktop", {}), ("forced colours", {"media": {"forced-colors": "active"}}),
               ("forced colours, dark", {"media": {"forced-colors": "active", "prefers-color-scheme": "dark"}}),
               ("minimum font 24", {"prefs": {"webkit.webprefs.minimum_font_size": 24}}),
               ("320 pixels", {"screen": (320, 640)})]


def play_drawn(page_file, seed, puzzles):
    for what, options in NOTES_VIEWS:
        page = Page(page_file, seed, **options)
        try:
            play_notes_drawn(page, what)
            if "screen" in options:
                notes_row(page, what)
        finally:
            page.close()


# Chromium's modifier bits for Input.dispatchKeyEvent.
ALT, CTRL, META, SHIFT = 1, 2, 4, 8


def chord(page, key, code, modifiers):
    """`key` (KeyboardEvent.key, as the layout gives it) on the key at `code`,
    pressed and released with `modifiers` held, as the keyboard sends it."""
    for kind in ("rawKeyDown", "keyUp"):
        page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "key": key, "code": code,
                                                               "modifiers": modifiers})


def watch_page(page):
    """From now on, each keydown's key and whether the page kept it from the
    browser (it has gone through the page's handler when it reaches the
    window), and each element that took the focus, by id."""
    page.js("window.keysSeen = []; window.focusSeen = [];"
            "window.addEventListener('keydown', e => keysSeen.push([e.key, e.defaultPrevented]));"
            "document.addEventListener('focusin', e => focusSeen.push(e.target.id || e.target.tagName));")


def seen(page):
    """The keydowns and focus moves since the last call."""
    return page.js("const s = [keysSeen.slice(), focusSeen.slice()]; keysSeen.length = focusSeen.length = 0;"
                   "return s")


def ax_focus(page):
    """The name of what has the focus in Chromium's accessibility tree."""
    return [name for _, name, focused in ax_nodes(page) if focused]


def undo_buttons(page):
    return [not page.js("return document.getElementById(arguments[0]).disabled", b) for b in ("btUndo", "btRedo")]


def play_undo_buttons_and_keys(page):
    number = lambda r, c: page.state()["cells"][r][c]["text"]
    label = lambda r, c: page.state()["cells"][r][c]["label"]
    said = lambda: page.said().rstrip("\u00a0")
    place = lambda r, c: "Row %d, column %d," % (r + 1, c + 1)
    state = lambda: page.state()
    check(undo_buttons(page) == [False, False], "Undo and Redo disabled at the start")
    client = page.rect(page.driver.find_element(By.ID, "client"))
    boxes = [[round(a - b) for a, b in zip(page.rect(page.button(name)), client[:2] * 2)] for name in ("btUndo", "btRedo")]
    check(boxes == [[502, 460, 596, 491], [604, 460, 698, 491]] and
          [page.button(name).text for name in ("btUndo", "btRedo")] == ["Undo", "Redo"],
          "Undo at 502, 460 and Redo at 604, 460, 94 x 31 each in the client area (%r)" % boxes)
    watch_page(page)
    # Two steps by keys: 3 at row 2, column 2, then 4 diagonally below it.
    page.click(page.cell(1, 1))
    page.keys("3", Keys.ARROW_DOWN, Keys.ARROW_RIGHT, "4")
    check(undo_buttons(page) == [True, False], "after two steps: Undo enabled, Redo not (%r)" % undo_buttons(page))
    page.shot("undo-desktop")
    # Undo by the mouse: it keeps the focus, and the cell is said by its name.
    page.click(page.cell(0, 0))
    seen(page)
    page.click(page.button("btUndo"))
    cell = state()["cells"][2][2]
    check(number(2, 2) == "" and (state()["selRow"], state()["selCol"]) == (2, 2) and cell["highlighted"] and
          page.focused_id() == "btUndo" and said() == label(2, 2) and label(2, 2).startswith(place(2, 2)) and
          undo_buttons(page) == [True, True],
          "Undo clicked: the 4 gone, its cell selected and highlighted, the focus kept, %r said (%r, %r)"
          % (said(), page.focused_id(), undo_buttons(page)))
    # Redo by the mouse, which then has nothing left: the focus to the
    # cell, straight from Redo.
    seen(page)
    page.click(page.button("btRedo"))
    focus = seen(page)[1]
    check(number(2, 2) == "4" and page.focused_id() == "laGrid22" and focus == ["btRedo", "laGrid22"] and
          any(name.startswith(place(2, 2)) for name in ax_focus(page)),
          "Redo clicked and disabled: the 4 back, the focus on its cell, by nothing else (%r; tree %r)"
          % (focus, ax_focus(page)))
    # On that cell, Ctrl+Z: what the cell then holds said; then Ctrl and the
    # key marked Z on a German keyboard (KeyY): the 3, and the focus to its cell.
    chord(page, "z", "KeyZ", CTRL)
    check(number(2, 2) == "" and said() == "empty" and page.focused_id() == "laGrid22" and seen(page)[0] == [["z", True]],
          "Ctrl+Z on the cell: its 4 gone, 'empty' said (%r), the key the page's" % said())
    serial = state()["saidSerial"]
    chord(page, "z", "KeyY", CTRL)
    check(number(1, 1) == "" and (state()["selRow"], state()["selCol"]) == (1, 1) and
          state()["cells"][1][1]["highlighted"] and page.focused_id() == "laGrid11" and seen(page) == [[["z", True]], ["laGrid11"]] and
          any(name.startswith(place(1, 1)) for name in ax_focus(page)) and state()["saidSerial"] == serial and
          undo_buttons(page) == [False, True],
          "German Ctrl+Z: the 3 gone, its cell selected, highlighted and focused straight from the other, heard "
          "as the focus arrives (tree %r; Undo, Redo %r)" % (ax_focus(page), undo_buttons(page)))
    # On that cell: each key undoes or redoes the 3, or is the browser's.
    for what, key, code, modifiers, holds, taken in (
            ("Meta+Y", "y", "KeyY", META, "", False),
            ("Ctrl+Alt+Y", "y", "KeyY", CTRL | ALT, "", False),
            ("Ctrl+Alt+Shift+Z", "Z", "KeyZ", CTRL | ALT | SHIFT, "", False),
            ("Russian Ctrl+Y", "\u043d", "KeyY", CTRL, "3", True),
            ("Ctrl+Z with Caps Lock", "Z", "KeyZ", CTRL, "", True),
            ("Ctrl+Shift+Z with Caps Lock", "z", "KeyZ", CTRL | SHIFT, "3", True),
            ("Meta+Z", "z", "KeyZ", META, "", True),
            ("Meta+Shift+Z", "Z", "KeyZ", META | SHIFT, "3", True),
            ("Russian Ctrl+Z", "\u044f", "KeyZ", CTRL, "", True),
            ("German Ctrl+Y", "y", "KeyZ", CTRL, "3", True)):
        serial = state()["saidSerial"]
        chord(page, key, code, modifiers)
        keys = seen(page)[0]
        check(number(1, 1) == holds and keys == [[key, taken]] and page.focused_id() == "laGrid11" and
              (said() == (holds or "empty") and state()["saidSerial"] == serial + 1 if taken else
               state()["saidSerial"] == serial),
              "%s: %s, the key %s (%r; %r said)" % (what, "the cell holds %r" % holds if taken else "nothing done",
                                                     "the page's" if taken else "left to the browser", keys, said()))
    # Ctrl+Y redoes the 4: the focus to its cell; Redo has nothing left.
    chord(page, "y", "KeyY", CTRL)
    check(number(2, 2) == "4" and page.focused_id() == "laGrid22" and undo_buttons(page) == [True, False],
          "Ctrl+Y: the 4 back, its cell focused (%r), Redo disabled" % page.focused_id())
    # Undo clicked twice: the second leaves it disabled, and the focus goes
    # to the 3's cell, never over Redo.
    page.click(page.button("btUndo"))
    seen(page)
    page.click(page.button("btUndo"))
    focus = seen(page)[1]
    check(number(1, 1) == "" and page.focused_id() == "laGrid11" and focus == ["laGrid11"] and
          any(name.startswith(place(1, 1)) for name in ax_focus(page)) and undo_buttons(page) == [False, True],
          "Undo clicked until disabled: the focus on the 3's cell, by nothing else (%r; tree %r)"
          % (focus, ax_focus(page)))
    # The Tab order, with both enabled: ..., Notes, Undo, Redo.
    chord(page, "y", "KeyY", CTRL)
    order = []
    for _ in range(12):
        page.keys(Keys.TAB)
        order.append(page.focused_id())
    check(order == ["btDone"] + ["bt%d" % k for k in range(1, 7)] + ["btClear", "btClearAll", "btNotes", "btUndo",
                                                                      "btRedo"],
          "Tab from a cell: Done, 1 to 6, Clear, Clear all, Notes, Undo, Redo (%r)" % order)
    # A step typed on Redo disables it: the focus to the selected cell.
    seen(page)
    page.keys("5")
    check(number(1, 1) == "5" and page.focused_id() == "laGrid11" and seen(page)[1] == ["laGrid11"] and
          undo_buttons(page) == [True, False],
          "5 typed on Redo: written, Redo disabled, the focus on the selected cell (%r)" % page.focused_id())
    # Clear all, undone and redone by the buttons: no cell, so Redo's
    # focus goes to Done.
    page.click(page.button("btClearAll"))
    page.click(page.button("btUndo"))
    check(number(1, 1) == "5" and said() == "All cells back" and state()["selRow"] == -1 and
          page.focused_id() == "btUndo", "Undo of Clear all: the 5 back, no cell selected, 'All cells back' said (%r)"
          % said())
    seen(page)
    page.click(page.button("btRedo"))
    focus = seen(page)[1]
    check(number(1, 1) == "" and said() == "All cells empty" and page.focused_id() == "btDone" and
          focus == ["btRedo", "btDone"],
          "Redo of Clear all: 'All cells empty' said (%r), Redo disabled, the focus on Done (%r)" % (said(), focus))
    # Done: both disabled, and the keys do nothing on the judged board.
    page.click(page.button("btUndo"))
    page.click(page.button("btDone"))
    close_box(page, NOT_SOLVED, "Done", lambda: page.keys(Keys.ENTER))
    chord(page, "z", "KeyZ", CTRL)
    check(undo_buttons(page) == [False, False] and number(1, 1) == "5",
          "after Done: Undo and Redo disabled, Ctrl+Z undoes nothing (%r)" % number(1, 1))


def undo_row(page):
    """The narrow layout: Undo and Redo on Notes' row, under 3 and 4 and
    under 5 and 6."""
    box = {name: page.rect(page.button(name)) for name in ("bt3", "bt4", "bt5", "bt6", "btNotes", "btUndo", "btRedo")}
    check((box["btUndo"][0], box["btUndo"][2], box["btRedo"][0], box["btRedo"][2]) ==
          (box["bt3"][0], box["bt4"][2], box["bt5"][0], box["bt6"][2]) and
          box["btUndo"][1] == box["btRedo"][1] == box["btNotes"][1] >= box["bt6"][3],
          "320 pixels: Undo under 3 and 4, Redo under 5 and 6, on Notes' row (%r)" % box)
    page.click(page.cell(0, 0))
    page.click(page.button("bt2"))
    check(undo_buttons(page) == [True, False], "a number tapped: Undo enabled, Redo not")
    page.js("document.getElementById('btUndo').scrollIntoView({block: 'center'})")
    page.shot("undo-320")


def play_undo(page_file, seed, puzzles):
    page = Page(page_file, seed)
    try:
        play_undo_buttons_and_keys(page)
    finally:
        page.close()
    page = Page(page_file, seed, screen=(320, 640))
    try:
        undo_row(page)
    finally:
        page.close()


# Keeps the board's cells (by id) that each mutation record since the last
# take touched: its target's cell, or the board itself outside any cell.
WATCH_CELLS = """
window.touchedCells = new Set();
new MutationObserver(list => list.forEach(r => {
  const target = r.target.nodeType === Node.ELEMENT_NODE ? r.target : r.target.parentElement;
  const cell = target.closest('#board .cell');
  if (cell) touchedCells.add(cell.id);
  else if (target.closest('#board')) touchedCells.add(target.id || target.className || target.tagName);
})).observe(document.getElementById('board'), {attributes: true, childList: true, characterData: true, subtree: true});
window.takeTouched = () => new Promise(done => requestAnimationFrame(() => setTimeout(() => {
  const touched = [...touchedCells].sort();
  touchedCells.clear();
  done(touched);
})));
"""


def play_redraw(page):
    for item in ("mOptions", "mOptionsSize", "mOptionsSize6", "mPuzzle", "mPuzzleNew"):
        page.click(page.button(item))
    wait_for(lambda: page.state()["size"] == 6 and not page.js("return Page.waiting()"), 30)
    page.click(page.cell(2, 3))
    page.js(WATCH_CELLS)
    touched = lambda: page.driver.execute_async_script("takeTouched().then(arguments[0])")
    # Each input, the cells it may touch, and what the game then says of the board.
    for keys, cells in [(["4"], ["laGrid23"]), (["5"], ["laGrid23"]), ([Keys.DELETE], ["laGrid23"]),
                        (["n", "2", "n"], ["laGrid23"]), ([(Keys.CONTROL, "z")], ["laGrid23"]),
                        ([Keys.ARROW_DOWN], ["laGrid23", "laGrid33"]), (["6"], ["laGrid33"]),
                        ([Keys.ARROW_LEFT], ["laGrid32", "laGrid33"])]:
        what = "%r on a 6 x 6 board" % keys
        chain = ActionChains(page.driver, duration=0)
        for key in keys:
            if isinstance(key, tuple):
                chain.key_down(key[0]).send_keys(key[1]).key_up(key[0])
            else:
                chain.send_keys(key)
        chain.perform()
        changed = touched()
        check(set(changed) <= set(cells), "%s: only %s touched (%r)" % (what, cells, changed))
        check(changed != [], "%s: its cell redrawn" % what)
        state = page.state()
        wanted = [[(c["text"], c["notes"], c["label"]) for c in row] for row in state["cells"]]
        drawn = page.js("""return [...document.querySelectorAll('#board .row:not([hidden])')].map(row =>
            [...row.querySelectorAll('.cell:not([hidden])')].map(c => [c.children[1].textContent,
              [...c.children[2].children].map(t => t.textContent).join(''), c.getAttribute('aria-label')]))""")
        check(drawn == [list(map(list, row)) for row in wanted], "%s: the board drawn as the game says" % what)
        marked = page.js("const ids = s => [...document.querySelectorAll(s)].map(c => c.id + ' ' + c.tabIndex);"
                         "return [ids('#board [aria-selected=true]'), ids('#board .highlighted')]")
        cell = "laGrid%d%d 0" % (state["selRow"], state["selCol"])
        check(marked == [[cell], [cell] if state["cells"][state["selRow"]][state["selCol"]]["highlighted"] else []],
              "%s: the selection and its look drawn, its cell the Tab stop (%r)" % (what, marked))
        check(page.focused_id() == "laGrid%d%d" % (state["selRow"], state["selCol"]), "%s: the focus on it" % what)
    errors = page.console_errors()
    check(not errors, "no console error: %r" % errors)


OWN_PAGES = {"ahead": play_ahead, "stream": play_stream, "onesolution": play_one_solution,
             "typed": lambda page_file, seed, puzzles: play_typed(page_file, seed), "forced": play_forced, "width": play_width, "narrow": play_narrow,
             "submenus": play_submenus, "large": play_large_text, "ring": play_ring, "noscroll": play_no_scroll,
             "icons": play_icons, "policy": play_policy, "drawn": play_drawn, "undo": play_undo,
             "old": lambda page_file, seed, puzzles: play_too_old(page_file, seed), "frame": play_frame}


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    global PUZZLE_DUMP
    page_file, puzzle_dump, scenario = sys.argv[1:]
    PUZZLE_DUMP = puzzle_dump
    seed = 20261225
    puzzles = dumped(puzzle_dump, 5, seed, 3)
    if scenario in OWN_PAGES:
        try:
            OWN_PAGES[scenario](page_file, seed, puzzles)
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
        elif scenario == "held":
            play_held(page)
        elif scenario == "menus":
            play_menus(page)
        elif scenario == "show":
            play_show(page, puzzles)
        elif scenario == "borders":
            play_borders(page, puzzles[0])
        elif scenario == "notes":
            play_notes_keys(page, puzzles[0])
        elif scenario == "phone":
            play_phone(page, puzzles[0])
        elif scenario == "redraw":
            play_redraw(page)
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
