#!/usr/bin/env bash
# same_dumps.sh LINUX_PUZZLE_DUMP EMULATOR... PUZZLE_DUMP: a cross-built
# puzzle-dump (Windows under Wine, WebAssembly under node) prints byte for
# byte what the Linux build's does, for several seeds and counts at each
# size, with and without --one-solution. Wine exits 0 when it cannot start a program at all, so the output
# itself is what is compared.
set -euo pipefail
linux=$1
shift
other=("$@")
fail() { echo "same dumps: FAIL: $*" >&2; exit 1; }
[ -x "$linux" ] || fail "no Linux puzzle-dump at $linux (build the default preset first)"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# A fourth word, when there is one, is passed on too: --one-solution.
for args in "4 1 200" "4 20261222 30" "5 7 300" "5 4294967295 40" "6 42 8" "6 20261222 5" \
            "4 1 100 --one-solution" "5 7 50 --one-solution" "6 42 3 --one-solution"; do
  read -r size seed count option <<<"$args"
  "$linux" --size "$size" --seed "$seed" --count "$count" $option >"$dir/linux"
  "${other[@]}" --size "$size" --seed "$seed" --count "$count" $option >"$dir/other"
  [ -s "$dir/linux" ] || fail "the Linux tool printed nothing for $args"
  cmp -s "$dir/linux" "$dir/other" || fail "$args: the outputs differ ($(wc -c <"$dir/other") bytes against $(wc -c <"$dir/linux"))"
  echo "same dumps: size $size, seed $seed, $count puzzles${option:+ $option}: $(wc -c <"$dir/linux") bytes alike"
done
