"""The browser page's load, in Debian's headless Chromium, against a floor:
a benchmark, not a test.

    /usr/bin/python3 bench/web_load_bench.py PAGE [--runs R] [--floor FILE]

The floor is a plain page with the same elements and no WebAssembly: PAGE
as it stands once its game has started (seed 20261225), its scripts taken
out, written to a folder of its own beside a copy of PAGE (and to FILE when
given, to be looked at). Then each is opened from disk R times (15 unless
told), in turn, in one browser, after one opening of each that is not
counted; each load is timed from the navigation's start to the first
contentful paint (Chromium's paint timing) and to the board: the first
moment after the first frame in which the board held a clue has been
painted (a task queued from that frame's requestAnimationFrame). On the
floor, the board stands from the first paint on.

Prints the median, minimum and maximum of each (ms), for the page and the
floor, and the page's medians against the floor's."""

import argparse
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_play  # noqa: E402

# Before each page's own scripts.
MEASURE = """
window.benchLoad = {};
new PerformanceObserver(list => {
  for (const entry of list.getEntries()) window.benchLoad[entry.name] = entry.startTime;
}).observe({type: "paint", buffered: true});
const boardDrawn = () => [...document.querySelectorAll("#board .clue")].some(clue => clue.textContent !== "");
const watch = new MutationObserver(() => {
  if (!boardDrawn()) return;
  watch.disconnect();
  requestAnimationFrame(() => setTimeout(() => { window.benchLoad.board = performance.now(); }));
});
watch.observe(document, {childList: true, subtree: true, characterData: true});
"""
PARTS = (("first-contentful-paint", "first contentful paint"), ("board", "the board painted"))


def write_floor(page_file, folder):
    """The floor page's file: `page_file` once its game has started, without its scripts."""
    page = page_play.Page(page_file, 20261225)
    try:
        markup = page.js("""
            const copy = document.documentElement.cloneNode(true);
            for (const script of copy.querySelectorAll("script")) script.remove();
            return "<!doctype html>\\n" + copy.outerHTML;""")
    finally:
        page.close()
    if "<script" in markup or 'class="clue"' not in markup:
        raise SystemExit("the floor page is not the page's board without its scripts")
    path = os.path.join(folder, "floor.html")
    with open(path, "w", encoding="utf-8") as out:
        out.write(markup)
    return path


def load(page, url):
    page.driver.get("about:blank")
    page.driver.get(url)
    times = page_play.wait_for(lambda: page.js(
        "return window.benchLoad && window.benchLoad.board !== undefined && "
        "window.benchLoad['first-contentful-paint'] !== undefined && window.benchLoad"), 30)
    if not times:
        raise SystemExit("%s: no board painted" % url)
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("page")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--floor")
    args = parser.parse_args()
    folder = tempfile.mkdtemp()
    try:
        floor = write_floor(args.page, folder)
        if args.floor:
            shutil.copy(floor, args.floor)
        copy = os.path.join(folder, "numcage.html")
        shutil.copy(args.page, copy)
        urls = {"page": "file://" + copy + "#seed=20261225", "floor": "file://" + floor}
        browser = page_play.Page(args.page, 20261225, first_script=MEASURE)
        try:
            for url in urls.values():
                load(browser, url)
            runs = {name: [] for name in urls}
            for _ in range(args.runs):
                for name, url in urls.items():
                    runs[name].append(load(browser, url))
        finally:
            browser.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("Load from the navigation's start, %d runs each, in turn (ms): median, min, max" % args.runs)
    medians = {}
    for name in urls:
        for part, what in PARTS:
            values = [run[part] for run in runs[name]]
            medians[name, part] = statistics.median(values)
            print("%-6s %-24s %8.1f %8.1f %8.1f" % (name, what, medians[name, part], min(values), max(values)))
    for part, what in PARTS:
        print("page / floor, %s, medians: %.2f" % (what, medians["page", part] / medians["floor", part]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
