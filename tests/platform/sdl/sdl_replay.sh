#!/usr/bin/env bash
# Games recorded in the real window under Xvfb, with keys typed by the X
# server, replay headless exactly: the same trace line for line (every key
# read, tone and screen at the same game time), the same end. One game
# plays the first level: moves typed as seconds of its countdown tick
# (a few ms before, on and after each tick), a save and a load between
# them; the other plays the puzzle of the day, whose recording names its
# day, so that its replay plays that day's set whatever the date then.
# Usage: sdl_replay.sh GAME_BINARY DATA_DIR
source "$(dirname "$0")/../../support/game_workdir.sh"

cat > inner.sh <<'INNER'
set -u
game="$1"
name="$2"
shift 2
wait_window() { xdotool search --sync --name '^Talvoro' | head -n 1; }
# Waits (at most 20 s) until the trace has a line matching $2 after the
# last line matching $1 (from the start when $1 is empty).
await() {
    for _ in $(seq 1000); do
        awk -v since="$1" -v want="$2" '
            since != "" && $0 ~ since { hit = 0; seen = 1; next }
            $0 ~ want && (since == "" || seen) { hit = 1 }
            END { exit !hit }' trace-$name.txt 2>/dev/null && return 0
        sleep 0.02
    done
    echo "no '$2' after '$1'" >&2
}
# The clock starts at 12:00:00, so the countdown ticks at whole seconds of
# the game's time.
SDL_AUDIODRIVER=dummy "$game" --clock 12:00:00 --record rec-$name.txt --trace trace-$name.txt --scale 1 "$@" &
pid=$!
win=$(wait_window)
xdotool windowfocus --sync "$win"
xdotool type 2
await '' ' key 50$'
xdotool type 2
await '' ' mode ega$'
sleep 0.5
xdotool type x          # the title: a game
await ' key 120$' ' show '
sleep 1
xdotool key Left        # a first move
await '' ' key 75$'
# The recording is written line by line: a pass that ends on a tick (the
# line "T pass N" with T + N a whole second) is written the moment the
# wall clock reaches that second of the game's time, and dates the file.
for _ in $(seq 100); do
    sleep 0.3
    read -r t word n < <(tail -n 1 rec-$name.txt)
    [ "$word" = pass ] && [ $(( (t + n) % 1000 )) = 0 ] && break
done
last=$((t + n))
zero=$(( $(stat -c %.9Y rec-$name.txt | tr -d .) - last * 1000000 ))
# Keys typed at each second's edge, give or take a few ms: moves, a save
# and a load.
edge=$(( (last / 1000 + 2) * 1000 ))
offsets=(-6 -3 -1 0 1 3 6)
i=0
presses=()
for key in Right Down s Left l Up Right Down; do
    presses+=("$(( zero + (edge + offsets[i % 7]) * 1000000 )):$key")
    edge=$((edge + 1000))
    i=$((i + 1))
done
python3 type_at.py "${presses[@]}" > typed-$name.txt
sleep 1
xdotool key Escape
await ' key 27$' ' show '   # the table after the game
sleep 0.3
xdotool type x
sleep 0.5
xdotool key Escape
wait $pid
echo $? > status-$name
INNER
cp "$here/../platform/sdl/type_at.py" .
"$here/with_xvfb.sh" bash inner.sh "$game" level
"$here/with_xvfb.sh" bash inner.sh "$game" daily --daily

fail() { echo "FAIL: $*"; exit 1; }
for name in level daily; do
    [ "$(cat status-$name)" = 0 ] || fail "$name: the window ended with $(cat status-$name)"
    mkdir replay-$name
    cp -R "$2"/. replay-$name/
    # Replayed on another day (a daily's set comes from its recording).
    (cd replay-$name && "$game" --headless --input ../rec-$name.txt --trace ../replay-$name.txt) ||
        fail "$name: the replay ended with $?"
    cmp -s trace-$name.txt replay-$name.txt ||
        fail "$name: the replay's trace differs: $(diff trace-$name.txt replay-$name.txt | head -n 20)"
    grep -q '^set daily [0-9-]*$' rec-$name.txt || [ "$name" = level ] || fail "$name: the recording names no day"
    # How near the countdown's ticks the moves were given, in the game's ms.
    near=$(awk '$2 == "key" && $3 != "esc" && $1 > 3000 { d = ($1 + 500) % 1000 - 500; printf "%d ", d }' rec-$name.txt)
    echo "$name: $(wc -c < rec-$name.txt) bytes, $(wc -l < trace-$name.txt) trace lines; moves given at ms from a tick: $near"
    grep -q ' key 115$' trace-$name.txt && grep -q ' key 108$' trace-$name.txt || fail "$name: no save and load"
done
echo "sdl replay: ok"
