#!/usr/bin/env bash
# Checks what a desktop reads from an installed tree: the menu entry, the
# icons, the AppStream metadata and the manual page; they validate, point at
# files that exist, and show VERSION.
# Usage: check_installed_files.sh ROOT PREFIX VERSION
#   (the files lie in ROOT/PREFIX and are meant to be found at PREFIX)
set -euo pipefail
root="${1%/}" prefix="$2" version="$3"
source_dir=$(cd "$(dirname "$0")/.." && pwd)
usr="$root$prefix"
id=org.talvoro.Talvoro
desktop="$usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
manpage="$usr/share/man/man6/talvoro.6.gz"
manpage_de="$usr/share/man/de/man6/talvoro.6.gz"
fail() { echo "FAIL: $*" >&2; exit 1; }
quiet() { # runs a check that must print nothing
    local out
    out=$("$@" 2>&1) || fail "$* exited with $?: $out"
    [ -z "$out" ] || fail "$*: $out"
}
unit="$usr/lib/systemd/system/talvoro-server.service"
for file in "$desktop" "$metainfo" "$manpage" "$manpage_de" "$unit"; do
    [ -f "$file" ] || fail "not installed: $file"
done

# Menu entry: valid, and its command and icon are there.
quiet desktop-file-validate "$desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
case "$exec_line" in
    /*/talvoro) [ -x "$root$exec_line" ] || fail "Exec=$exec_line is not an installed program" ;;
    *) fail "Exec=$exec_line: the full path of the talvoro command expected" ;;
esac
grep -qx "Icon=$id" "$desktop" || fail "Icon= is not $id"

# The server's unit starts an installed program that finds the game's data.
server=$(sed -n 's/^ExecStart=\([^ ]*\).*/\1/p' "$unit")
[ -x "$root$server" ] || fail "ExecStart=$server is not an installed program"
[ -f "$(dirname "$root$server")/../../share/talvoro/Level.1" ] || fail "$server finds no data in ../../share/talvoro"

# Icons: every size a menu or a software centre asks for, each as big as
# its folder says (a PNG's width and height are bytes 16 to 23).
for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$icon")
    w=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 )) h=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$icon is $w x $h"
done

# AppStream: the file alone and together with the menu entry and icons.
out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
out=$(appstreamcli validate-tree --no-net "${root:-/}" 2>&1) || fail "appstreamcli validate-tree: $out"
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)
[ "$release" = "<release version=\"$version\"" ] || fail "newest release in the metainfo: $release, not $version"
grep -q '<p xml:lang="de">' "$metainfo" || fail "no German description"
# Screenshots are repository files, named by their path below a web address.
while read -r url; do
    path=${url#*://*/}
    until [ -f "$source_dir/$path" ] || [ "$path" = "${path#*/}" ]; do path=${path#*/}; done
    [ -f "$source_dir/$path" ] || fail "screenshot $url names no file of the repository"
done < <(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$metainfo")

# Manual pages, English and German: no warnings from groff or man, the
# version, every section.
for page in "$manpage" "$manpage_de"; do
    quiet sh -c "zcat '$page' | groff -ww -man -z"
    quiet sh -c "LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z '$page' >/dev/null"
    zcat "$page" | grep -q "^\.TH TALVORO 6 .*\"talvoro $version\"" || fail "$page is not of version $version"
done
for section in NAME SYNOPSIS DESCRIPTION "HOW TO PLAY" OPTIONS FILES ENVIRONMENT "EXIT STATUS" EXAMPLES; do
    zcat "$manpage" | grep -qx "\.SH $section" || fail "the manual page has no $section"
done
for section in NAME '\(:UBERSICHT' BESCHREIBUNG "SO WIRD GESPIELT" OPTIONEN DATEIEN UMGEBUNG 'EXIT\-STATUS' BEISPIELE; do
    zcat "$manpage_de" | grep -Fqx ".SH $section" || fail "the German manual page has no $section"
done
echo "installed files check out"
