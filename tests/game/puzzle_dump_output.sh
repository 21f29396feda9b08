#!/usr/bin/env bash
# puzzle_dump_output.sh PUZZLE_DUMP: the built tool against outputs that
# fail: a full disk, a closed output and a pipe whose reader has gone. Each
# must end the tool with a non-zero status and one line on standard error.
set -uo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "puzzle-dump output: FAIL: $*" >&2; exit 1; }
args=(--size 4 --seed 7 --count 1000000)

expect_one_line_failure() {  # NAME STATUS
  local lines
  [ "$2" -ne 0 ] || fail "$1: exit status 0"
  lines=$(wc -l <"$dir/err")
  [ "$lines" -eq 1 ] || fail "$1: $lines lines on standard error: $(cat "$dir/err")"
  echo "puzzle-dump output: $1: status $2, $(cat "$dir/err")"
}

"$tool" "${args[@]}" >/dev/full 2>"$dir/err"
expect_one_line_failure "to /dev/full" $?

"$tool" "${args[@]}" >&- 2>"$dir/err"
expect_one_line_failure "to a closed output" $?

# With SIGPIPE as a shell leaves it: the tool takes the failed write as any
# other, rather than dying by the signal.
"$tool" "${args[@]}" 2>"$dir/err" | head -c 100 >/dev/null
expect_one_line_failure "into a pipe whose reader has gone" "${PIPESTATUS[0]}"
[ "$(head -c 12 "$dir/err")" = "puzzle-dump:" ] || fail "no message of the tool's: $(cat "$dir/err")"

# With SIGPIPE ignored, as under many launchers, the write fails with EPIPE
# instead of ending the process; a million puzzles would take many seconds,
# so a tool that runs on is caught by the test's time limit.
(trap '' PIPE; "$tool" "${args[@]}" 2>"$dir/err" | head -c 100 >/dev/null; exit "${PIPESTATUS[0]}")
expect_one_line_failure "into a pipe whose reader has gone, SIGPIPE ignored" $?
