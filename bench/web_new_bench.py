"""New on the browser page, from the click to the painted board, in Debian's
headless Chromium: a benchmark, not a test.

    /usr/bin/python3 bench/web_new_bench.py PAGE [COUNT [PAUSE_MS]]

For 4 x 4 and 6 x 6, with the page's worker and with none (as where no
worker can start, so that New makes its puzzle itself), clicks Puzzle > New
COUNT times (100 unless told) with a pause of PAUSE_MS (300) before each, as
a player gives it, and prints the minimum, median, 99th percentile and
maximum of the time from the click (the event's own time stamp) to the
first moment after the board has been painted, and the long tasks (over
50 ms on the page's thread) that Chromium's Long Tasks observer saw while
the page started and while it was played."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_play  # noqa: E402

# Before the page's own scripts: the long tasks from the page's start on.
LONG_TASKS = """
window.benchLong = 0;
new PerformanceObserver(list => { window.benchLong += list.getEntries().length; }).observe({type: "longtask"});
"""
MEASURE = """
window.benchNew = [];
window.benchStartLong = window.benchLong;
document.addEventListener("click", event => {
  if (event.target.id !== "mPuzzleNew") return;
  const start = event.timeStamp;
  // Once New has its board: the next frame is painted after requestAnimationFrame's callbacks,
  // and a task queued from there runs after that paint.
  const painted = () => requestAnimationFrame(() => setTimeout(() => window.benchNew.push(performance.now() - start)));
  const wait = () => Page.waiting() ? setTimeout(wait) : painted();
  setTimeout(wait);
}, true);
"""


def percentile(sorted_values, p):
    return sorted_values[min(len(sorted_values) - 1, int(round(p / 100 * (len(sorted_values) - 1))))]


def run(page_file, size, worker, count, pause):
    page = page_play.Page(page_file, 20261225, no_worker=not worker, first_script=LONG_TASKS)
    try:
        page.js(MEASURE)
        page.click(page.button("mOptions"))
        page.click(page.button("mOptionsSize"))
        page.click(page.button("mOptionsSize%d" % size))
        for _ in range(count):
            time.sleep(pause / 1000)
            page.click(page.button("mPuzzle"))
            page.click(page.button("mPuzzleNew"))
        page_play.wait_for(lambda: page.js("return window.benchNew.length") == count, 60)
        times = sorted(page.js("return window.benchNew"))
        long_tasks = page.js("return [window.benchStartLong, window.benchLong - window.benchStartLong]")
    finally:
        page.close()
    return times, long_tasks


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    page_file = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    pause = int(sys.argv[3]) if len(sys.argv) > 3 else 300
    print("New from a click to the painted board, %d clicks, %d ms before each (ms)" % (count, pause))
    print("%-22s %8s %8s %8s %8s %13s %15s" % ("", "min", "median", "p99", "max", "long at start", "long in play"))
    for worker in (False, True):
        for size in (4, 6):
            times, long_tasks = run(page_file, size, worker, count, pause)
            label = "%d x %d, %s" % (size, size, "worker" if worker else "no worker")
            print("%-22s %8.2f %8.2f %8.2f %8.2f %13d %15d" % (label, times[0], percentile(times, 50),
                                                              percentile(times, 99), times[-1], *long_tasks))
    return 0


if __name__ == "__main__":
    sys.exit(main())
