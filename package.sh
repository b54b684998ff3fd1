#!/usr/bin/env bash
# Builds the Debian package build/talvoro_VERSION_ARCH.deb from the native
# build tree (configured for /usr, the command in /usr/games, Debian's
# hardening flags: see configure in scripts/common.sh): installs the Debian
# packages that takes, builds the game and its files and runs CPack.
# Install it with: sudo apt-get install ./build/talvoro_*.deb
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
# A tree configured by hand for another place is configured again.
if ! grep -qx 'CMAKE_INSTALL_PREFIX:PATH=/usr' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null ||
   ! grep -qx 'CMAKE_INSTALL_BINDIR:PATH=games' "$BUILD_DIR/CMakeCache.txt"; then
    configure --again
fi
cmake --build "$BUILD_DIR" --target talvoro talvoro-server talvoro_data talvoro_install_files -- -j"$(nproc)"
rm -f "$BUILD_DIR"/talvoro_*.deb
out=$(cd "$BUILD_DIR" && cpack -G DEB 2>&1) || { echo "$out" >&2; exit 1; }
ls "$BUILD_DIR"/talvoro_*.deb
