#!/usr/bin/env bash
# Sets everything up and starts the game: installs the Debian packages the
# build needs, builds the game and its data files, prepares the player's
# folder and runs the game there. Options are passed on to the game (see
# ./run.sh --help).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
build_game

# --help and --version only print: the player's folder is left alone.
for arg in "$@"; do
    case "$arg" in
        --help | -h | --version) exec "$BUILD_DIR/talvoro" "$@" ;;
    esac
done

# The game reads its data files from, and writes HISCORE.DAT and
# Savegame.dat to, its working directory: a folder of the player's own.
GAME_DIR="${XDG_DATA_HOME:-$HOME/.local/share}/talvoro"
mkdir -p "$GAME_DIR"
cp -Rf "$BUILD_DIR"/data/* "$GAME_DIR"/ 2>/dev/null || true
# A folder of levels named relative to the caller is made absolute first.
args=()
for arg in "$@"; do
    if [ "${previous:-}" = --levels ] && [[ "$arg" != /* ]]; then arg="$PWD/$arg"; fi
    args+=("$arg")
    previous="$arg"
done
cd "$GAME_DIR"
exec "$BUILD_DIR/talvoro" "${args[@]}"
