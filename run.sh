#!/usr/bin/env bash
# Sets everything up and starts the game: installs the Debian packages the
# build needs, builds the game and its data files, and starts it as the
# installed command does (packaging/launch.sh): in the player's folder,
# with the files named on the command line found where the caller stands.
# Options are passed on to the game (see ./run.sh --help).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}"
build_game

source "$TALVORO_ROOT/packaging/launch.sh"
talvoro_launch "$BUILD_DIR/talvoro" "$BUILD_DIR/data" "$@"
