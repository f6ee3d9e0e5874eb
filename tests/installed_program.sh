#!/usr/bin/env bash
# Starts the installed program through ./run on a real X server, waits for the menu, edits a
# currency with the mouse and the keyboard, and closes the program through its question.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --on-display ]; then
  scripts/build release lumivar-materials lumivar-setup
  exec xvfb-run --auto-servernum --server-args "-screen 0 1280x900x24" \
    tests/installed_program.sh --on-display
fi

scratch=$(mktemp -d)
suite=$scratch/bingo/suite
export XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() {
  echo "installed program: $*" >&2
  exit 1
}

# until_true WHAT COMMAND...
until_true() {
  for _ in $(seq 300); do
    if "${@:2}" >/dev/null 2>&1; then return; fi
    sleep 0.2
  done
  fail "timed out waiting for $1"
}

window() { xdotool search --onlyvisible --name "^$1\$"; }
click() { xdotool mousemove --window "$main" "$1" "$2" click "${@:3}" 1 sleep 0.7; }

has_symbol() {
  local password
  password=$(sed -n 's/^DatabasePassword=//p' "$suite/dataloc/settings.ini")
  sqlcipher "$suite/dataloc/dorvo.mdb" <<SQL | grep -qx "$1"
pragma key = '$password'; pragma cipher_page_size = 4096;
select Symbolo from NOMISMATA where ID = 2;
SQL
}

openbox >/dev/null 2>&1 &
./run --language en "$suite" >/dev/null &
program=$!
until_true "the main window" window "Materials management"
main=$(window "Materials management")
timeout 5 "$suite/bin/lumivar-materials" || fail "a second copy did not end at once"

xdotool windowactivate --sync "$main" sleep 1
click 432 97                             # the menu's currencies button
click 500 214 --repeat 2 --delay 60      # the second row of the grid
xdotool type USD
xdotool key Tab Tab Tab space            # OK
until_true "the saved currency" has_symbol USD

xdotool key alt+F4
until_true "the exit question" window "Confirm exit"
xdotool windowactivate --sync "$(window "Confirm exit")" key Return
until_true "the program to end" test ! -d "/proc/$program"
wait "$program" || fail "it ended with status $?"
grep -Eq 'startform=[0-9]{21}$' "$XDG_CONFIG_HOME/lumivar/materials.ini" || fail "no placement"

mkdir -p "$suite/bin/dataloc" && printf 'prices.xls\r\n' >"$suite/bin/dataloc/myexcel.ini"
scripts/install "$suite" >/dev/null
has_symbol USD || fail "a second installation changed the catalogue"
[ -f "$suite/bin/dataloc/myexcel.ini" ] || fail "a second installation dropped the price-list settings"
echo "installed program: ok"
