"""Checks the built numcage.exe as Windows would load it, from its PE
headers (read by MinGW-w64's objdump) and its bytes:

    check_program.py NUMCAGE_EXE OBJDUMP MANIFEST

- it imports no DLL beyond those Windows ships (no libwinpthread, no
  libstdc++, no Qt);
- its resources hold the icon group "MAINICON" with six icon images, the
  application manifest as resource 1 of type 24 with the manifest file's
  exact bytes, and version information 1.0.
Prints each check; exits 0 when all hold, 1 otherwise."""

import re
import subprocess
import sys

WINDOWS_OWN = {"KERNEL32.dll", "USER32.dll", "GDI32.dll", "COMCTL32.dll", "SHELL32.dll", "msvcrt.dll"}
failures = 0


def check(ok, what):
    global failures
    print("%s: %s" % ("ok" if ok else "FAIL", what))
    failures += not ok


def main():
    exe, objdump, manifest = sys.argv[1:4]
    headers = subprocess.run([objdump, "-p", exe], capture_output=True, text=True, check=True).stdout
    dlls = set(re.findall(r"DLL Name: (\S+)", headers))
    check(dlls and dlls <= WINDOWS_OWN, "imports only Windows' own DLLs: %s" % sorted(dlls))

    # The resource directory's type table: "Entry: ID: 0x...3" and the name
    # table under it, at the depth of three spaces.
    section = headers.split("The .rsrc Resource Directory section:", 1)[-1]
    types = {}
    current = None
    for line in section.splitlines():
        entry = re.match(r"^[0-9a-f]{3}   Entry: ID: 0x([0-9a-f]+)", line)
        if entry:
            current = int(entry.group(1), 16)
            types[current] = []
            continue
        named = re.match(r"^[0-9a-f]{3}     Entry: name: \[[^]]*\]: (\S+),", line)
        numbered = re.match(r"^[0-9a-f]{3}     Entry: ID: 0x([0-9a-f]+)", line)
        if current is not None and (named or numbered):
            types[current].append(named.group(1) if named else int(numbered.group(1), 16))
    check(len(types.get(3, [])) == 6, "six icon images (RT_ICON): %s" % types.get(3))
    check(types.get(14) == ["MAINICON"], "the icon group MAINICON (RT_GROUP_ICON): %s" % types.get(14))
    check(types.get(24) == [1], "the manifest as resource 1 (RT_MANIFEST): %s" % types.get(24))
    check(len(types.get(16, [])) == 1, "version information (RT_VERSION): %s" % types.get(16))

    data = open(exe, "rb").read()
    check(open(manifest, "rb").read() in data, "the manifest's exact bytes")
    # VS_FIXEDFILEINFO: its signature, its structure version, then the file
    # version's high word pair: 1.0.
    fixed = data.find(bytes.fromhex("bd04effe"))
    check(fixed >= 0 and data[fixed + 8:fixed + 12] == (1 << 16).to_bytes(4, "little"), "file version 1.0")
    key = data.find("FileVersion".encode("utf-16-le"))
    check(key >= 0 and "1.0\0".encode("utf-16-le") in data[key:key + 40], "the version text 1.0")
    print("%d failures" % failures)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
