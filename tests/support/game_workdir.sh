# Sourced by the tests of the real window: takes GAME_BINARY DATA_DIR as $1
# and $2, sets `here` (the tests folder) and `game`, and enters a temporary
# folder with the data files, removed on exit.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
game="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -R "$2"/. "$work"/
cd "$work"
