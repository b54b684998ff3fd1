#!/usr/bin/env bash
# Installs the build under a temporary root as for /usr and checks the
# files a desktop reads (check_installed_files.sh).
# Usage: installed_files_test.sh BUILD_DIR VERSION
set -euo pipefail
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
DESTDIR="$tmp" cmake --install "$1" --prefix /usr >/dev/null
"$(dirname "$0")/check_installed_files.sh" "$tmp" /usr "$2"
