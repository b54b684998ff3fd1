# A game recorded and replayed through a launcher (./run.sh or the
# installed command), from a scratch folder of the caller's own: every path
# option is named relative to it, and every file lands there, though the
# game runs in the player's folder. Read by tests/shell/run_script.sh and
# packaging/install_test.sh.
# record_and_replay SCRATCH LAUNCHER [ARGS...]: fails with a message.
record_and_replay() {
    local scratch="$1"
    shift
    mkdir -p "$scratch/levels"
    cp "$TALVORO_LEVEL_1" "$scratch/levels/Level.1"
    # The controller's keys are input the game records (a script's keys are
    # not): the two questions, a look at the title, then Esc.
    printf '100 pad r\n200 pad r\n500 snap title\n900 pad start\n' >"$scratch/pads.txt"
    (cd "$scratch" && "$@" --headless --input pads.txt --record r.txt --trace played.txt \
        --snapshots shots --wav played.wav --levels levels) || { echo "recording: exit code $?"; return 1; }
    for file in r.txt played.txt shots/title.png played.wav; do
        [ -s "$scratch/$file" ] || { echo "recording: no $file where the caller stands"; return 1; }
    done
    grep -q '^[0-9]* key esc$' "$scratch/r.txt" || { echo "recording: no keys in r.txt"; cat "$scratch/r.txt"; return 1; }
    (cd "$scratch" && "$@" --headless --input ./r.txt --trace replayed.txt --levels ./levels) ||
        { echo "replay: exit code $?"; return 1; }
    cmp -s "$scratch/played.txt" "$scratch/replayed.txt" ||
        { echo "the replay differs:"; diff "$scratch/played.txt" "$scratch/replayed.txt"; return 1; }
}

# Every option the usage names with a FILE or DIR is one the launcher makes
# absolute. path_options_known GAME LAUNCH_SH
path_options_known() {
    local option
    # shellcheck source=/dev/null
    source "$2"
    for option in $("$1" --help --lang en | grep -oE -- '--[a-z]+ +(FILE|DIR)' | cut -d' ' -f1); do
        talvoro_path_option "$option" || { echo "the launcher leaves $option relative"; return 1; }
    done
}
