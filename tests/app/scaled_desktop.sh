#!/usr/bin/env bash
# scaled_desktop.sh PROGRAM LAYOUT_POINT: starts a 1920 x 1080 virtual X server of its own
# with the openbox window manager, runs PROGRAM at a scale of 1.5 and checks
# that the whole window, frame and title bar included, lies on the screen;
# then clicks the title bar's close button, with keys typed ahead, and
# expects the game to end with status 0.
set -euo pipefail
program=$1 layout_point=$2
fail() { echo "scaled desktop: FAIL: $*" >&2; exit 1; }
for tool in Xvfb openbox xdotool xwininfo xprop; do command -v "$tool" >/dev/null || fail "$tool is missing"; done
source "$(dirname "$0")/../../scripts/xvfb.sh"

dir=$(mktemp -d)
on_exit "rm -rf '$dir'"
start_xvfb 1920x1080 || fail "Xvfb did not start"

start_openbox "$dir" || fail "openbox did not start"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 "$program" 2>"$dir/game.log" &
game=$!
on_exit "kill $game 2>/dev/null"
window=
poll 20 eval 'window=$(xdotool search --onlyvisible --pid "$game" --name "^Numcage$" | head -n 1); [ -n "$window" ]' ||
  fail "the game's window did not appear"

on_screen() {
  read -r fx fy fw fh < <(frame_geometry "$window")
  [ "$fx" -ge 0 ] && [ "$fy" -ge 0 ] && [ $((fx + fw)) -le 1920 ] && [ $((fy + fh)) -le 1080 ]
}
framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '= '; }
poll 10 framed || fail "the window manager put no frame round the window"
# The window places itself once its frame is known: allow it that move.
poll 5 on_screen || fail "the window's frame at $(frame_geometry "$window") sticks out of the 1920 x 1080 screen"
client_width=$(xwininfo -id "$window" | awk '/Width/{print $2}')
read -r layout_width _ < <("$layout_point" client)
[ "$client_width" -eq $((layout_width * 3 / 2)) ] ||
  fail "the client area is $client_width pixels wide, not $layout_width x 1.5"
read -r fx fy fw fh < <(frame_geometry "$window")
echo "scaled desktop: frame at $fx,$fy, $fw x $fh, on the screen"

# F10 typed ahead right after the click reaches the game around the close
# request: the game must end all the same, with no menu left open.
click_close_button "$window" F10 F10
poll 10 eval '! kill -0 "$game" 2>/dev/null' || fail "the close button did not end the game"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$dir/game.log")"
echo "scaled desktop: the close button ended the game with status 0"
