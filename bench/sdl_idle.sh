#!/usr/bin/env bash
# Inside an X server: starts the game, answers the dialog (EGA, keyboard
# only), starts a game and, while play waits for a key, prints the CPU
# share of one core over SECONDS and the peak memory, as the kernel
# accounts them (audio thread included).
# Usage: sdl_idle.sh GAME_BINARY SECONDS
set -euo pipefail
game="$1"
seconds="$2"
printf '300 key 2\n500 key 2\n1500 key x\n3600000 key esc\n' > input.txt
"$game" --input input.txt --scale 1 --mute &
pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
sleep 4
before=$(ticks)
start=$(date +%s%N)
sleep "$seconds"
after=$(ticks)
end=$(date +%s%N)
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v ns=$((end - start)) -v kb="$hwm" \
    'BEGIN { printf "%.2f %.1f\n", 100 * t / hz / (ns / 1e9), kb / 1024 }'
