#!/usr/bin/env bash
# The browser build's tests (a stage of ./test.sh, after the native build):
# installs what they need (Debian's emscripten and chromium, puppeteer-core
# from tests/web/package-lock.json, which downloads no browser), builds
# build-web/, then
#  - plays every end-to-end script through the native program and the
#    Node build and compares traces and snapshots (node_e2e.js);
#  - drives the page in headless Chromium (browser_test.js);
#  - tries its kept files and downloads as a hostile player would
#    (storage_test.js);
#  - plays it on a phone, with a controller, hidden and offline
#    (mobile_test.js);
#  - shares a result, shows the statistics and the archive, and moves the
#    player's records (records_test.js).
#  - sends two games of the day to talvoro-server's world table, replays
#    them natively to the page's trace and points, and watches one played
#    back (world_table_test.js).
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"

ensure_packages "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
command -v npm >/dev/null || ensure_packages npm
WEB_DIR="$TALVORO_ROOT/tests/web"
if [ ! -d "$WEB_DIR/node_modules/puppeteer-core" ]; then
    (cd "$WEB_DIR" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
build_web
cmake --build "$BUILD_DIR" --target talvoro talvoro-server talvoro-e2e-scripts talvoro-bench-puzzles talvoro-levels -- -j"$(nproc)"

WEB_BUILD="$WEB_BUILD_DIR"
echo "== The Node build against the native program"
node "$WEB_DIR/node_e2e.js" "$BUILD_DIR/talvoro" "$WEB_BUILD/talvoro-node.js" \
    "$BUILD_DIR/tests/talvoro-e2e-scripts" "$BUILD_DIR/data" "$WEB_BUILD/test-node"
echo "== Puzzle sets: the Node build's boards are the native ones"
for seed in 4711 sunday 18446744073709551615; do
    cmp <("$BUILD_DIR/bench/talvoro-bench-puzzles" --boards "$seed") \
        <(node --no-experimental-fetch "$WEB_BUILD/talvoro-bench-puzzles.js" --boards "$seed") || { echo "FAIL puzzles $seed"; exit 1; }
done
echo "ok   the sets of 4711, sunday and 2^64 - 1 agree"

# The four page drivers each start a Chromium of their own and mostly wait
# on the game's own time, so they run side by side; their reports follow
# one another. The burst of keys, which measures how soon each key is
# acted on, runs alone after them.
logs="$WEB_BUILD/test-logs"
mkdir -p "$logs"
burst="a burst of keys"
browser_test() { node "$WEB_DIR/browser_test.js" "$BUILD_DIR/talvoro" "$BUILD_DIR/data" "$WEB_BUILD/page" "$@"; }
TALVORO_SKIP_CASE="$burst" browser_test "$WEB_BUILD/test-browser" >"$logs/browser.log" 2>&1 &
browser=$!
node "$WEB_DIR/storage_test.js" "$WEB_BUILD/page" "$WEB_BUILD/test-storage" >"$logs/storage.log" 2>&1 &
storage=$!
node "$WEB_DIR/mobile_test.js" "$BUILD_DIR" "$WEB_BUILD/page" "$WEB_BUILD/test-mobile" >"$logs/mobile.log" 2>&1 &
mobile=$!
node "$WEB_DIR/records_test.js" "$WEB_BUILD/page" "$WEB_BUILD/test-records" >"$logs/records.log" 2>&1 &
records=$!
failed=0
report() {
    local pid="$1" title="$2" log="$3"
    echo "== $title"
    wait "$pid" || failed=1
    cat "$log"
}
report "$browser" "The page in headless Chromium" "$logs/browser.log"
report "$storage" "The page's kept files and downloads, tried hostile" "$logs/storage.log"
report "$mobile" "The page on a phone, with a controller, offline" "$logs/mobile.log"
report "$records" "The player's records on the page" "$logs/records.log"
echo "== The world table: games of the day sent, shown, watched and replayed natively"
node "$WEB_DIR/world_table_test.js" "$BUILD_DIR" "$WEB_BUILD/page" "$WEB_BUILD/test-world" || failed=1
echo "== The page's burst of keys, alone"
TALVORO_CASE="$burst" browser_test "$WEB_BUILD/test-browser-burst" || failed=1
exit "$failed"
