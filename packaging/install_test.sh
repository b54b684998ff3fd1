#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays the installed
# command headless: the player's folder is made and filled, and a table
# that was there stays.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/usr" >/dev/null
# The command's folder below the prefix: games/ as the package has it, or bin/.
bindir=$(sed -n 's/^CMAKE_INSTALL_BINDIR:PATH=//p' "$build/CMakeCache.txt")
bindir=${bindir:-bin}
for file in $bindir/talvoro libexec/talvoro/talvoro share/talvoro/Level.1 share/talvoro/titel1.ega \
            share/applications/org.talvoro.Talvoro.desktop share/icons/hicolor/48x48/apps/org.talvoro.Talvoro.png \
            share/metainfo/org.talvoro.Talvoro.metainfo.xml share/man/man6/talvoro.6.gz \
            share/man/de/man6/talvoro.6.gz share/talvoro/en/titel1.ega \
            share/doc/talvoro/copyright share/doc/talvoro/changelog.gz; do
    [ -e "$tmp/usr/$file" ] || { echo "not installed: $file"; exit 1; }
done
[ -x "$tmp/usr/$bindir/talvoro" ] || { echo "$bindir/talvoro is not executable"; exit 1; }

export HOME="$tmp/home" XDG_DATA_HOME="$tmp/data"
# --version and --help go straight to the game and make no folder.
for option in --version --help; do
    "$tmp/usr/$bindir/talvoro" $option | grep -q '^\(talvoro [0-9]\|Usage: talvoro\|Aufruf: talvoro\)' ||
        { echo "talvoro $option printed nothing of the game's"; exit 1; }
done
[ ! -e "$XDG_DATA_HOME" ] || { echo "--version or --help made the player's folder"; exit 1; }
mkdir -p "$XDG_DATA_HOME/talvoro"
table="$XDG_DATA_HOME/talvoro/HISCORE.DAT"
{ for k in 10 9 8 7 6 5 4 3 2 1; do printf '%d\r\n' $((k * 7)); done
  for k in 1 2 3 4 5 6 7 8 9 10; do printf 'Kept %d\r\n' $k; done; } > "$table"
cp "$table" "$tmp/table.before"
printf 'not a saved game\r\n' > "$XDG_DATA_HOME/talvoro/Savegame.dat"
printf '100 key 2\n200 key 2\n900 key esc\n' > "$tmp/script.txt"
# Relative file names are the caller's, though the game runs in its folder.
(cd "$tmp" && "./usr/$bindir/talvoro" --headless --input script.txt --trace trace.txt)
grep -q ' exit 0$' "$tmp/trace.txt" || { echo "the game did not end with 0"; exit 1; }
[ -e "$XDG_DATA_HOME/talvoro/Level.19" ] || { echo "data files not copied"; exit 1; }
cmp -s "$table" "$tmp/table.before" || { echo "HISCORE.DAT was replaced"; exit 1; }
grep -q '^not a saved game' "$XDG_DATA_HOME/talvoro/Savegame.dat" || { echo "Savegame.dat was replaced"; exit 1; }
source "$(dirname "$0")/../tests/support/record_replay.sh"
TALVORO_LEVEL_1="$tmp/usr/share/talvoro/Level.1" record_and_replay "$tmp/scratch" "$tmp/usr/$bindir/talvoro"
echo "installed command works"
