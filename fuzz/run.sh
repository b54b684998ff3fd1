#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build for SECONDS of a core's time
# each, all at once (with more targets than cores, each runs longer, on its
# share of the cores), each starting from a copy of its seed corpus and
# its regression inputs in a scratch folder. Fails on any crash, leak,
# sanitizer finding or time-out; the input that caused it is kept in the
# scratch folder, whose path is printed.
#   fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [SECONDS]" >&2
    exit 2
fi
BUILD_DIR="$(cd "$1" && pwd)"
SECONDS_EACH="${2:-30}"
FUZZ_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TARGETS=(level_file level_folder saved_game high_scores picture script records submission)
CORES="$(nproc)"
# All at once: no core waits for the last target of a round.
WALL_SECONDS="$SECONDS_EACH"
if [ "${#TARGETS[@]}" -gt "$CORES" ]; then
    WALL_SECONDS=$(( (SECONDS_EACH * ${#TARGETS[@]} + CORES - 1) / CORES ))
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/talvoro-fuzz.XXXXXX")"
export TMPDIR="$WORK"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

# One target: its own scratch folder, a line when it is done.
fuzz_one() {
    local target="$1" binary="$BUILD_DIR/fuzz/fuzz_$1"
    if [ ! -x "$binary" ]; then
        echo "fuzz: $binary missing (configure with -DTALVORO_FUZZ=ON and build talvoro_fuzz)" >&2
        return 1
    fi
    local corpus="$WORK/$target/corpus" artifacts="$WORK/$target/artifacts/"
    mkdir -p "$corpus" "$artifacts"
    cp "$FUZZ_DIR/corpus/$target/"* "$corpus/"
    if [ -d "$FUZZ_DIR/regressions/$target" ]; then
        cp "$FUZZ_DIR/regressions/$target/"* "$corpus/" 2>/dev/null || true
    fi
    local log="$WORK/$target/log.txt" start
    start=$(date +%s)
    if (cd "$WORK/$target" && "$binary" -max_total_time="$WALL_SECONDS" -timeout=10 -rss_limit_mb=1024 \
            -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" >"$log" 2>&1); then
        local runs
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
        echo "fuzz: $target ok, $runs inputs in $(( $(date +%s) - start )) s"
    else
        echo "fuzz: $target FAILED; log and input in $WORK/$target" >&2
        tail -n 40 "$log" >&2
        return 1
    fi
}

failed=0
for target in "${TARGETS[@]}"; do
    fuzz_one "$target" &
done
for _ in "${TARGETS[@]}"; do
    wait -n || failed=1
done

if [ "$failed" -eq 0 ]; then
    rm -rf "$WORK"
fi
exit "$failed"
