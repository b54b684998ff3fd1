# Shared by run.sh and test.sh: install what is missing, then build.
set -euo pipefail

TALVORO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TALVORO_BUILD_DIR:-$TALVORO_ROOT/build}"
WEB_BUILD_DIR="${TALVORO_WEB_BUILD_DIR:-$TALVORO_ROOT/build-web}"

# Debian packages the build and the tests need.
BUILD_PACKAGES=(g++ cmake ninja-build pkg-config dpkg-dev libsdl2-dev libpng-dev libgtest-dev libxtst-dev
                libcpp-httplib-dev nlohmann-json3-dev libsqlite3-dev libpq-dev libssl-dev)
TEST_PACKAGES=(xvfb xauth xdotool x11-xserver-utils python3-pil postgresql)
# The server's load benchmarks (bench/).
BENCH_PACKAGES=(wrk nghttp2-client)
# The fuzz targets need clang and its libFuzzer runtime; the sanitizer build
# uses g++'s own ASan and UBSan.
HARDENING_PACKAGES=(clang libclang-rt-14-dev)
# The Debian package (package.sh) and the checks of it and of the files a
# desktop reads: dependencies, lintian, menu entry, AppStream, manual page.
PACKAGE_PACKAGES=(dpkg-dev file lintian desktop-file-utils appstream groff-base man-db)
# The browser build (web.sh) and its tests in headless Chromium.
WEB_PACKAGES=(emscripten libstb-dev nodejs brotli zopfli)
WEB_TEST_PACKAGES=(chromium)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
    local missing=()
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || missing+=("$pkg")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
    fi
}

# The one native tree serves the game, the tests and the Debian package:
# Debian's hardening flags, installed below /usr with the command in games/.
configure() {
    if [ ! -f "$BUILD_DIR/build.ninja" ] || [ "${1:-}" = --again ]; then
        local launcher=() flags
        command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        # dpkg-buildflags maps the source folder out of the debug paths;
        # -fno-ident: no compiler version in a .comment section.
        flags="$(cd "$TALVORO_ROOT" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS) \
$(cd "$TALVORO_ROOT" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS) -fno-ident"
        cmake -S "$TALVORO_ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_FLAGS="$flags" \
            -DCMAKE_EXE_LINKER_FLAGS="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)" \
            -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games "${launcher[@]}" >/dev/null
    fi
}

# Builds everything: the game, the tools, the tests and the benchmarks.
build() {
    configure
    cmake --build "$BUILD_DIR" -- -j"$(nproc)"
}

# Builds only the game and its data files, without a word unless something
# goes wrong (then the whole build log is shown).
build_game() {
    local log
    if [ ! -f "$BUILD_DIR/talvoro" ]; then
        echo "Building the game (only on the first start; a few minutes)..." >&2
    fi
    configure
    log="$(cmake --build "$BUILD_DIR" --target talvoro talvoro_data -- -j"$(nproc)" 2>&1)" || {
        printf '%s\n' "$log" >&2
        echo "The build failed; the lines above say why." >&2
        return 1
    }
}

# The browser build: the page and the Node program, made with emscripten
# into build-web/ from the native build's data files.
build_web() {
    local dir="$WEB_BUILD_DIR"
    # The levels and pictures come from the native build's data folder.
    configure
    cmake --build "$BUILD_DIR" --target talvoro_data -- -j"$(nproc)"
    # Debian's emscripten finds its JavaScript modules there.
    export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
    # The minifier of the page's script, as its package-lock.json pins it.
    local minify="$TALVORO_ROOT/src/platform/web/minify"
    if [ ! -d "$minify/node_modules/terser" ]; then
        command -v npm >/dev/null || ensure_packages npm
        (cd "$minify" && npm ci --no-audit --no-fund --loglevel=error)
    fi
    if [ ! -f "$dir/build.ninja" ]; then
        local launcher=()
        command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
        emcmake cmake -S "$TALVORO_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DTALVORO_DATA_DIR="$BUILD_DIR/data" "${launcher[@]}" >/dev/null
    fi
    cmake --build "$dir" -- -j"$(nproc)"
}

# The world table's server (talvoro-server) in the native tree.
build_server() {
    configure
    cmake --build "$BUILD_DIR" --target talvoro-server talvoro_data -- -j"$(nproc)"
}
