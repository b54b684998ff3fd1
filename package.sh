#!/usr/bin/env bash
# Builds the Debian package build-deb/talvoro_VERSION_ARCH.deb: installs the
# Debian packages that takes, configures a build of its own for /usr (the
# command in /usr/games, Debian's hardening flags) and runs CPack.
# Install it with: sudo apt-get install ./build-deb/talvoro_*.deb
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
DEB_DIR="${TALVORO_DEB_DIR:-$TALVORO_ROOT/build-deb}"
if [ ! -f "$DEB_DIR/build.ninja" ]; then
    cd "$TALVORO_ROOT"   # dpkg-buildflags maps this folder out of the debug paths
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # -fno-ident: no compiler version in a .comment section of the game
    CXXFLAGS="$CXXFLAGS $CPPFLAGS -fno-ident" cmake -S "$TALVORO_ROOT" -B "$DEB_DIR" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
        -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$DEB_DIR" --target talvoro talvoro_data talvoro_install_files -- -j"$(nproc)"
rm -f "$DEB_DIR"/talvoro_*.deb
out=$(cd "$DEB_DIR" && cpack -G DEB 2>&1) || { echo "$out" >&2; exit 1; }
ls "$DEB_DIR"/talvoro_*.deb
