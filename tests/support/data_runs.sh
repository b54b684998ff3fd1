# Sourced by the tests that run the game on spoilt data and read what it
# says: takes GAME_BINARY DATA_DIR as $1 and $2, sets `game`, `data`,
# `work` (a temporary folder, removed on exit) and `failures` (0), and
# gives fresh_run, which enters a new copy of the data in $work/run.
set -euo pipefail
game="$(realpath "$1")"
data="$(realpath "$2")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fresh_run() { rm -rf "$work/run" && mkdir "$work/run" && cp -R "$data"/. "$work/run"/ && cd "$work/run"; }
