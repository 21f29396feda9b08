#!/usr/bin/env bash
# framed_window.sh NUMCAGE_EXE: the Windows program under Wine on a virtual
# X server of the test's own with the openbox window manager, as a desktop
# frames it: a frame with the title "Numcage" that offers closing, moving,
# minimising and resizing, the window asking for no maximising, the whole frame on the
# screen; then a click on the frame's close button, with keys typed ahead,
# ends the program with status 0. Uses the Wine prefix of WINEPREFIX.
set -euo pipefail
program=$1
fail() { echo "framed window: FAIL: $*" >&2; exit 1; }
for tool in Xvfb openbox wine xdotool xwininfo xprop; do command -v "$tool" >/dev/null || fail "$tool is missing"; done
source "$(dirname "$0")/../../scripts/xvfb.sh"

dir=$(mktemp -d)
on_exit "rm -rf '$dir'"
start_xvfb 1600x1000 || fail "Xvfb did not start"

start_openbox "$dir" || fail "openbox did not start"

wine "$program" >"$dir/game.log" 2>&1 &
game=$!
on_exit "kill $game 2>/dev/null"
window=
poll 30 eval 'window=$(xdotool search --onlyvisible --pid "$game" --name "^Numcage$" | head -n 1); [ -n "$window" ]' ||
  fail "the game's window did not appear"
framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '= '; }
poll 10 framed || fail "the window manager put no frame round the window"

actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for action in CLOSE MOVE MINIMIZE RESIZE; do
  grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" || fail "the frame offers no $action: $actions"
done
# openbox offers maximising for any window it may resize; the window's own
# wish is in the Motif hints that Wine gives from its style: the functions
# and the decorations, each without maximising (16 and 64).
read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,/ /g')
[ -n "$decorations" ] || fail "the window has no Motif hints"
(( (functions & 2) && (functions & 4) && (functions & 8) && (functions & 32) && !(functions & 16) )) ||
  fail "the window asks for the functions $functions, not resize, move, minimise and close without maximise"
(( !(decorations & 64) )) || fail "the window asks for a maximise button: decorations $decorations"
echo "framed window: the frame offers closing, moving, minimising and resizing; the window asks for no maximising"

read -r fx fy fw fh < <(frame_geometry "$window")
[ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1600 ] && [ $((fy + fh)) -le 1000 ] ||
  fail "the frame at $fx,$fy, $fw x $fh, sticks out of the 1600 x 1000 screen"
echo "framed window: frame at $fx,$fy, $fw x $fh, on the screen"

click_close_button "$window" F10 F10
poll 15 eval '! kill -0 "$game" 2>/dev/null' || fail "the close button did not end the game"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$dir/game.log")"
echo "framed window: the close button ended the game with status 0"
