#!/usr/bin/env bash
# Builds the browser version into build-web/ and serves it: installs the
# Debian packages that are missing, builds the native data files (levels,
# pictures), the page with emscripten and talvoro-server, then serves
# build-web/page with the world table of the puzzle of the day (SQLite, in
# build-web/scores.db) on http://127.0.0.1:8000/ (PORT=... for another port;
# DB=postgresql://... for PostgreSQL).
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
build_server
exec "$BUILD_DIR/talvoro-server" --page "$WEB_BUILD_DIR/page" --data "$BUILD_DIR/data" \
    --db "${DB:-$WEB_BUILD_DIR/scores.db}" --port "${PORT:-8000}"
