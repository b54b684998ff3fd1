#!/usr/bin/env bash
# Sets everything up and runs every test: installs the Debian packages the
# build and the tests need, builds, and runs the test suite.
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build
cd "$BUILD_DIR"
ctest --output-on-failure -j"$(nproc)" "$@"
