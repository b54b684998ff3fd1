#!/usr/bin/env bash
# A burst of keys in the real window under Xvfb, as a player types them:
# while play waits, 20 arrows 20 ms apart, then Esc. Each arrow plays a
# 30 ms click, so the keys pile up in the buffer; each must be read within a
# frame of the previous key's click ending (or of its coming, when it came
# later), never after an idle sleep.
# Usage: sdl_burst.sh GAME_BINARY DATA_DIR
source "$(dirname "$0")/../../support/game_workdir.sh"
# The dialog (EGA, keys) and a game started from the title.
printf '300 key 2\n500 key 2\n1500 key x\n' > input.txt

cat > inner.sh <<'INNER'
set -u
game="$1"
SDL_AUDIODRIVER=dummy "$game" --input input.txt --trace trace.txt --record rec.txt --scale 1 --mute &
pid=$!
win=$(xdotool search --sync --name '^Talvoro$' | head -n 1)
xdotool windowfocus --sync "$win"
sleep 3.5
xdotool key --delay 20 $(for i in $(seq 10); do echo Up Down; done) Escape
sleep 1.5
kill -TERM $pid
wait $pid
INNER
"$here/with_xvfb.sh" bash inner.sh "$game"

# Each key's read ("key 0" of an arrow, "key 27"), from the start of play,
# against when it came (the recording) and when the click before it ended
# ("silent"): read more than a frame and a little after the later of these,
# it waited. A loaded machine stalls the whole process now and then (keys
# then come in bunches), which one or two keys of a burst may meet; a wait
# behind idle sleeps met 8 to 11 of these 21.
report=$(awk '
    FNR == NR { if ($2 == "key" && ($3 == "up" || $3 == "down" || $3 == "esc")) came[++k] = $1; next }
    / key 120$/ { play = 1; next }
    !play { next }
    / silent$/ { silent = $1; next }
    / key (0|27)$/ {
        n++
        from = came[n] > silent ? came[n] : silent
        printf "%d:%d ", n, $1 - from
        if ($1 - from > 20) late++
        if ($3 == 27) { printf "esc"; exit }
    }
    END { printf " late=%d arrows=%d\n", late, n - 1 }' rec.txt trace.txt)
echo "ms from the later of the key's coming and the click before it ending: $report"
case "$report" in
*"esc late="[012]" arrows=20") echo "sdl burst: ok" ;;
*) echo "FAIL: keys waited behind a sleep, or did not all arrive"; cat rec.txt; sed -n "/ key 120$/,\$p" trace.txt; exit 1 ;;
esac
