#!/usr/bin/env bash
# A recording replays the set it names, whatever the command line and the
# day: a table of recordings and command lines, each with the exit code,
# the line on stderr and the set folder the run opened.
# Usage: recorded_sets.sh GAME_BINARY DATA_DIR
source "$(dirname "$0")/../support/game_workdir.sh"
set +e
version=$("$game" --version | cut -d' ' -f2)
# The dialog, then Esc on the title: a run that opens its set and ends.
events=$'300 key 2\n400 key 2\n1400 key esc\n'
# The folder the daily of 2026-12-18 gets, from the options themselves.
"$game" --headless --input <(printf '%s' "$events") --daily --date 2026-12-18 >/dev/null 2>&1
daily=$(ls sets | grep '^puzzles-' )
rm -rf sets
[ -n "$daily" ] || { echo "FAIL: --daily --date made no set folder"; exit 1; }

failed=0
# name | header lines (\n between) | options | exit code | stderr | set folder made
while IFS='|' read -r name header options code message folder; do
    rm -rf sets HISCORE.DAT
    printf "$header" > rec.txt
    printf '%s' "$events" >> rec.txt
    # shellcheck disable=SC2086
    "$game" --headless --input rec.txt --lang en $options > /dev/null 2> stderr.txt
    got=$?
    made=$(ls sets 2>/dev/null | grep -v recent.txt | tr '\n' ' ' | sed 's/ $//')
    [ "$folder" = DAILY ] && folder=$daily
    if [ "$got" != "$code" ] || [ "$(head -n 1 stderr.txt)" != "$message" ] || [ "$made" != "$folder" ]; then
        echo "FAIL $name: exit $got, stderr '$(head -n 1 stderr.txt)', sets '$made'"
        failed=1
    fi
done <<CASES
an old script plays the command line's set|||0||
the recorded seed is played|version $version\nset puzzles 4711\n||0||puzzles-4711
the recorded day is played, today or any day|version $version\nset daily 2026-12-18\n||0||DAILY
--daily takes the recording's day|version $version\nset daily 2026-12-18\n|--daily|0||DAILY
the same set on the command line|version $version\nset puzzles 4711\n|--puzzles 4711|0||puzzles-4711
the shipped set recorded|version $version\nset shipped\n||0||
another version is refused|version 0.0.1\nset shipped\n||64|talvoro: the recording was made by version 0.0.1, this is $version|
another version is refused in German|version 0.0.1\nset shipped\n|--lang de|64|talvoro: die Aufzeichnung stammt von Version 0.0.1, dies ist $version|
another seed is refused|version $version\nset puzzles 4711\n|--puzzles 42|64|talvoro: the recording is of the set puzzles 4711, the command line chose puzzles 42|
another day is refused|version $version\nset daily 2026-12-18\n|--date 2026-12-19|64|talvoro: the recording is of the set daily 2026-12-18, the command line chose daily 2026-12-19|
a set the recording does not name is refused|version $version\nset shipped\n|--puzzles 42|64|talvoro: the recording is of the set shipped, the command line chose puzzles 42|
a folder's set needs its folder|version $version\nset levels levels-0123456789abcdef\n||64|talvoro: the recording is of the levels of a folder (levels-0123456789abcdef): give it with --levels DIR|
an unknown set is refused|version $version\nset weekly 2026-12-18\n||64|talvoro: the recording names an unknown set "weekly 2026-12-18"|
a headless daily without its day||--daily|64|talvoro: --daily: a run without a window takes its day from --date or from its recording|
CASES
[ "$failed" = 0 ] && echo "recorded sets: ok"
exit "$failed"
