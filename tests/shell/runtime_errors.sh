#!/usr/bin/env bash
# Broken data files end the program with the game's run-time error: the
# report "Runtime error N", a line naming the file and what is wrong, and
# N as the exit code. Usage: runtime_errors.sh GAME_BINARY DATA_DIR
source "$(dirname "$0")/../support/data_runs.sh"

# check NAME SCREEN_KEY CODE EXPECTED_LINE_PART SETUP...
# With START=1 a key on the title starts a game (the level errors need one);
# ARGS are more options for the game; with NO_SETS=1 the run must have made
# no sets/ folder.
check() {
    local name="$1" key="$2" code="$3" part="$4"
    shift 4
    fresh_run
    "$@"
    printf '10 key %s\n20 key 2\n' "$key" > input.txt
    [ "${START:-0}" = 1 ] && echo "100 key x" >> input.txt
    echo "5000 key esc" >> input.txt
    local status=0
    # The German game, whatever the locale of the test (error_lines.sh has both).
    # shellcheck disable=SC2086
    "$game" --lang de --headless --input input.txt --trace trace.txt ${ARGS:-} 2> err.txt || status=$?
    local first second
    first="$(sed -n 1p err.txt)"
    second="$(sed -n 2p err.txt)"
    if [ "$status" -ne "$code" ] || [ "$first" != "Runtime error $code" ] || [[ "$second" != *"$part"* ]] ||
        [ "$(tail -n 1 trace.txt | cut -d' ' -f2-)" != "exit $code" ] || { [ "${NO_SETS:-0}" = 1 ] && [ -e sets ]; }; then
        echo "FAIL $name: exit $status, stderr:"; cat err.txt
        failures=$((failures + 1))
    else
        echo "ok   $name: $second"
    fi
    cd "$work"
}

check "missing required EGA picture" 2 2 "well.ega" rm well.ega
check "missing required CGA picture" 1 2 "feld.cga" rm feld.cga
check "short picture file" 2 100 "block.ega" truncate -s 100 block.ega
check "malformed HISCORE.DAT" 2 106 "HISCORE.DAT: Zeile 1" sh -c 'printf "42abc\r\n" > HISCORE.DAT'
START=1 check "missing level file" 2 2 "Level.1" rm Level.1
START=1 check "bad number in a level file" 2 106 "Level.1: Zeile 1" sh -c 'printf "x\r\n" > Level.1'

# A set of the player's is checked whole before the dialog: a broken second
# level stops the start, and nothing is made for the set.
mine() { mkdir mine && for k in 1 2 3; do cp Level.1 "mine/Level.$k"; done && "$@"; }
ARGS="--levels mine" NO_SETS=1 check "word in a set's second level" 2 106 "mine/Level.2: Zeile 1" \
    mine sh -c 'printf "zwei\r\n" > mine/Level.2'
ARGS="--levels mine" NO_SETS=1 check "folder as a set's second level" 2 100 "mine/Level.2" \
    mine sh -c 'rm mine/Level.2 && mkdir mine/Level.2'
ARGS="--levels mine" NO_SETS=1 check "link loop as a set's second level" 2 2 "mine/Level.2" \
    mine sh -c 'rm mine/Level.2 && ln -s Level.2 mine/Level.2'
ARGS="--puzzles 4711" check "no folder for the set" 2 101 "sets/puzzles-4711" sh -c 'echo x > sets'

# An empty folder name is a wrong command line, not the shipped set.
status=0
(cd "$work" && "$game" --headless --levels "" 2> err.txt) || status=$?
if [ "$status" -ne 64 ] || ! grep -q -- "--levels" "$work/err.txt"; then
    echo "FAIL empty --levels: exit $status"; cat "$work/err.txt"
    failures=$((failures + 1))
else
    echo "ok   empty --levels: $(head -n 1 "$work/err.txt")"
fi
[ "$failures" -eq 0 ]
