"""What the browser page rewrites per input, in Debian's headless Chromium:
a benchmark, not a test.

    /usr/bin/python3 bench/web_mutations_bench.py PAGE [COUNT]

At 6 x 6, with a MutationObserver on the whole document (attributes,
children and texts, in every subtree), counts the mutation records and the
distinct nodes they name for each of COUNT (30 unless told) inputs of each
kind: a digit typed on the selected cell (each one other than the one
before), an arrow (right and left in turn) and Puzzle > New clicked (the
menu's opening and closing included). Prints the minimum, median and
maximum of each, and the time the page's keydown handler took for a digit
and an arrow (the game's handling and the redraw; the layout and paint that
follow are not in it)."""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_play  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

OBSERVE = """
window.benchRecords = [];
window.benchObserver = new MutationObserver(list => window.benchRecords.push(...list));
window.benchObserver.observe(document, {attributes: true, childList: true, characterData: true, subtree: true});
window.benchHandled = [];
// The page's own keydown handler (on the document, capturing) runs between the window's capturing listener
// and its bubbling one.
let benchKeyAt = 0;
window.addEventListener("keydown", () => { benchKeyAt = performance.now(); }, true);
window.addEventListener("keydown", () => window.benchHandled.push(performance.now() - benchKeyAt));
window.benchTake = () => {
  window.benchRecords.push(...window.benchObserver.takeRecords());
  const records = window.benchRecords.splice(0);
  return [records.length, new Set(records.map(r => r.target)).size];
};
"""


def settle(page):
    """Waits for the frame after the input, and for any New's puzzle."""
    page_play.wait_for(lambda: not page.js("return Page.waiting()"), 60)
    page.driver.execute_async_script("const done = arguments[0]; requestAnimationFrame(() => setTimeout(done))")


def summary(values):
    return "%5d %7.1f %5d" % (min(values), statistics.median(values), max(values))


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 30
    page = page_play.Page(sys.argv[1], 20261225)
    try:
        for item in ("mOptions", "mOptionsSize", "mOptionsSize6", "mPuzzle", "mPuzzleNew"):
            page.click(page.button(item))
        settle(page)
        page.click(page.cell(2, 2))
        settle(page)
        page.js(OBSERVE)
        rows = {"digit": [], "arrow": [], "New": []}
        handled = {"digit": [], "arrow": []}
        for k in range(count):
            for kind, act in (("digit", lambda: page.keys(str(1 + k % 6))),
                              ("arrow", lambda: page.keys(Keys.ARROW_RIGHT if k % 2 == 0 else Keys.ARROW_LEFT))):
                page.js("window.benchTake(); window.benchHandled.length = 0")
                act()
                settle(page)
                rows[kind].append(page.js("return window.benchTake()"))
                handled[kind] += page.js("return window.benchHandled")
            page.js("window.benchTake()")
            page.click(page.button("mPuzzle"))
            page.js("window.benchTake()")
            page.click(page.button("mPuzzleNew"))
            settle(page)
            rows["New"].append(page.js("return window.benchTake()"))
            # Back to a selected cell for the next digit.
            page.click(page.cell(2, 2))
            settle(page)
    finally:
        page.close()
    print("6 x 6, %d of each: min median max" % count)
    print("%-6s %-19s %-19s %s" % ("input", "records", "nodes", "handled (ms)"))
    for kind, values in rows.items():
        times = handled.get(kind)
        print("%-6s %s   %s   %s" % (kind, summary([v[0] for v in values]), summary([v[1] for v in values]),
                                     "%.2f %.2f %.2f" % (min(times), statistics.median(times), max(times))
                                     if times else "-"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
