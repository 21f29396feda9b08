# Helpers for the scripts that run the game under a virtual X server.
# Sourced.

# on_exit COMMAND: runs COMMAND when the script exits, before the commands
# given earlier, so that every helper's clean-up runs.
_on_exit=()
on_exit() {
  _on_exit=("$1" "${_on_exit[@]}")
  trap 'for _c in "${_on_exit[@]}"; do eval "$_c" || true; done' EXIT
}

# start_xvfb [WIDTHxHEIGHT]: starts a virtual X server (1600x1000 unless
# told) on a free display, exports DISPLAY and XVFB_PID, and stops the
# server when the calling script exits.
start_xvfb() {
  local size=${1:-1600x1000} fifo dir display
  dir=$(mktemp -d)
  fifo="$dir/display"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >"$dir/xvfb.log" 2>&1 &
  XVFB_PID=$!
  on_exit "kill $XVFB_PID 2>/dev/null; rm -rf '$dir'"
  if ! read -r -t 20 display <"$fifo"; then
    echo "error: Xvfb did not start; its log:" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$display"
}

# poll SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds; fails
# once SECONDS have passed.
poll() {
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do [ $SECONDS -lt $deadline ] || return 1; sleep 0.05; done
}

# start_openbox DIR: starts the openbox window manager on DISPLAY, with its
# settings and log under DIR, stops it when the calling script exits, and
# waits until it manages the screen.
start_openbox() {
  HOME="$1" openbox >"$1/openbox.log" 2>&1 &
  on_exit "kill $! 2>/dev/null"
  poll 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
}

# click_close_button WINDOW [KEY...]: clicks the close button of openbox's
# title bar round the X window WINDOW (its right-most, 13 pixels in), and
# types the KEYs right after the click, as a player typing ahead would.
click_close_button() {
  local window=$1 fx fy fw top
  shift
  read -r fx fy fw _ < <(frame_geometry "$window")
  read -r _ _ top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  xdotool mousemove $((fx + fw - 13)) $((fy + top / 2)) click 1 ${1:+key --delay 0 "$@"}
}

# frame_geometry WINDOW: the window manager's frame round the X window
# WINDOW, as "x y width height".
frame_geometry() {
  local parent
  parent=$(xwininfo -tree -id "$1" | awk '/Parent window id/{print $4}')
  xwininfo -id "$parent" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                /Width/{w=$2} /Height/{h=$2} END{print x, y, w, h}'
}
