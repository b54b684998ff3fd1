#!/usr/bin/env bash
# Builds the Debian package (package.sh) and checks it: lintian finds no
# error or warning, it holds every file, and the game runs from it unpacked
# into a throwaway root, keeping its files in the player's folder only.
set -euo pipefail
root_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
version=$(sed -n 's/^project(talvoro VERSION \([0-9.]*\) .*/\1/p' "$root_dir/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"

deb=$("$root_dir/package.sh" | tail -n 1)
[ "$(basename "$deb")" = "talvoro_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $deb"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "package not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libsdl2-2.0-0 libpng16-16 libstdc++6; do
    grep -q "\b$lib (>= " <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# lintian: errors and warnings fail (none is kept); the infos are shown.
lintian --fail-on error,warning "$deb" 2> >(grep -v 'root privileges' >&2) || fail "lintian"

# Contents: every file in its place, nothing outside /usr, no player files.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
id=org.talvoro.Talvoro
expected=(/usr/games/talvoro /usr/libexec/talvoro/talvoro /usr/libexec/talvoro/launch.sh /usr/libexec/talvoro/talvoro-server
          /usr/lib/systemd/system/talvoro-server.service /usr/share/applications/$id.desktop
          /usr/share/metainfo/$id.metainfo.xml /usr/share/man/man6/talvoro.6.gz /usr/share/man/de/man6/talvoro.6.gz
          /usr/share/doc/talvoro/copyright /usr/share/doc/talvoro/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do
    expected+=(/usr/share/icons/hicolor/${size}x${size}/apps/$id.png)
done
for n in $(seq 1 19); do expected+=(/usr/share/talvoro/Level.$n); done
for png in "$root_dir"/art/ega/*.png "$root_dir"/art/cga/*.png; do
    kind=$(basename "$(dirname "$png")")
    expected+=(/usr/share/talvoro/$(basename "$png" .png).$kind)
done
# Every other language's pictures in a folder named by its code.
for png in "$root_dir"/art/??/ega/*.png "$root_dir"/art/??/cga/*.png; do
    kind=$(basename "$(dirname "$png")") language=$(basename "$(dirname "$(dirname "$png")")")
    expected+=(/usr/share/talvoro/$language/$(basename "$png" .png).$kind)
done
for file in "${expected[@]}"; do
    grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done
outside=$(grep -v '^/usr/\(games\|libexec/talvoro\|lib/systemd/system\|share/\(talvoro\|applications\|metainfo\|man/man6\|man/de/man6\|doc/talvoro\|icons/hicolor\)\)\(/\|$\)' <<<"$contents" |
          grep -vx '/\|/usr/\|/usr/lib/\|/usr/lib/systemd/\|/usr/libexec/\|/usr/share/\|/usr/share/man/\|/usr/share/man/de/\|/usr/share/doc/\|/usr/share/icons/' || true)
[ -z "$outside" ] || fail "unexpected paths in the package: $outside"
! grep -q 'HISCORE.DAT\|Savegame.dat' <<<"$contents" || fail "the package holds a player's file"

# A throwaway root: the files a desktop reads, the version, a headless game
# that enters the high-score table.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg -x "$deb" "$tmp/root"
"$root_dir/packaging/check_installed_files.sh" "$tmp/root" /usr "$version"
talvoro="$tmp/root/usr/games/talvoro"
[ "$(HOME="$tmp/home" "$talvoro" --version)" = "talvoro $version" ] || fail "talvoro --version"
find "$tmp/root" -printf '%p %s %T@\n' | sort > "$tmp/root.before"
# EGA, keyboard only; a key past the title; a jump on level 1 (5 points);
# Esc; a key past the score; the name "Test"; Esc on the title.
printf '%s\n' '100 key 2' '200 key 2' '1000 key space' '1500 snap play' '2100 key right' '2600 key enter' \
    '3600 key esc' '5050 key space' '5100 key T' '5200 key e' '5300 key s' '5400 key t' \
    '5500 key enter' '7100 key esc' '9000 close' > "$tmp/game.txt"
mkdir "$tmp/de" "$tmp/en"
(unset XDG_DATA_HOME; cd "$tmp" && HOME="$tmp/home" "$talvoro" --lang de --headless --input game.txt --trace trace.txt --snapshots de)
tail -n 1 "$tmp/trace.txt" | grep -q ' exit 0$' || fail "the headless game did not end with 0"
# The same game in English, in a home of its own: the same trace, the
# English pictures from the package.
(unset XDG_DATA_HOME; cd "$tmp" && HOME="$tmp/home-en" "$talvoro" --lang en --headless --input game.txt --trace trace-en.txt --snapshots en)
cmp -s "$tmp/trace.txt" "$tmp/trace-en.txt" || fail "the English game's trace differs from the German one's"
! cmp -s "$tmp/de/play.png" "$tmp/en/play.png" || fail "the English game shows the German play screen"
table="$tmp/home/.local/share/talvoro/HISCORE.DAT"
[ -f "$table" ] || fail "no HISCORE.DAT in the player's folder"
[ "$(sed -n '1p;11p' "$table" | tr -d '\r' | paste -sd ' ')" = "5 Test" ] || fail "HISCORE.DAT lacks the new score"
find "$tmp/root" -printf '%p %s %T@\n' | sort | cmp -s - "$tmp/root.before" || fail "the game changed the installed files"
echo "package $(basename "$deb") checks out"
