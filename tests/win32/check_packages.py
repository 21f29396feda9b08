#!/usr/bin/env python3
"""check_packages.py CPACK BUILD_DIR: makes the Windows installer and zip
with cpack from the Windows build folder and tries them as a player would,
under Wine in a fresh prefix of its own, with Wine's menu builder off so
that the desktop outside the prefix is never touched.

The installer, run silently, puts the program, the licence and the read-me
in "Program Files\\Numcage" with its uninstaller, a Start-menu shortcut for
every user and the "Uninstall" registry entry; the installed program shows
its window and ends by Puzzle > Exit. While the game runs, a silent
uninstall and a silent install each fail and change nothing; once it is
closed, the install runs again. The uninstaller, run silently, leaves
the prefix's files and registry as they were before the install, once the
copy of itself that it ran from the temporary folder is gone at the next
start of Windows. The zip holds the three files in one folder, and the
program unpacked from it starts. Exits 0 when all holds."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

import x_session
from x_session import check, run

PROGRAM_FILES = ["LICENSE.txt", "README.txt", "numcage.exe"]
INSTALLED = r"C:\Program Files\Numcage"
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Numcage"


def tree(root, folders=True):
    """Every file (and folder) under `root`, as paths relative to it."""
    found = set()
    for folder, dirs, files in os.walk(root):
        for name in (dirs if folders else []) + files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


class Wine:
    """A prefix of its own, made on the first start, removed at the end."""

    def __init__(self, root):
        self.prefix = os.path.join(root, "prefix")
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="winemenubuilder.exe=d")

    def __call__(self, *args):
        """Runs a Windows program to its end, then waits until Wine is idle:
        an installer's or uninstaller's first process may return before its
        work is done."""
        status = subprocess.run(["wine", *args], env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, check=False).returncode
        self.idle()
        return status

    def status(self, *args, seconds=120):
        """Runs a Windows program to its end and gives its exit status,
        without waiting for Wine to be idle (a game may be running)."""
        return subprocess.run(["wine", *args], env=self.env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, check=False, timeout=seconds).returncode

    def start(self, *args):
        return subprocess.Popen(["wine", *args], env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)

    def idle(self):
        subprocess.run(["wineserver", "-w"], env=self.env, check=False)

    def registry(self):
        """The prefix's registry as its files hold it, once Wine has saved it."""
        self.idle()
        return "".join(open(os.path.join(self.prefix, name), encoding="utf-8", errors="replace").read()
                       for name in ("system.reg", "user.reg", "userdef.reg"))

    def values(self, key):
        """`key`'s values as {name: data}; None when the key is not there."""
        lines = run("wine", "reg", "query", key, env=self.env).replace("\r", "").split("\n")
        if not any(line.strip().lower() == key.lower().replace("hklm", "hkey_local_machine") for line in lines):
            return None
        values = {}
        for line in lines:
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def close(self):
        subprocess.run(["wineserver", "-k"], env=self.env, check=False, stderr=subprocess.DEVNULL)


def starts_and_exits(wine, program, what):
    game = wine.start(program)
    try:
        if check(bool(x_session.game_window(game)), f"{what}: the window shows"):
            x_session.exit_by_keys(game)
    finally:
        if game.poll() is None:
            game.kill()


def stamps(paths):
    """Each file under `paths` with its size and modification time, to see
    whether anything was written, removed or added."""
    found = {}
    for path in paths:
        files = [path] if os.path.isfile(path) else [os.path.join(d, n) for d, _, names in os.walk(path) for n in names]
        for name in files:
            info = os.stat(name)
            found[name] = (info.st_size, info.st_mtime_ns)
    return found


