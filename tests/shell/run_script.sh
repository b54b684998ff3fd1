#!/usr/bin/env bash
# ./run.sh as a new player meets it: --help and --version answer with the
# game's own lines only (no build chatter once the game is built) and leave
# the player's home untouched.
# Usage: run_script.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir="$(realpath "$1")"
build_dir="$(realpath "$2")"
home="$(mktemp -d)"
out="$(mktemp -d)"
trap 'rm -rf "$home" "$out"' EXIT
fail() { echo "FAIL: $*"; for f in "$out"/*; do echo "--- $f"; cat "$f"; done; exit 1; }

for option in --help --version; do
    env -u XDG_DATA_HOME HOME="$home" CCACHE_DIR="$out/ccache" TALVORO_BUILD_DIR="$build_dir" \
        "$source_dir/run.sh" "$option" >"$out/stdout" 2>"$out/stderr" || fail "$option: exit code $?"
    [ -z "$(ls -A "$home")" ] || fail "$option: the home folder holds $(ls -A "$home")"
    [ ! -s "$out/stderr" ] || fail "$option: lines on stderr"
done
grep -q "^talvoro [0-9]" "$out/stdout" || fail "--version: no version line"
[ "$(wc -l <"$out/stdout")" -eq 1 ] || fail "--version: more than the version line"
echo "run script: ok"
