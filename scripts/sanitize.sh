#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole test suite there. Any finding fails the run.
#   scripts/sanitize.sh [ctest options]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ASAN_DIR="${TALVORO_ASAN_DIR:-$TALVORO_ROOT/build-asan}"
SANITIZE_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# g++ 12 sees impossible memset sizes in instrumented vector code.
WARNING_FLAGS="-Wno-stringop-overflow -Wno-array-bounds"

# -O1 and line tables only keep the build and the run quick while the
# stacks stay readable. The tests' own code is built without the checks:
# what they are for is the game's code, which the tests run.
# Configured every time so that a change of these flags takes effect.
cmake -S "$TALVORO_ROOT" -B "$ASAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
    -DCMAKE_CXX_FLAGS="$SANITIZE_FLAGS $WARNING_FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE_FLAGS" \
    -DTALVORO_TEST_CODE_FLAGS=-fno-sanitize=all >/dev/null
cmake --build "$ASAN_DIR" -- -j"$(nproc)"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$ASAN_DIR"

# The test programs run whole, each in as many parts as there are cores,
# all at once: under the sanitizers a program's start costs more than most
# of its tests, which ctest would start one by one (tests that fork come
# first in a program: tests/support/child_process.h). A failing part's log is
# shown; a part that hangs is ended after 15 minutes.
run_whole() {
    local parts part program failed=0 logs=()
    parts="$(nproc)"
    for program in "$@"; do
        for ((part = 0; part < parts; part++)); do
            GTEST_TOTAL_SHARDS="$parts" GTEST_SHARD_INDEX="$part" timeout --signal=ABRT 900 "$program" \
                --gtest_brief=1 --gtest_filter=-TenSeeds/* >"$program.part$part.log" 2>&1 &
            logs+=("$program.part$part.log")
        done
    done
    for _ in "${logs[@]}"; do
        wait -n || failed=1
    done
    for log in "${logs[@]}"; do
        if [ "$failed" -ne 0 ]; then cat "$log"; else echo "$log: $(grep -h '^\[  PASSED' "$log")"; fi
    done
    return "$failed"
}

# Tests labelled timing measure real time, which the sanitizers slow down;
# the sweeps (thousands of random games, and the ten seeds' puzzle sets)
# add nothing that the other tests, a whole generated set played through
# and the fuzzers do not already run under the sanitizers, at many times
# the cost. The server's tests (label server) check whole games replayed
# under the server's own CPU limit, which the sanitizers' slowdown
# exceeds; what the server reads is fuzzed, and its replay is the game's
# code that the other tests run here.
ctest --output-on-failure -j"$(nproc)" -LE '^(timing|sweep|gtest|server)$' -E '^sdl_' "$@"
run_whole tests/talvoro_tests tests/talvoro_e2e_tests
# The window tests again without the leak check: X11, D-Bus and the drivers
# SDL loads keep memory for the life of the process, out of reach of the
# unwinder. Every other check stays on.
ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" ctest --output-on-failure -R '^sdl_' -LE '^timing$' "$@"
