"""The time the browser page takes to make one puzzle, in Debian's headless
Chromium: a benchmark, not a test.

    /usr/bin/python3 bench/web_worker_bench.py PAGE [COUNT6 [COUNT45]]

In the page's own worker, with the page idle: jobs of the page's form
posted to it one at a time, from the page's thread, each timed from its
post to its answer there; the jobs are those of News one after the other
from the page's state after its first puzzle (seed 20261225), each from
the source's state that the answer before gives back, with One solution
only at 4 x 4 and 5 x 5 (COUNT45 jobs each, 1,000 unless told) and 6 x 6
(COUNT6, 200), and at 6 x 6 without it (COUNT6); and COUNT45 jobs it
cannot read, which it answers at once, for the messages' own time. The
page's own handler never sees these answers, so the game's state is
untouched. The page is not isolated across origins, so Chromium gives it
its time in steps of 0.1 ms.

Then where no worker can start (the page's Worker taken away): New with
One solution only at 6 x 6 made on the page's thread, COUNT6 times, each
in a task of its own and timed from the command to the page drawn again
(no paint): the same puzzles as the worker's 6 x 6 jobs with the option.

Prints p50, p99 and max (ms) of each, and the long tasks (over 50 ms on the
page's thread) that Chromium's Long Tasks observer saw meanwhile."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_play  # noqa: E402

SEED = 20261225
LONG_TASKS = """
window.benchLong = 0;
new PerformanceObserver(list => { window.benchLong += list.getEntries().length; }).observe({type: "longtask"});
"""
# Before the page's own scripts: the page's worker kept at hand, the jobs
# the page gives it, and the answers to the benchmark's own job (posted
# through benchPost, none of the page's) taken before the page's handler.
WORKER = LONG_TASKS + """
if (window.Worker) {
  const PageWorker = window.Worker;
  window.pageJobs = [];
  window.Worker = class extends PageWorker {
    constructor(...args) {
      super(...args);
      const post = this.postMessage.bind(this);
      this.postMessage = job => { window.pageJobs.push(job); post(job); };
      window.benchPost = job => { window.benchJob = job; post(job); };
      this.addEventListener("message", event => {
        if (event.data.job !== window.benchJob) return;
        event.stopImmediatePropagation();
        window.benchAnswer(event.data.answer);
      });
    }
  };
}
"""
JOBS = """
const [size, one, first, count] = arguments;
window.benchDone = null;
const times = [], startLong = window.benchLong;
let posted = 0;
const post = from => {
  posted = performance.now();
  window.benchPost(size + (one ? " 1 " : " 0 ") + from);
};
window.benchAnswer = answer => {
  times.push(performance.now() - posted);
  // The answer: size, option, the source's state before and after, the puzzle.
  const words = answer.split(" ");
  if (words.length < 4 || Number(words[0]) !== size) {
    window.benchDone = {error: answer};
    return;
  }
  if (times.length < count) post(words[3]);
  else setTimeout(() => { window.benchDone = {times, long: window.benchLong - startLong}; }, 200);
};
post(first);
"""
# The post and the answer alone: MakeAhead gives an empty answer at once.
ROUND_TRIP = """
const count = arguments[0];
window.benchDone = null;
const times = [], startLong = window.benchLong;
let posted = 0;
const post = () => { posted = performance.now(); window.benchPost("0 0 -"); };
window.benchAnswer = answer => {
  times.push(performance.now() - posted);
  if (answer !== "") window.benchDone = {error: answer};
  else if (times.length < count) post();
  else setTimeout(() => { window.benchDone = {times, long: window.benchLong - startLong}; }, 200);
};
post();
"""
IN_PAGE = """
const count = arguments[0];
window.benchDone = null;
const times = [], startLong = window.benchLong;
const step = () => {
  const start = performance.now();
  Module.command("mPuzzleNew");
  Page.render();
  times.push(performance.now() - start);
  if (times.length < count) setTimeout(step);
  else setTimeout(() => { window.benchDone = {times, long: window.benchLong - startLong}; }, 200);
};
setTimeout(step);
"""


def percentile(sorted_values, p):
    return sorted_values[min(len(sorted_values) - 1, int(round(p / 100 * (len(sorted_values) - 1))))]


def result(page, seconds):
    done = page_play.wait_for(lambda: page.js("return window.benchDone"), seconds)
    if not done or "error" in done:
        raise SystemExit("no result: %r" % done)
    return sorted(done["times"]), done["long"]


def line(label, times, long_tasks):
    print("%-46s %6d %9.2f %9.2f %9.2f %6d" % (label, len(times), percentile(times, 50), percentile(times, 99),
                                                times[-1], long_tasks), flush=True)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    page_file = sys.argv[1]
    count6 = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    count45 = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    print("%-46s %6s %9s %9s %9s %6s" % ("one puzzle made (ms)", "count", "p50", "p99", "max", "long"))
    page = page_play.Page(page_file, SEED, first_script=WORKER)
    try:
        # The page's own jobs, asked from its start, answered: the worker is idle.
        if not page_play.wait_for(lambda: page.js("return Module.aheadHeld()") == 3, 60):
            raise SystemExit("the page's worker made no puzzles")
        start = page.js("return window.pageJobs[0]").split()[2]
        for size, one, count in ((4, True, count45), (5, True, count45), (6, True, count6), (6, False, count6)):
            page.js(JOBS, size, one, start, count)
            times, long_tasks = result(page, 30 + count * 5)
            line("worker, %d x %d%s" % (size, size, ", one solution only" if one else ""), times, long_tasks)
        page.js(ROUND_TRIP, count45)
        times, long_tasks = result(page, 30 + count45)
        line("worker, a job it cannot read (the messages)", times, long_tasks)
    finally:
        page.close()
    page = page_play.Page(page_file, SEED, no_worker=True, first_script=LONG_TASKS)
    try:
        page.js("Module.command('mOptionsSize6'); Module.command('mOptionsOneSolution'); Page.render()")
        if not page.state()["oneSolution"] or page.state()["nextSize"] != 6:
            raise SystemExit("6 x 6 with one solution only not chosen")
        time.sleep(0.5)
        page.js(IN_PAGE, count6)
        times, long_tasks = result(page, 30 + count6 * 5)
        line("no worker: New, 6 x 6, one solution only", times, long_tasks)
    finally:
        page.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
