#!/usr/bin/env bash
# run_atspi_check.sh PROGRAM: on the X server in DISPLAY, brings up a private
# session D-Bus with the AT-SPI bus and registry, starts PROGRAM with its
# accessibility bridge on and runs atspi_check.py against it. Fails, saying
# why, when the bus cannot be brought up.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "atspi check: FAIL: no X server (DISPLAY)" >&2; exit 1; }
command -v dbus-run-session >/dev/null || { echo "atspi check: FAIL: dbus-run-session is missing" >&2; exit 1; }
[ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "atspi check: FAIL: Debian's /usr/bin/python3 cannot import pyatspi" >&2; exit 1; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "atspi check: FAIL: $launcher is missing (at-spi2-core)" >&2; exit 1; }

export program here launcher
exec dbus-run-session -- bash -c '
  set -euo pipefail
  "$launcher" --launch-immediately &
  launcher_pid=$!
  game_pid=
  trap '"'"'kill $game_pid $launcher_pid 2>/dev/null || true'"'"' EXIT
  # The accessibility bus is up once the launcher answers with its address.
  for _ in $(seq 100); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null || true)
    [ -n "$address" ] && break
    sleep 0.1
  done
  [ -n "$address" ] || { echo "atspi check: FAIL: the AT-SPI bus did not come up" >&2; exit 1; }
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" &
  game_pid=$!
  /usr/bin/python3 "$here/atspi_check.py"
'
