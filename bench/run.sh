#!/usr/bin/env bash
# Measures the game and prints one table: CPU while play waits for a key,
# peak memory, key to presented frame and start-up to the dialog (the real
# window under Xvfb), the headless renderer's audio timing, and a whole
# 19-level game.
# Usage: bench/run.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(realpath "${1:-$here/../build}")"
game="$build/talvoro"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -R "$build"/data/* "$work"/
cd "$work"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb() { "$here/../tests/support/with_xvfb.sh" "$@"; }

read -r idle idleMain idleOthers memory < <(xvfb "$here/sdl_idle.sh" "$game" 60)

latency="not built (needs libxtst-dev)"
arrow="$latency"
if [ -x "$build/bench/talvoro-bench-latency" ]; then
    read -r median p99 arrowMedian arrowP99 < <(xvfb "$build/bench/talvoro-bench-latency" 200)
    latency="$p99 ms (median $median ms)"
    arrow="$arrowP99 ms (median $arrowMedian ms)"
fi

# Start-up: from exec until the dialog is up and the script's first event
# (at 0 ms) closes the window; the best of five, shutdown included.
printf '0 close\n' > close.txt
startup=$(xvfb bash -c '
    best=999999
    for i in 1 2 3 4 5; do
        t0=$(date +%s%N); "$0" --input close.txt --scale 1 --mute >/dev/null; t1=$(date +%s%N)
        ms=$(( (t1 - t0) / 1000000 )); [ "$ms" -lt "$best" ] && best=$ms
    done
    echo "$best"' "$game")

# Audio: the title music rendered headless, measured against the trace.
printf '100 key 2\n200 key 2\n48000 key esc\n' > title.txt
"$game" --headless --input title.txt --trace title.trace --wav title.wav
audio=$("$build/tools/wavcheck/wavcheck" title.wav --trace title.trace --quiet 2>&1 |
        sed -n 's/.*worst edge error \([0-9.]*\) samples.*/\1/p')

full=$(cd "$build" && ./tests/talvoro_e2e_tests --gtest_filter='*WinsAllLevels*/Ega' 2>&1 |
       sed -n 's/^\[       OK \].*(\([0-9]*\) ms)$/\1/p')

printf '| measure | target | today |\n|---|---|---|\n'
printf '| CPU while play waits for a key (SDL, Xvfb, 60 s, all threads) | < 0.3 %% of a core | %s %% (main thread %s %%, others %s %%) |\n' \
    "$idle" "$idleMain" "$idleOthers"
printf '| key to presented frame (space steps the highlight), 99th percentile of 200 | ≤ 16.7 ms | %s |\n' "$latency"
printf '| the same for an arrow key (after its 30 ms click) | | %s |\n' "$arrow"
printf '| start-up to the dialog (and close) | < 150 ms | %s ms |\n' "$startup"
printf '| peak memory (VmHWM) | < 40 MB | %s MB |\n' "$memory"
printf '| audio edge timing, headless WAV | ≤ 1 sample | %s samples |\n' "${audio:-?}"
printf '| 19 levels headless (EGA game) | < 2 s | %s ms |\n' "${full:-?}"
