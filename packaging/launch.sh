# The start of the game, shared by the installed command (talvoro.in) and
# ./run.sh, which read this file and call talvoro_launch GAME DATA ARGS...
# The game runs in the player's own folder
# (${XDG_DATA_HOME:-~/.local/share}/talvoro): the level and picture files
# (the English ones in en/) are copied there fresh, HISCORE.DAT and
# Savegame.dat stay. A file or folder named on the command line is the
# caller's: it is made absolute first (but - and an empty one). --help and --version only print.
# Plain POSIX sh: the installed command runs under /bin/sh.

# The options that take a path (src/shell/options.cpp, set_choice.cpp).
talvoro_path_option() {
    case "$1" in
        --input|--trace|--snapshots|--record|--wav|--levels|--export|--import) return 0 ;;
        *) return 1 ;;
    esac
}

talvoro_launch() {
    talvoro_game=$1
    talvoro_data=$2
    shift 2
    for arg in "$@"; do
        case "$arg" in
            --help|-h|--version) exec "$talvoro_game" "$@" ;;
        esac
    done

    caller=$(pwd)
    count=$#
    path_next=
    for arg in "$@"; do
        if [ -n "$path_next" ]; then
            # Empty stays empty (a wrong command line), - stays the
            # standard input or output.
            case "$arg" in /*|''|-) ;; *) arg="$caller/$arg" ;; esac
            path_next=
        elif talvoro_path_option "$arg"; then
            path_next=1
        fi
        set -- "$@" "$arg"
    done
    shift "$count"

    game_dir="${XDG_DATA_HOME:-$HOME/.local/share}/talvoro"
    mkdir -p "$game_dir"
    for file in "$talvoro_data"/*; do
        case "$(basename -- "$file")" in
            HISCORE.DAT|Savegame.dat) ;;
            *) cp -Rf -- "$file" "$game_dir"/ ;;
        esac
    done
    cd "$game_dir"
    exec "$talvoro_game" "$@"
}
