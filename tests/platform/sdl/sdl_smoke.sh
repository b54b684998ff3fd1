#!/usr/bin/env bash
# The real window under Xvfb: opens, takes the dialog's answers from a
# script, writes snapshots and ends cleanly.
# Usage: sdl_smoke.sh GAME_BINARY DATA_DIR
source "$(dirname "$0")/../../support/game_workdir.sh"
cat > input.txt <<'SCRIPT'
300 snap dialog
500 key 2
700 key 2
2500 snap ega
2700 key esc
SCRIPT
status=0
SDL_AUDIODRIVER=dummy "$here/with_xvfb.sh" \
    "$game" --input input.txt --trace trace.txt --snapshots . --scale 1 || status=$?
fail() { echo "FAIL: $*"; echo "--- trace"; cat trace.txt 2>/dev/null; exit 1; }
[ "$status" -eq 0 ] || fail "exit code $status"
[ -s dialog.png ] && [ -s ega.png ] || fail "snapshots missing"
grep -q " mode ega$" trace.txt || fail "no EGA screen"
[ "$(tail -n 1 trace.txt | cut -d' ' -f2-)" = "exit 0" ] || fail "no clean exit"
# A PNG's size stands in its header: 640 x 400 for the text screen.
[ "$(od -An -tx1 -j16 -N8 dialog.png | tr -d ' \n')" = "0000028000000190" ] || fail "dialog snapshot size"
[ "$(od -An -tx1 -j16 -N8 ega.png | tr -d ' \n')" = "000002800000015e" ] || fail "EGA snapshot size"
echo "sdl smoke: ok"