def refused_while_running(wine, setup, folder, shortcut):
    """With the installed game running, a silent uninstall and a silent
    install each end with a status other than 0 and change no file, no
    shortcut and no value of the uninstall entry."""
    game = wine.start(INSTALLED + r"\numcage.exe")
    try:
        if not check(bool(x_session.game_window(game)), "installed and running: the window shows"):
            return
        before = stamps([folder, shortcut]), wine.values(UNINSTALL_KEY)
        # The uninstaller copies itself elsewhere and returns at once, unless
        # it is told its folder with _?=, last and unquoted: Wine quotes an
        # argument with a space, so the folder goes as words, which it joins.
        uninstall = wine.status(INSTALLED + r"\Uninstall.exe", "/S",
                                *f"_?={INSTALLED}".split(" "))
        check(uninstall != 0, f"the game running: the silent uninstall ends with status {uninstall}, not 0")
        check((stamps([folder, shortcut]), wine.values(UNINSTALL_KEY)) == before,
              "and leaves every file, the shortcut and the uninstall entry as they were")
        install = wine.status(setup, "/S")
        check(install != 0, f"the game running: the silent install ends with status {install}, not 0")
        check((stamps([folder, shortcut]), wine.values(UNINSTALL_KEY)) == before,
              "and leaves every file, the shortcut and the uninstall entry as they were")
        x_session.exit_by_keys(game)
    finally:
        if game.poll() is None:
            game.kill()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    cpack, build = sys.argv[1:]
    root = tempfile.mkdtemp()
    wine = Wine(root)
    try:
        out = os.path.join(root, "packages")
        # Both strip the program, which stamps it with the time of day unless
        # the build gives one: so they hold the same bytes.
        stamped = dict(os.environ, SOURCE_DATE_EPOCH="1766448000")
        for generator in ("NSIS", "ZIP"):
            made = subprocess.run([cpack, "--config", os.path.join(build, "CPackConfig.cmake"), "-G", generator,
                                   "-B", out], capture_output=True, text=True, check=False, env=stamped)
            if not check(made.returncode == 0, f"cpack -G {generator}"):
                print(made.stdout, made.stderr)
                return 1
        setup = os.path.join(out, "numcage-1.0-win64-setup.exe")
        archive = os.path.join(out, "numcage-1.0-win64.zip")
        check(os.path.exists(setup) and os.path.exists(archive), "the installer and the zip carry their names")
        with open(setup, "rb") as f:
            installer = f.read()
        pe = installer[int.from_bytes(installer[0x3C:0x40], "little"):]
        check(pe[:4] == b"PE\0\0" and pe[4:6] == b"\x64\x86", "the installer is a 64-bit program")
        levels = set(re.findall(rb'requestedExecutionLevel level="(\w+)"', installer))
        # Program Files, the machine's Start menu and HKLM: the administrator's
        # rights, asked for once at the start.
        check(levels == {b"requireAdministrator"}, f"the installer asks for the administrator's rights: {levels}")

        # The zip: one folder with the three files, and the program in it runs.
        with zipfile.ZipFile(archive) as z:
            names = sorted(n for n in z.namelist() if not n.endswith("/"))
            check(names == [f"numcage-1.0-win64/{n}" for n in PROGRAM_FILES], f"the zip holds {names}")
            z.extractall(os.path.join(root, "unpacked"))

        if wine("wineboot", "--init") != 0:
            return check(False, "Wine makes its prefix") and 1
        drive = os.path.join(wine.prefix, "drive_c")
        files_before, registry_before = tree(drive), wine.registry()
        home_menus = os.path.expanduser("~/.local/share/applications")
        menus_before = tree(home_menus) if os.path.isdir(home_menus) else set()

        starts_and_exits(wine, os.path.join(root, "unpacked", "numcage-1.0-win64", "numcage.exe"), "from the zip")

        check(wine(setup, "/S") == 0, "the installer run silently ends with status 0")
        folder = os.path.join(drive, "Program Files", "Numcage")
        installed = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        check(installed == sorted(PROGRAM_FILES + ["Uninstall.exe"]), f"Program Files\\Numcage holds {installed}")
        with open(os.path.join(folder, "numcage.exe"), "rb") as f, \
                zipfile.ZipFile(archive) as z:
            check(f.read() == z.read("numcage-1.0-win64/numcage.exe"), "the same program as in the zip")
        shortcut = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                "Numcage.lnk")
        check(os.path.isfile(shortcut), "a Start-menu shortcut for every user")
        values = wine.values(UNINSTALL_KEY) or {}
        wanted = {
            "DisplayName": "Numcage",
            "DisplayVersion": "1.0",
            "Publisher": "The Numcage developers",
            "DisplayIcon": r"C:\Program Files\Numcage\numcage.exe,0",
            "UninstallString": r'"C:\Program Files\Numcage\Uninstall.exe"',
        }
        for name, data in wanted.items():
            check(values.get(name) == data, f"the uninstall entry's {name} is {data!r} ({values.get(name)!r})")
        size = int(values.get("EstimatedSize", "0"), 16)
        check(size > 100, f"its EstimatedSize gives the folder's size in KiB ({size})")
        added = tree(drive) - files_before
        expected = {os.path.join("Program Files", "Numcage"), os.path.relpath(shortcut, drive)} | {
            os.path.join("Program Files", "Numcage", n) for n in PROGRAM_FILES + ["Uninstall.exe"]}
        check(added == expected, f"nothing else added to the prefix: {sorted(added ^ expected)[:5]}")

        starts_and_exits(wine, r"C:\Program Files\Numcage\numcage.exe", "installed")
        refused_while_running(wine, setup, folder, shortcut)
        check(wine(setup, "/S") == 0, "the game closed: the silent install over the installed game ends with status 0")

        check(wine(r"C:\Program Files\Numcage\Uninstall.exe", "/S") == 0, "the uninstaller run silently")
        check(not os.path.exists(folder), "the folder is gone")
        check(not os.path.exists(shortcut), "the shortcut is gone")
        check(wine.values(UNINSTALL_KEY) is None, "the uninstall entry is gone")
        # The uninstaller ran from a copy in the temporary folder, which
        # Windows removes at its next start: so does Wine's restart. (The
        # empty folder the copy was in may stay in the temporary folder.)
        wine("wineboot", "--restart")
        left = sorted(tree(drive, folders=False) - files_before)
        check(not left, f"no file of the game left in the prefix: {left[:5]}")
        registry_after = wine.registry()
        check("numcage" not in registry_after.lower(), "no registry key or value names the game")
        check(registry_after.lower().count("uninstall\\\\") == registry_before.lower().count("uninstall\\\\"),
              "as many uninstall entries as before")
        menus_after = tree(home_menus) if os.path.isdir(home_menus) else set()
        check(menus_after == menus_before, "nothing added to the desktop's menus outside the prefix")
    finally:
        wine.close()
        shutil.rmtree(root, ignore_errors=True)
    print(f"{x_session.failures} failures")
    return 1 if x_session.failures else 0


if __name__ == "__main__":
    sys.exit(main())
