#!/usr/bin/env bash
# check_manual.sh GROFF PAGE: fails, showing them, on any of groff's warnings
# about the manual page PAGE; groff itself exits 0 on warnings.
set -euo pipefail
warnings=$("$1" -ww -man -z "$2" 2>&1)
[ -z "$warnings" ] || { echo "$2: $warnings" >&2; exit 1; }
