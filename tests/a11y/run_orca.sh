#!/usr/bin/env bash
# run_orca.sh PROGRAM [PLAYER]: on the X server in DISPLAY, brings up what a
# blind player's desktop has, each part private to this run: a session
# D-Bus, the AT-SPI bus, speech-dispatcher speaking with espeak-ng into a
# sound file (there is no sound card), and Orca, Debian's screen reader,
# with its debug log; then runs PLAYER PROGRAM ORCA_LOG (orca_play.py unless
# told), which plays PROGRAM by what Orca speaks. Fails, saying why, when
# any part cannot be brought up.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
player=${2:-$here/orca_play.py}
fail() { echo "orca: FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no X server (DISPLAY)"
for tool in dbus-run-session dbus-send xdotool orca speech-dispatcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || fail "$launcher is missing (at-spi2-core)"
/usr/bin/python3 -c 'import pyatspi, speechd' 2>/dev/null || fail "Debian's /usr/bin/python3 cannot import pyatspi and speechd"

# Everything Orca and speech-dispatcher write stays in this folder.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/home" "$dir/run" "$dir/prefs" "$dir/speechd" "$dir/speechd-log"
chmod 700 "$dir/run"
export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" XDG_CONFIG_HOME="$dir/home/.config"
export XDG_DATA_HOME="$dir/home/.local/share" XDG_CACHE_HOME="$dir/home/.cache"
export ORCA_LOG="$dir/orca.log" SPEECH_FILE="$dir/speech.raw"

# The sound goes to a file through ALSA's file plugin.
cat >"$HOME/.asoundrc" <<ALSA
pcm.!default { type file; slave.pcm "null"; file "$SPEECH_FILE"; format "raw" }
ALSA
cat >"$dir/speechd/speechd.conf" <<SPEECHD
LogLevel 3
LogDir "$dir/speechd-log"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "alsa"
SPEECHD
# The player's settings: no echo of the keys typed, so that what is spoken
# after a key is the game's answer; no braille display; a table cell read
# alone, not its whole row.
quiet='"enableKeyEcho": false, "enableEchoByCharacter": false, "enableEchoByWord": false,
  "enableEchoBySentence": false, "enableBraille": false, "readFullRowInGUITable": false'
cat >"$dir/prefs/user-settings.conf" <<PREFS
{"general": {$quiet, "profile": ["Default", "default"], "activeProfile": ["Default", "default"],
  "startingProfile": ["Default", "default"]},
 "profiles": {"default": {$quiet, "profile": ["Default", "default"]}},
 "pronunciations": {}, "keybindings": {}}
PREFS

export here launcher program player dir
exec dbus-run-session -- bash -c '
  set -euo pipefail
  pids=()
  trap '"'"'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true'"'"' EXIT
  "$launcher" --launch-immediately >"$dir/launcher.log" 2>&1 &
  pids+=($!)
  # poll SECONDS COMMAND...: runs COMMAND every 100 ms until it succeeds.
  poll() {
    local deadline=$((SECONDS + $1)); shift
    until "$@"; do [ $SECONDS -lt $deadline ] || return 1; sleep 0.1; done
  }
  bus_up() { dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; }
  poll 10 bus_up || { echo "orca: FAIL: the AT-SPI bus did not come up" >&2; exit 1; }
  # In the foreground (--run-single), so that it ends with this run.
  speech-dispatcher --run-single -C "$dir/speechd" -t 0 >"$dir/speechd.out" 2>&1 &
  pids+=($!)
  poll 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
    { echo "orca: FAIL: speech-dispatcher did not start: $(cat "$dir/speechd.out")" >&2; exit 1; }
  # Orca opens its debug log fully buffered; this runs it with the log
  # line-buffered, so that each line can be read as it is spoken.
  /usr/bin/python3 -c "
import builtins, os, runpy, sys
log, real_open = os.environ[\"ORCA_LOG\"], builtins.open
def open_log_line_buffered(file, mode=\"r\", *args, **kwargs):
    return real_open(file, mode, 1) if file == log else real_open(file, mode, *args, **kwargs)
builtins.open = open_log_line_buffered
sys.argv = [\"orca\", \"--debug-file\", log, \"--user-prefs\", sys.argv[1]]
runpy.run_path(\"/usr/bin/orca\", run_name=\"__main__\")
" "$dir/prefs" >"$dir/orca.out" 2>&1 &
  pids+=($!)
  poll 20 grep -qs "SPEECH OUTPUT: .Screen reader on" "$ORCA_LOG" ||
    { echo "orca: FAIL: Orca did not start: $(tail -n 20 "$dir/orca.out")" >&2; exit 1; }
  status=0
  /usr/bin/python3 "$player" "$program" "$ORCA_LOG" || status=$?
  if [ $status -eq 0 ] && [ ! -s "$SPEECH_FILE" ]; then
    echo "orca: FAIL: speech-dispatcher wrote no sound to $SPEECH_FILE" >&2
    status=1
  fi
  [ $status -eq 0 ] && echo "orca: espeak-ng spoke $(stat -c %s "$SPEECH_FILE") bytes of sound"
  exit $status
'
