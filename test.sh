#!/usr/bin/env bash
# Sets everything up and runs every test: installs the Debian and npm
# packages the build and the tests need (one install), builds, and runs the
# test suite; builds the Debian package from the same tree and checks it;
# then the whole suite again under ASan and UBSan, every fuzz target for
# 30 s, and the browser build's tests (tests/web/run.sh). Each stage says
# how long it took.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

stage() {
    local name="$1" start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

npm_package=()
command -v npm >/dev/null || npm_package=(npm)
stage packages ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${HARDENING_PACKAGES[@]}" \
    "${PACKAGE_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}" "${npm_package[@]}"
stage build build
stage tests bash -c 'cd "$1" && shift && ctest --output-on-failure -j"$(nproc)" "$@"' - "$BUILD_DIR" "$@"
stage package "$TALVORO_ROOT/scripts/package_check.sh"
stage sanitizers "$TALVORO_ROOT/scripts/sanitize.sh"
stage fuzzing "$TALVORO_ROOT/scripts/fuzz.sh" 30
stage browser "$TALVORO_ROOT/tests/web/run.sh"
