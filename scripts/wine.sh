# Helpers for the scripts that run the Windows build under Wine. Sourced,
# after scripts/xvfb.sh (for on_exit).

# start_wine: makes a Wine prefix of this shell's own in a temporary folder,
# exports WINEPREFIX, starts Wine's server, services and desktop in it, and
# ends them and removes the prefix when the calling script exits. Wine's
# menu builder stays off, so nothing is written to this desktop's menus or
# file types.
#
# Wine's server, services and desktop keep the output of the process that
# started them open for as long as they run, and ctest waits for a test's
# output to close. So they are started here, with no output, and a process
# that waits for the calling script to end keeps them running: otherwise the
# first test to start them would last until they end, and a test that
# started while they were ending could find no desktop.
start_wine() {
  WINEPREFIX=$(mktemp -d)
  export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
  on_exit "exec 9>&-; wineserver -k 2>/dev/null; rm -rf '$WINEPREFIX'"
  if ! wineboot --init >/dev/null 2>&1; then
    echo "error: Wine could not make its prefix in $WINEPREFIX" >&2
    return 1
  fi
  wineserver -w
  mkfifo "$WINEPREFIX/hold"
  wine cmd /c pause <"$WINEPREFIX/hold" >/dev/null 2>&1 &
  exec 9>"$WINEPREFIX/hold"
  wine rundll32.exe user32.dll,GetDesktopWindow </dev/null >/dev/null 2>&1
}
