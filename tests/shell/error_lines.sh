#!/usr/bin/env bash
# Every kind of line the game writes to standard error, in both languages:
# the German line in a German locale, the English one in an English locale,
# each naming the file and the reason, and the same exit code in both.
# The run-time errors keep their fixed first line "Runtime error N".
# Usage: error_lines.sh GAME_BINARY DATA_DIR
source "$(dirname "$0")/../support/data_runs.sh"

# run LOCALE ARGS...: the game in a fresh copy of the data, its stderr in
# $work/err.txt and its exit code in $status.
run() {
    local locale="$1"
    shift
    fresh_run
    eval "$setup"
    status=0
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$game" "$@" 2> "$work/err.txt" >/dev/null || status=$?
    cd "$work"
}

# check NAME CODE GERMAN ENGLISH [ARGS...], with $setup run in the folder
# first. GERMAN and ENGLISH are parts of the line; the other language's
# part must not be there.
check() {
    local name="$1" code="$2" german="$3" english="$4"
    shift 4
    local ok=1 codes=""
    for language in de en; do
        local locale=de_DE.UTF-8 want="$german" not="$english"
        [ "$language" = en ] && locale=en_GB.UTF-8 want="$english" not="$german"
        run "$locale" "$@"
        codes="$codes $status"
        local err
        err="$(cat "$work/err.txt")"
        if [ "$status" -ne "$code" ] || [[ "$err" != *"$want"* ]] || [[ "$err" == *"$not"* ]]; then
            echo "FAIL $name ($language): exit $status, stderr:"
            echo "$err"
            ok=0
        fi
        if [ "$code" -ge 2 ] && [ "$code" -ne 64 ] && [ "$code" -ne 74 ] && [ "$code" -ne 3 ] &&
            [ "$(head -n 1 "$work/err.txt")" != "Runtime error $code" ]; then
            echo "FAIL $name ($language): the first line is not \"Runtime error $code\""
            ok=0
        fi
    done
    if [ "$ok" = 1 ]; then echo "ok   $name: exit$codes"; else failures=$((failures + 1)); fi
}

headless=(--headless --input script.txt)
close='printf "100 close\n" > script.txt'
title='printf "10 key 2\n20 key 2\n5000 key esc\n" > script.txt'
play='printf "10 key 2\n20 key 2\n100 key x\n5000 key esc\n" > script.txt'

setup="$close"
check "unknown option" 64 "unbekannte Option --bogus" "unknown option --bogus" --bogus
check "option without its value" 64 "--trace braucht einen Wert" "--trace needs a value" --trace
check "wrong --scale" 64 "--scale nimmt eine ganze Zahl" "--scale takes a whole number" --scale 0
check "wrong --puzzles" 64 'nicht "a b"' 'not "a b"' --puzzles "a b"
check "two sets" 64 "nur eine davon angeben" "give only one" --daily --puzzles 7
check "--levels without its folder" 64 "den Ordner /nonexistent gibt es nicht" "there is no folder /nonexistent" \
    "${headless[@]}" --levels /nonexistent
check "--headless without a script" 64 "--headless braucht ein Eingabeskript" "--headless needs an input script" \
    --headless
check "missing input script" 64 "das Eingabeskript none.txt l" "cannot read the input script none.txt: no such file" \
    --headless --input none.txt
check "trace on a full disk" 74 "das Protokoll /dev/full l" "cannot write the trace /dev/full" \
    "${headless[@]}" --trace /dev/full
check "recording on a full disk" 74 "/dev/full lässt sich nicht schreiben: kein Platz mehr" \
    "cannot write /dev/full: no space left on the disk" "${headless[@]}" --record /dev/full
check "--wav into a folder" 64 ". lässt sich nicht schreiben: es ist ein Ordner" "cannot write .: it is a folder" \
    "${headless[@]}" --wav .
setup='printf "10 snap a\n100 close\n" > script.txt; : > shots'
check "snapshot into a file" 74 "shots/a.png lässt sich nicht schreiben" "cannot write shots/a.png" \
    "${headless[@]}" --snapshots shots
setup='mkdir empty; printf "100 close\n" > script.txt'
check "--levels without Level.1" 64 "in empty liegt kein Level.1" "empty holds no Level.1" \
    "${headless[@]}" --levels empty
check "two records commands" 64 "--stats, --export und --import: nur einen davon angeben" \
    "--stats, --export and --import: give only one" --stats --export x
check "--export without its file" 64 "--export braucht eine Datei" "--export needs a file" --export
setup='printf "version 1\nversion 2\n100 close\n" > script.txt'
check "a second header line" 64 "Zeile 2: eine zweite version-Zeile" "line 2: a second version line" "${headless[@]}"
setup='printf "100 pass 0\n" > script.txt'
check "a pass without its length" 64 "pass braucht seine Länge in ms" "pass takes its length in ms" "${headless[@]}"
setup='printf "version 0.0.1\nset shipped\n100 close\n" > script.txt'
check "a recording of another version" 64 "die Aufzeichnung stammt von Version 0.0.1" \
    "the recording was made by version 0.0.1" "${headless[@]}"
setup='printf "100 jump\n" > script.txt'
check "wrong line of a script" 64 "Zeile 1: unbekanntes Ereignis" "line 1: unknown event" "${headless[@]}"
setup='printf "10 key 2\n" > script.txt'
check "script at its end" 3 "das Eingabeskript ist zu Ende" "the input script ended" "${headless[@]}"

setup="$title; rm well.ega en/well.ega"
check "missing picture" 2 "well.ega: die Bilddatei fehlt" "well.ega: the picture file is missing" "${headless[@]}"
setup="$title; truncate -s 100 block.ega"
check "short picture" 100 "block.ega: die Bilddatei hat 100 Bytes" "block.ega: the picture file holds 100 bytes" \
    "${headless[@]}"
setup="$title; printf '42abc\r\n' > HISCORE.DAT"
check "bad number in the high scores" 106 'HISCORE.DAT: Zeile 1: "42abc" ist keine ganze Zahl' \
    'HISCORE.DAT: line 1: "42abc" is not a whole number' "${headless[@]}"
setup="$play; rm Level.1"
check "missing level" 2 "Level.1: die Leveldatei fehlt" "Level.1: the level file is missing" "${headless[@]}"
setup="$play; printf 'x\r\n' > Level.1"
check "bad number in a level" 106 'Level.1: Zeile 1: "x" ist keine ganze Zahl' 'Level.1: line 1: "x" is not a whole number' \
    "${headless[@]}"
[ "$failures" -eq 0 ]
