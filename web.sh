#!/usr/bin/env bash
# Builds the browser version into build-web/ and serves it: installs the
# Debian packages that are missing, builds the native data files (levels,
# pictures) and the page with emscripten, then serves build-web/page on
# http://127.0.0.1:8000/ (PORT=... for another port).
#   ./web.sh           build and serve
#   ./web.sh --build   only build
source "$(dirname "${BASH_SOURCE[0]}")/scripts/common.sh"

case "${1:-}" in
    ""|--build) ;;
    *) echo "usage: ./web.sh [--build]" >&2; exit 64 ;;
esac

ensure_packages "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
build_web

if [ "${1:-}" = "--build" ]; then
    echo "The page is in $WEB_BUILD_DIR/page (a static folder for any web server)."
    exit 0
fi
exec node "$TALVORO_ROOT/scripts/serve_web.js" "$WEB_BUILD_DIR/page" "${PORT:-8000}"
