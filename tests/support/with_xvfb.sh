#!/usr/bin/env bash
# Runs a command against a virtual X server of its own, then ends the
# server and passes on the command's exit code. Every test and benchmark
# that needs X starts it this way, so all meet the same steady server:
#  - the server picks a free display itself (-displayfd): tests started side
#    by side never race for a number;
#  - it never resets (-noreset): a test that closes its last window and
#    opens the next one does not meet a server starting over, which on a
#    busy machine made windows fail to open;
#  - the command starts only once the server takes connections.
# Usage: with_xvfb.sh [--size WIDTHxHEIGHT] COMMAND [ARG...]
set -euo pipefail
size=1024x768
if [ "${1:-}" = --size ]; then
    size="$2"
    shift 2
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [--size WIDTHxHEIGHT] COMMAND [ARG...]" >&2
    exit 2
fi

dir="$(mktemp -d)"
server=
finish() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$dir"
}
trap finish EXIT

# The server writes its display number into the pipe once it is ready; if
# it dies first, the read meets the end of the pipe instead.
mkfifo "$dir/ready"
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${size}x24" 3>"$dir/ready" 2>"$dir/log" &
server=$!
display=
read -r display <"$dir/ready" || true
if [ -z "$display" ]; then
    echo "with_xvfb.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi

status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
