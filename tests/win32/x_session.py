"""What the Windows program's tests share on the X side: checks that print
as they go, waiting for a condition, and the program's own window under
Wine, found by its process and ended by Puzzle > Exit typed as keys."""

import subprocess
import time

failures = 0


def check(ok, what):
    global failures
    print(("ok: " if ok else "FAIL: ") + what, flush=True)
    if not ok:
        failures += 1
    return ok


def wait_for(condition, seconds):
    """The first true value of condition(), polled until `seconds` pass;
    the last false one after that."""
    end = time.monotonic() + seconds
    while True:
        value = condition()
        if value or time.monotonic() > end:
            return value
        time.sleep(0.05)


def run(*command, env=None):
    """The command's standard output once it has ended."""
    return subprocess.run(command, capture_output=True, text=True, check=False, env=env).stdout


def windows_of(process, name=None):
    """The visible X windows of `process`, only those named `name` if given."""
    return run("xdotool", "search", "--onlyvisible", "--pid", str(process.pid),
               *(["--name", name] if name else ["--class", ""])).split()


def game_window(process):
    """The game's window of `process` (a Popen of wine), once it shows."""
    found = wait_for(lambda: windows_of(process, "^Numcage$"), 30)
    return found[0] if found else None


def exit_by_keys(process):
    """F10 opens the Puzzle menu (a window more), Down and Return choose Exit;
    checks the process ends with status 0."""
    shown = len(windows_of(process))
    run("xdotool", "key", "F10")
    check(bool(wait_for(lambda: len(windows_of(process)) > shown, 10)), "F10 opens a menu")
    run("xdotool", "key", "Down", "Return")
    try:
        status = process.wait(15)
    except subprocess.TimeoutExpired:
        status = None
    check(status == 0, f"Puzzle > Exit ends the program with status 0 (status {status})")
