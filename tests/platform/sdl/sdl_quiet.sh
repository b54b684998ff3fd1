#!/usr/bin/env bash
# On a machine without a sound card (or whatever sound it has), the terminal
# shows the game's own lines only: nothing from the sound or window
# libraries. SDL picks its audio driver itself, as for a player.
# Usage: sdl_quiet.sh GAME_BINARY DATA_DIR
set -euo pipefail
game="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -R "$2"/. "$work"/
cd "$work"
printf '300 key 2\n500 key 2\n1500 close\n' > input.txt
status=0
env -u SDL_AUDIODRIVER -u AUDIODEV "$here/../../support/with_xvfb.sh" \
    "$game" --lang en --input input.txt --scale 1 >stdout.txt 2>stderr.txt || status=$?
fail() { echo "FAIL: $*"; echo "--- stdout"; cat stdout.txt; echo "--- stderr"; cat stderr.txt; exit 1; }
[ "$status" -eq 0 ] || fail "exit code $status"
[ ! -s stdout.txt ] || fail "lines on stdout"
# At most the one line saying that there is no sound.
if [ -s stderr.txt ]; then
    [ "$(wc -l <stderr.txt)" -eq 1 ] || fail "more than one line on stderr"
    grep -q "^talvoro: no audio device (.*); playing without sound$" stderr.txt || fail "a line not the game's own"
fi
echo "quiet terminal: ok"
