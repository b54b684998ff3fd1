#!/usr/bin/env bash
# Sets everything up and runs every test: installs the Debian packages the
# build and the tests need, builds, and runs the test suite; builds the
# Debian package and checks it; then the whole suite again under ASan and
# UBSan, every fuzz target for 30 s, and the browser build's tests
# (tests/web/run.sh).
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${HARDENING_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
build
(cd "$BUILD_DIR" && ctest --output-on-failure -j"$(nproc)" "$@")
"$TALVORO_ROOT/scripts/package_check.sh"
"$TALVORO_ROOT/scripts/sanitize.sh"
"$TALVORO_ROOT/scripts/fuzz.sh" 30
"$TALVORO_ROOT/tests/web/run.sh"
