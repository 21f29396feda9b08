"""Generation in WebAssembly against native, on the same puzzles: a
benchmark, not a test.

    /usr/bin/python3 bench/wasm_generation_bench.py NATIVE WASM [WASM ...]
                     [--size N] [--count K] [--runs R]

NATIVE is the default preset's bench/generation-time, each WASM a web build's
bench/generation-time.js (say one built with NUMCAGE_WASM_SIMD=OFF and one
with it on). R times (5 unless told), in turn, each program makes the K
puzzles (20) of size N (6) from seed 1 three times in one process: native,
then each WASM under node and in Debian's headless Chromium. A run's figure
is its last round (the WebAssembly compiled and warm by then). Prints, per
program, the minimum, median and maximum of the ms a puzzle over the runs
and of its ratio to the native run beside it; the digests must agree, or the
puzzles were not the same."""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import page_play  # noqa: E402

HARNESS = """<!doctype html><meta charset="utf-8"><script>
window.lines = [];
var Module = {arguments: %s, print: line => window.lines.push(line), printErr: line => window.lines.push(line)};
</script><script src="%s"></script>"""


def parse(output):
    """(the last round's ms a puzzle, the digest) from generation-time's lines."""
    rounds = [line for line in output if line.startswith("round ")]
    digests = [line.split()[1] for line in output if line.startswith("digest ")]
    if not rounds or not digests:
        raise SystemExit("no figures in %r" % output)
    return float(rounds[-1].split(", ")[1].split()[0]), digests[0]


def run_process(command):
    return parse(subprocess.run(command, capture_output=True, text=True, check=True).stdout.splitlines())


def run_chromium(js, arguments):
    folder = tempfile.mkdtemp()
    harness = os.path.join(folder, "harness.html")
    with open(harness, "w") as f:
        f.write(HARNESS % (repr(arguments).replace("'", '"'), "file://" + os.path.abspath(js)))
    page = page_play.Page(harness, 0, board=False)
    try:
        done = page_play.wait_for(lambda: any(l.startswith("digest ") for l in page.js("return window.lines")), 300)
        if not done:
            raise SystemExit("Chromium ran no generation: %r" % page.js("return window.lines"))
        return parse(page.js("return window.lines"))
    finally:
        page.close()
        os.remove(harness)
        os.rmdir(folder)


def spread(values):
    return "%8.3f %8.3f %8.3f" % (min(values), statistics.median(values), max(values))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("native")
    parser.add_argument("wasm", nargs="+")
    parser.add_argument("--size", type=int, default=6)
    parser.add_argument("--count", type=int, default=20)
    parser.add_argument("--runs", type=int, default=5)
    options = parser.parse_args()
    arguments = ["--size", str(options.size), "--count", str(options.count), "--rounds", "3"]
    programs = [("native", lambda: run_process([options.native] + arguments))]
    for js in options.wasm:
        programs.append(("node " + js, lambda js=js: run_process(["node", "--no-experimental-fetch", js] + arguments)))
        programs.append(("Chromium " + js, lambda js=js: run_chromium(js, arguments)))
    times = {name: [] for name, _ in programs}
    ratios = {name: [] for name, _ in programs}
    digests = set()
    for _ in range(options.runs):
        native = None
        for name, run in programs:
            ms, digest = run()
            digests.add(digest)
            native = ms if native is None else native
            times[name].append(ms)
            ratios[name].append(ms / native)
    if len(digests) != 1:
        raise SystemExit("the programs made different puzzles: digests %s" % sorted(digests))
    print("%d x %d, %d puzzles from seed 1, %d runs; ms a puzzle and ratio to native (min median max)"
          % (options.size, options.size, options.count, options.runs))
    for name, _ in programs:
        print("%-60s %s   %s" % (name, spread(times[name]), spread(ratios[name])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
