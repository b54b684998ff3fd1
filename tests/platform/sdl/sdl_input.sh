#!/usr/bin/env bash
# Real key events in the real window under Xvfb: typed characters (an
# umlaut included) and arrow keys reach the game as their old codes, the
# recording replays headless to the same trace, line for line, though each
# key is typed the instant the game arrives somewhere, and a quit request from the
# system ends the program with code 0.
# Usage: sdl_input.sh GAME_BINARY DATA_DIR
source "$(dirname "$0")/../../support/game_workdir.sh"

cat > inner.sh <<'INNER'
set -u
game="$1"
wait_window() { xdotool search --sync --name '^Talvoro$' | head -n 1; }
# Waits (at most 20 s) until a line of trace file $1 matches $3 after the
# last line that matches $2 (from the start when $2 is empty), once $2 has
# matched ${4:-1} lines: the window writes its trace line by line, so each
# step waits only as long as the game takes.
await() {
    for _ in $(seq 400); do
        awk -v since="$2" -v want="$3" -v n="${4:-1}" '
            since != "" && $0 ~ since { seen++; hit = 0; next }
            $0 ~ want && (since == "" || seen >= n) { hit = 1 }
            END { exit !hit }' "$1" 2>/dev/null && return 0
        sleep 0.05
    done
    echo "no '$3' after '$2' in $1" >&2
}
# The umlaut gets a key of its own for the whole run: typed without one,
# xdotool lends it a key only for the moment of the press, and a game slow
# to read the event (on a busy machine) then looks it up in a keymap that
# no longer has it.
xmodmap -e 'keycode any = adiaeresis Adiaeresis'

# 1. Keys typed into the window: the dialog's answers (with a wrong key and
#    an arrow between them), an umlaut that starts a game at the title, Esc
#    that ends it, a key that leaves the high-score table, Esc on the title.
SDL_AUDIODRIVER=dummy "$game" --record rec.txt --trace trace.txt --scale 1 &
pid=$!
win=$(wait_window)
xdotool windowfocus --sync "$win"
sleep 0.5   # nothing is traced before the first key
xdotool type x
await trace.txt '' ' key 120$'
xdotool type 2
await trace.txt '' ' key 50$'
xdotool key Down
await trace.txt '' ' key 80$'
xdotool type 2
await trace.txt '' ' mode ega$'
xdotool type "ä"
await trace.txt ' key 132$' ' show '
xdotool key Escape
await trace.txt ' key 27$' ' show '   # the table after the game
xdotool type "x"
await trace.txt ' key 120$' ' show 0$' 2   # the title again
xdotool key Escape
wait $pid
echo $? > status1

# 2. A quit request (what closing the window sends) in the middle of play.
SDL_AUDIODRIVER=dummy "$game" --trace trace2.txt --scale 1 &
pid=$!
win=$(wait_window)
xdotool windowfocus --sync "$win"
sleep 0.5   # nothing is traced before the first key
xdotool type 2
await trace2.txt '' ' key 50$'
xdotool type 2
await trace2.txt '' ' mode ega$'
kill -TERM $pid
wait $pid
echo $? > status2
INNER
"$here/with_xvfb.sh" bash inner.sh "$game"

fail() { echo "FAIL: $*"; for f in trace.txt rec.txt trace2.txt; do echo "--- $f"; cat $f 2>/dev/null; done; exit 1; }
keys() { grep -o ' key [0-9]*' "$1" | cut -d' ' -f3 | tr '\n' ' '; }
[ "$(cat status1)" = 0 ] || fail "typing run ended with $(cat status1)"
[ "$(keys trace.txt)" = "120 50 0 80 50 132 27 120 27 " ] || fail "keys read: $(keys trace.txt)"
[ "$(grep ' key ' rec.txt | cut -d' ' -f2- | tr '\n' ',')" = "key x,key 2,key down,key 2,key code:132,key esc,key x,key esc," ] ||
    fail "recording"
"$game" --headless --input rec.txt --trace replay.txt || fail "replay failed"
cmp -s replay.txt trace.txt || fail "the replay's trace differs: $(diff trace.txt replay.txt | head)"
[ "$(cat status2)" = 0 ] || fail "quit request ended with $(cat status2)"
grep -q ' mode ega$' trace2.txt && grep -q ' exit 0$' trace2.txt || fail "quit request trace"
echo "sdl input: ok"
