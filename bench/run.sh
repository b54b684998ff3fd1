#!/usr/bin/env bash
# Runs the benchmarks under a virtual X server and prints their tables.
# Usage: bench/run.sh [BUILD_DIR]
set -euo pipefail
build="${1:-$(dirname "$0")/../build}"
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" xvfb-run -a -s "-screen 0 1024x768x24" \
    "$build/bench/talvoro-bench-idle" 5
