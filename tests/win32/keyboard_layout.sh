#!/usr/bin/env bash
# keyboard_layout.sh PROBE SEEDED_PROGRAM SEED LAYOUT Z Y: the Windows
# program under Wine on a virtual X server of the test's own whose keyboard
# has the layout LAYOUT (setxkbmap's name), set before Wine starts there, so
# that Wine reads the keys by it. PROBE's "xkeys" scenario writes two numbers
# and asks for the undo and redo keys one at a time; they are typed here on
# the X server's keyboard with xdotool, Z and Y being the key names of the
# letters z and y in that layout (or of the keys in their places where it
# has no Latin letters). Uses the Wine prefix of WINEPREFIX.
set -euo pipefail
probe=$1 program=$2 seed=$3 layout=$4 z=$5 y=$6
fail() { echo "keyboard layout: FAIL: $*" >&2; exit 1; }
for tool in Xvfb openbox setxkbmap wine xdotool xprop; do command -v "$tool" >/dev/null || fail "$tool is missing"; done
source "$(dirname "$0")/../../scripts/xvfb.sh"

dir=$(mktemp -d)
on_exit "rm -rf '$dir'"
start_xvfb 1600x1000 || fail "Xvfb did not start"
# After the window manager: Xvfb resets its keyboard to its own layout when
# its last client leaves, which setxkbmap alone would be.
start_openbox "$dir" || fail "openbox did not start"
setxkbmap "$layout" || fail "setxkbmap $layout failed"
setxkbmap -query | grep -q "^layout: *$layout\$" || fail "the X server's layout is not $layout"

# Wine reads a program's path as a Windows one, on its drive Z:.
coproc probe_io { exec wine "$probe" xkeys "Z:$program" "$seed" "$z" "$y" 2>&1; }
probe_pid=$probe_io_PID
# A game left behind ends with this test's X server, which goes after it.
on_exit "kill $probe_pid 2>/dev/null"
exec {from_probe}<&"${probe_io[0]}" {to_probe}>&"${probe_io[1]}"
asked=0
while IFS= read -r -t 60 line <&"$from_probe"; do
  line=${line%$'\r'}
  echo "$line"
  case $line in
    "send "*)
      # shellcheck disable=SC2086 # the keys, one word each
      xdotool key --delay 50 ${line#send }
      asked=$((asked + 1))
      echo sent >&"$to_probe"
      ;;
  esac
done
[ "$asked" -gt 0 ] || fail "the probe asked for no keys"
status=0
wait "$probe_pid" || status=$?
[ "$status" -eq 0 ] || fail "the probe ended with status $status"
