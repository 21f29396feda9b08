#!/usr/bin/env bash
# run_atspi.sh PROGRAM MODE [ARG...]: on the X server in DISPLAY, brings up a
# private session D-Bus with the AT-SPI bus and registry and runs
# atspi_play.py PROGRAM MODE ARG... in it, which starts the game itself.
# Fails, saying why, when the bus cannot be brought up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "atspi: FAIL: no X server (DISPLAY)" >&2; exit 1; }
for tool in dbus-run-session xdotool; do
  command -v "$tool" >/dev/null || { echo "atspi: FAIL: $tool is missing" >&2; exit 1; }
done
[ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "atspi: FAIL: Debian's /usr/bin/python3 cannot import pyatspi" >&2; exit 1; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "atspi: FAIL: $launcher is missing (at-spi2-core)" >&2; exit 1; }

export here launcher
exec dbus-run-session -- bash -c '
  set -euo pipefail
  "$launcher" --launch-immediately &
  launcher_pid=$!
  trap '"'"'kill $launcher_pid 2>/dev/null || true'"'"' EXIT
  # The accessibility bus is up once the launcher answers with its address.
  for _ in $(seq 100); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null || true)
    [ -n "$address" ] && break
    sleep 0.1
  done
  [ -n "$address" ] || { echo "atspi: FAIL: the AT-SPI bus did not come up" >&2; exit 1; }
  /usr/bin/python3 "$here/atspi_play.py" "$@"
' run_atspi "$@"
