#!/usr/bin/env bash
# window_manager_away.sh PROBE SEEDED_PROGRAM SEED: the Windows program under
# Wine on a virtual X server of the test's own with the openbox window
# manager, sent away and brought back as a player's desktop does it: PROBE's
# "away" scenario puts the focus on button 1, then the window manager
# minimises the window and activates it again (as a task bar does), and the
# probe checks that 1 has the focus again and that Space presses it. Uses the
# Wine prefix of WINEPREFIX.
set -euo pipefail
probe=$1 program=$2 seed=$3
fail() { echo "window manager: FAIL: $*" >&2; exit 1; }
for tool in Xvfb openbox wine xdotool xprop; do command -v "$tool" >/dev/null || fail "$tool is missing"; done
source "$(dirname "$0")/../../scripts/xvfb.sh"

dir=$(mktemp -d)
on_exit "rm -rf '$dir'"
start_xvfb 1600x1000 || fail "Xvfb did not start"
start_openbox "$dir" || fail "openbox did not start"

# Wine reads a program's path as a Windows one, on its drive Z:.
coproc probe_io { exec wine "$probe" away "Z:$program" "$seed" 2>&1; }
probe_pid=$probe_io_PID
# A game left behind ends with this test's X server, which goes after it.
on_exit "kill $probe_pid 2>/dev/null"
exec {from_probe}<&"${probe_io[0]}" {to_probe}>&"${probe_io[1]}"
line=
while IFS= read -r -t 60 line <&"$from_probe"; do
  line=${line%$'\r'}
  echo "$line"
  [ "$line" = away ] && break
done
[ "$line" = away ] || fail "the probe did not get the window ready"

window=$(xdotool search --onlyvisible --name "^Numcage$" | head -n 1)
[ -n "$window" ] || fail "no X window named Numcage"
state() { xprop -id "$window" WM_STATE | grep -q "window state: $1"; }
active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$window")\$"; }
xdotool windowminimize "$window"
poll 10 state Iconic || fail "the window manager did not minimise the window"
echo "window manager: the window minimised"
xdotool windowactivate "$window"
poll 10 eval 'state Normal && active' || fail "the window manager did not bring the window back"
echo "window manager: the window activated again"
echo back >&"$to_probe"

while IFS= read -r -t 60 line <&"$from_probe"; do echo "${line%$'\r'}"; done
status=0
wait "$probe_pid" || status=$?
[ "$status" -eq 0 ] || fail "the probe ended with status $status"
