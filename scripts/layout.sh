# layout_value NAME: the whole-number constant NAME of the window's layout,
# read from ui/layout.h, where the layout's numbers are written once.
# Sourced by the scripts that click the real window.
layout_value() {
  local value
  value=$(sed -n "s/^inline constexpr int $1 = \([0-9]*\);.*/\1/p" "$(dirname "${BASH_SOURCE[0]}")/../ui/layout.h")
  [ -n "$value" ] || { echo "error: no constant $1 in ui/layout.h" >&2; return 1; }
  echo "$value"
}
