"""New on the browser page, from the click to the painted board, in Debian's
headless Chromium: a benchmark, not a test.

    /usr/bin/python3 bench/web_new_bench.py PAGE [COUNT [PAUSE_MS]] [--runs R] [--only NAME ...] [--throttle RATE]

For 4 x 4, 6 x 6 and 6 x 6 with Options > One solution only, with the
page's worker and with none (as where no worker can start, so that New
makes its puzzle itself), clicks Puzzle > New COUNT times (100 unless
told), each PAUSE_MS (300) after the board of the one before was painted,
as a player gives it, and prints the minimum, median, 99th percentile and
maximum of the time from the click (the event's own time stamp) to the
first moment after the board has been painted, and the long tasks (over
50 ms on the page's thread) that Chromium's Long Tasks observer saw while
the page started and while it was played. Each configuration is run R
times (1 unless told), the runs of all configurations in turn, so that the
machine's noise shows as a spread; --only keeps the configurations named
(as in the first column: 4-none, 6-none, 6one-none, 4-worker, 6-worker,
6one-worker). Last, for each run: 6 x 6 with the option against 4 x 4 at
the 99th percentile, both with the worker, and the long tasks in play
with the worker.

With the worker, each New that waited for it (its puzzle still being made
at the click) is counted, and the worker's jobs at the configuration's size
and option are timed on the page's thread from their post to their answer
(queueing behind the job before included); their p50, p90 and max are
printed beside the New figures.

--throttle RATE makes the processor RATE times slower, as a phone's: the
page's thread by the DevTools protocol (Emulation.setCPUThrottlingRate,
set once the page has started, so the long tasks at start are unthrottled),
and, since the protocol does not reach a worker, the worker by its own
script, which the benchmark extends so that after each puzzle it makes it
stays busy for (RATE - 1) times the time that puzzle took."""

import argparse
import json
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
# Before the page's own scripts too: each job the page posts to its worker,
# with the times of its post and of its answer (this listener, added first,
# runs before the page's handler).
WORKER_JOBS = """
window.benchJobs = [];
if (window.Worker) {
  const PageWorker = window.Worker;
  window.Worker = class extends PageWorker {
    constructor(...args) {
      super(...args);
      const post = this.postMessage.bind(this), posted = new Map();
      this.postMessage = job => { posted.set(job, performance.now()); post(job); };
      this.addEventListener("message", event => {
        if (!posted.has(event.data.job)) return;
        window.benchJobs.push([event.data.job, posted.get(event.data.job), performance.now()]);
        posted.delete(event.data.job);
      });
    }
  };
}
"""
# Before the page's own scripts, for --throttle: the worker's script (the
# page's Blob of its prelude and the game) extended by SLOW_WORKER, which
# runs after the game's script and before its runtime is ready (the module
# is instantiated asynchronously), or after, and wraps the game's
# makeAhead once the runtime has it. The worker waits busily: a slower
# processor keeps it from its next message as long.
SLOW_BLOB = """
const PageBlob = window.Blob;
window.Blob = class extends PageBlob {
  constructor(parts, options) {
    if (Array.isArray(parts) && typeof parts[0] === "string" && parts[0].includes("Module.makeAhead")) {
      parts = [...parts, window.benchSlowWorker];
      window.benchSlowed = true;
    }
    super(parts, options);
  }
};
window.benchSlowWorker = %s;
"""
SLOW_WORKER = """
;(() => {
  const rate = %r;
  const slow = () => {
    const make = Module.makeAhead;
    Module.makeAhead = job => {
      const start = performance.now();
      const answer = make(job);
      const until = performance.now() + (rate - 1) * (performance.now() - start);
      while (performance.now() < until) {}
      return answer;
    };
  };
  if (Module.makeAhead) {
    slow();
  } else {
    const ready = Module.onRuntimeInitialized;
    Module.onRuntimeInitialized = () => { slow(); ready(); };
  }
})();
"""
MEASURE = """
window.benchNew = [];
window.benchWaited = 0;
window.benchStartLong = window.benchLong;
document.addEventListener("click", event => {
  if (event.target.id !== "mPuzzleNew") return;
  const start = event.timeStamp;
  // Once New has its board: the next frame is painted after requestAnimationFrame's callbacks,
  // and a task queued from there runs after that paint.
  const painted = () => requestAnimationFrame(() => setTimeout(() => window.benchNew.push(performance.now() - start)));
  const wait = () => Page.waiting() ? setTimeout(wait) : painted();
  // After the page's own handler of this click: whether New waits for the worker.
  setTimeout(() => {
    if (Page.waiting()) window.benchWaited++;
    wait();
  });
}, true);
"""

# name: (size, one solution only, with the worker), in the order they run.
CONFIGURATIONS = {
    "4-none": (4, False, False), "6-none": (6, False, False), "6one-none": (6, True, False),
    "4-worker": (4, False, True), "6-worker": (6, False, True), "6one-worker": (6, True, True),
}


