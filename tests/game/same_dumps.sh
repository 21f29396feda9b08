#!/usr/bin/env bash
# same_dumps.sh LINUX_PUZZLE_DUMP EMULATOR... PUZZLE_DUMP: a cross-built
# puzzle-dump (Windows under Wine, WebAssembly under node) prints byte for
# byte what the Linux build's does, for several seeds and counts at each
# size. Wine exits 0 when it cannot start a program at all, so the output
# itself is what is compared.
set -euo pipefail
linux=$1
shift
other=("$@")
fail() { echo "same dumps: FAIL: $*" >&2; exit 1; }
[ -x "$linux" ] || fail "no Linux puzzle-dump at $linux (build the default preset first)"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for args in "4 1 200" "4 20261222 30" "5 7 300" "5 4294967295 40" "6 42 8" "6 20261222 5"; do
  read -r size seed count <<<"$args"
  "$linux" --size "$size" --seed "$seed" --count "$count" >"$dir/linux"
  "${other[@]}" --size "$size" --seed "$seed" --count "$count" >"$dir/other"
  [ -s "$dir/linux" ] || fail "the Linux tool printed nothing for $args"
  cmp -s "$dir/linux" "$dir/other" || fail "size $size, seed $seed, count $count: the outputs differ ($(wc -c <"$dir/other") bytes against $(wc -c <"$dir/linux"))"
  echo "same dumps: size $size, seed $seed, $count puzzles: $(wc -c <"$dir/linux") bytes alike"
done
