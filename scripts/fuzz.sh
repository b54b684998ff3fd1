#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# SECONDS (default 30) with fuzz/run.sh.
#   scripts/fuzz.sh [SECONDS]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

FUZZ_BUILD_DIR="${TALVORO_FUZZ_DIR:-$TALVORO_ROOT/build-fuzz}"
if [ ! -f "$FUZZ_BUILD_DIR/build.ninja" ]; then
    cmake -S "$TALVORO_ROOT" -B "$FUZZ_BUILD_DIR" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DTALVORO_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
fi
cmake --build "$FUZZ_BUILD_DIR" --target talvoro_fuzz -- -j"$(nproc)"
"$TALVORO_ROOT/fuzz/run.sh" "$FUZZ_BUILD_DIR" "${1:-30}"