def percentile(sorted_values, p):
    return sorted_values[min(len(sorted_values) - 1, int(round(p / 100 * (len(sorted_values) - 1))))]


def run(page_file, size, one_solution, worker, count, pause, throttle):
    """The times of the News, the long tasks at start and in play, the
    News that waited, and the post-to-answer times of the worker's jobs at
    this size and option."""
    first_script = LONG_TASKS + WORKER_JOBS
    if throttle != 1:
        first_script += SLOW_BLOB % json.dumps(SLOW_WORKER % throttle)
    page = page_play.Page(page_file, 20261225, no_worker=not worker, first_script=first_script)
    try:
        if throttle != 1:
            page.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": throttle})
        page.js(MEASURE)
        page.click(page.button("mOptions"))
        page.click(page.button("mOptionsSize"))
        page.click(page.button("mOptionsSize%d" % size))
        if one_solution:
            page.click(page.button("mOptions"))
            page.click(page.button("mOptionsOneSolution"))
            if not page.state()["oneSolution"]:
                raise SystemExit("One solution only did not get checked")
        for k in range(count):
            # The pause from the board painted: a click while New waits would be held, and the menu not open.
            page_play.wait_for(lambda: page.js("return window.benchNew.length") == k, 120)
            time.sleep(pause / 1000)
            page.click(page.button("mPuzzle"))
            page.click(page.button("mPuzzleNew"))
        page_play.wait_for(lambda: page.js("return window.benchNew.length") == count, 120)
        times = sorted(page.js("return window.benchNew"))
        # The observer's entries come in a task of their own, after the long task.
        time.sleep(0.2)
        long_tasks = page.js("return [window.benchStartLong, window.benchLong - window.benchStartLong]")
        if throttle != 1 and worker and not page.js("return window.benchSlowed === true"):
            raise SystemExit("the worker's script was not found to be slowed")
        waited = page.js("return window.benchWaited")
        # A job: size, 1 or 0 for the option, the source's state.
        prefix = "%d %d " % (size, 1 if one_solution else 0)
        jobs = sorted(answered - posted for job, posted, answered in page.js("return window.benchJobs")
                      if job.startswith(prefix))
    finally:
        page.close()
    if len(times) != count:
        raise SystemExit("%d of %d News painted" % (len(times), count))
    return times, long_tasks, waited, jobs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("page")
    parser.add_argument("count", nargs="?", type=int, default=100)
    parser.add_argument("pause", nargs="?", type=int, default=300)
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--only", nargs="+", choices=list(CONFIGURATIONS), default=list(CONFIGURATIONS))
    parser.add_argument("--throttle", type=float, default=1, metavar="RATE")
    args = parser.parse_args()
    if args.throttle < 1:
        parser.error("--throttle takes a rate of at least 1")
    names = [name for name in CONFIGURATIONS if name in args.only]
    print("New from a click to the painted board, %d clicks, %d ms before each (ms)%s" % (
        args.count, args.pause, ", the processor %g x slower" % args.throttle if args.throttle != 1 else ""))
    print("%-14s %4s %8s %8s %8s %8s %13s %13s %7s %5s %8s %8s %8s" % (
        "", "run", "min", "median", "p99", "max", "long at start", "long in play", "waited", "jobs", "job p50",
        "job p90", "job max"), flush=True)
    p99s, in_play = {}, {}
    for r in range(1, args.runs + 1):
        for name in names:
            times, long_tasks, waited, jobs = run(args.page, *CONFIGURATIONS[name], args.count, args.pause,
                                                  args.throttle)
            p99s[name, r], in_play[name, r] = percentile(times, 99), long_tasks[1]
            job_figures = ("%8.1f %8.1f %8.1f" % (percentile(jobs, 50), percentile(jobs, 90), jobs[-1]) if jobs
                           else "%8s %8s %8s" % ("-", "-", "-"))
            print("%-14s %4d %8.2f %8.2f %8.2f %8.2f %13d %13d %7d %5d %s" % (
                name, r, times[0], percentile(times, 50), p99s[name, r], times[-1], *long_tasks, waited, len(jobs),
                job_figures), flush=True)
    for r in range(1, args.runs + 1):
        if ("6one-worker", r) in p99s and ("4-worker", r) in p99s:
            ratio = p99s["6one-worker", r] / p99s["4-worker", r]
            print("run %d: p99 of 6 x 6 with one solution only / 4 x 4, with the worker: %.2f (%s 1.5); "
                  "long tasks in play with the worker: %s" % (
                      r, ratio, "within" if ratio <= 1.5 else "over",
                      ", ".join("%s %d" % (name, in_play[name, r]) for name in names
                                if name.endswith("worker") and (name, r) in in_play)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
