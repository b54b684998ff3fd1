#!/usr/bin/env bash
# Inside an X server: starts the game, answers the dialog (EGA, keyboard
# only), starts a game and, while play waits for a key, prints the CPU
# share of one core over SECONDS (all threads, then the main thread alone,
# then the others: SDL's audio thread and what the drivers start), from the
# scheduler's per-thread nanosecond counters, and the peak memory in MB.
# Usage: sdl_idle.sh GAME_BINARY SECONDS
set -euo pipefail
game="$1"
seconds="$2"
printf '300 key 2\n500 key 2\n1500 key x\n3600000 key esc\n' > input.txt
"$game" --input input.txt --scale 1 --mute &
pid=$!
# Nanoseconds on a CPU: the main thread's, and all threads' together.
ns() { awk -v main="/proc/$pid/task/$pid/schedstat" \
           'FILENAME == main { m = $1 } { all += $1 } END { printf "%d %d\n", m, all }' /proc/"$pid"/task/*/schedstat; }
sleep 4
read -r mainBefore allBefore < <(ns)
start=$(date +%s%N)
sleep "$seconds"
read -r mainAfter allAfter < <(ns)
end=$(date +%s%N)
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v all=$((allAfter - allBefore)) -v main=$((mainAfter - mainBefore)) -v ns=$((end - start)) -v kb="$hwm" \
    'BEGIN { printf "%.3f %.3f %.3f %.1f\n", 100 * all / ns, 100 * main / ns, 100 * (all - main) / ns, kb / 1024 }'
