#!/usr/bin/env bash
# ./run.sh as a new player meets it: --help and --version answer with the
# game's own lines only (no build chatter once the game is built) and leave
# the player's home untouched; a game recorded from a folder of the
# caller's is written there and replays from there.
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
source "$source_dir/tests/support/record_replay.sh"
path_options_known "$build_dir/talvoro" "$source_dir/packaging/launch.sh" || fail "path options"
TALVORO_LEVEL_1="$build_dir/data/Level.1" \
    record_and_replay "$out/scratch" env -u XDG_DATA_HOME HOME="$home" CCACHE_DIR="$out/ccache" \
    TALVORO_BUILD_DIR="$build_dir" "$source_dir/run.sh" || fail "record and replay"
[ -e "$home/.local/share/talvoro/Level.1" ] || fail "the player's folder was not made"
[ ! -e "$home/.local/share/talvoro/r.txt" ] || fail "the recording went into the player's folder"
echo "run script: ok"
