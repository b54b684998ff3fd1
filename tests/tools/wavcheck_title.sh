#!/usr/bin/env bash
# The game's own title music, rendered by --headless --wav and measured by
# wavcheck against the tone changes of the trace: every tone within 0.5 %
# in pitch and one sample in length, no edge missing or extra. Also: the
# same script gives the same file, byte for byte.
# Usage: wavcheck_title.sh GAME_BINARY WAVCHECK_BINARY DATA_DIR
set -euo pipefail
game="$1"
wavcheck="$2"
data="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$data"/. "$work"
cd "$work"
# EGA, keyboard only; Esc once the sweep and a whole pass (A A C A A B) of
# the tunes have played, in the first A of the next pass.
cat > input.txt <<'SCRIPT'
100 key 2
200 key 2
48000 key esc
SCRIPT
"$game" --headless --input input.txt --trace trace.txt --wav title.wav
"$game" --headless --input input.txt --trace trace2.txt --wav again.wav
cmp title.wav again.wav || { echo "FAIL: the same script gave another file"; exit 1; }
[ "$(grep -c ' tone ' trace.txt)" -gt 400 ] || { echo "FAIL: the title played no music"; exit 1; }
"$wavcheck" title.wav --trace trace.txt --quiet
