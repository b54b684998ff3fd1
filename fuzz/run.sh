#!/usr/bin/env bash
# Runs every fuzz target of a fuzzing build for SECONDS each, as many at
# once as there are cores, each starting from a copy of its seed corpus and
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
TARGETS=(level_file saved_game high_scores picture script)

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
    if (cd "$WORK/$target" && "$binary" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=1024 \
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

# As many targets at once as there are cores: each is one process.
failed=0
running=0
for target in "${TARGETS[@]}"; do
    if [ "$running" -ge "$(nproc)" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
    fuzz_one "$target" &
    running=$((running + 1))
done
for _ in $(seq "$running"); do
    wait -n || failed=1
done

if [ "$failed" -eq 0 ]; then
    rm -rf "$WORK"
fi
exit "$failed"
