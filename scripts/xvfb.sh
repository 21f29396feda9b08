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
