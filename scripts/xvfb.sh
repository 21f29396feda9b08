# start_xvfb: starts a virtual X server on a free display, exports DISPLAY and
# stops the server when the calling script exits. Sourced.
start_xvfb() {
  local fifo dir
  dir=$(mktemp -d)
  fifo="$dir/display"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$fifo" >"$dir/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local display
  if ! read -r -t 20 display <"$fifo"; then
    echo "error: Xvfb did not start; its log:" >&2
    cat "$dir/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$display"
  trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "'"$dir"'"' EXIT
}
