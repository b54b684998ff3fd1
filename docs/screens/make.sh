#!/usr/bin/env bash
# The screenshots of this folder: the screens script (every screen once,
# tests/e2e/screens_script.cpp) played headless in German and in English on
# EGA and CGA, and a practice game (below); each snapshot stretched to the monitor's 4:3 as
# LANGUAGE-KIND-SCREEN.png. Run it after a change to what a screen shows:
#   docs/screens/make.sh [BUILD_DIR]      (needs python3-pil)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build/data" && "$build/tests/talvoro-e2e-scripts" "$work/scripts")
for kind in ega cga; do
    for language in de en; do
        dir="$work/$language-$kind"
        mkdir -p "$dir"
        cp -R "$build"/data/. "$dir"/
        rm -f "$dir/HISCORE.DAT" "$dir/Savegame.dat"
        (cd "$dir" && "$build/talvoro" --lang "$language" --headless --input "$work/scripts/screens_$kind.txt" \
            --snapshots . >/dev/null)
        for png in "$dir"/*.png; do
            mv "$png" "$work/$language-$kind-$(basename "$png")"
        done
    done
done
# Practice (--practice): a hint on level 1; levels 1 and 2 by hints, the
# key box on level 3 then saying how level 2 was solved; the jump on
# level 3 from column 1, row 1 down, after which no way is left.
practice_script() {   # KIND: 1 CGA, 2 EGA
    local t=3000
    printf '200 key %s\n400 key 2\n1500 key x\n' "$1"
    [ "$1" = 1 ] && printf '2200 key x\n'
    for level in 1 2; do
        for ball in 1 2 3 4; do
            printf '%d key h\n' $t
            [ $level = 1 ] && [ $ball = 1 ] && printf '%d snap practice-hint\n' $((t + 800))
            printf '%d key enter\n' $((t + 1000))
            t=$((t + 2500))
        done
        t=$((t + 3500))   # the fanfare
    done
    printf '%d snap practice-solved\n' $t
    for key in left left left left left up up up up up enter; do
        t=$((t + 200)); printf '%d key %s\n' $t $key
    done
    printf '%d snap practice-dead-end\n%d key esc\n%d key x\n%d key esc\n' $((t + 1500)) $((t + 2000)) $((t + 5000)) $((t + 7000))
}
for kind in ega cga; do
    for language in de en; do
        dir="$work/practice-$language-$kind"
        mkdir -p "$dir"
        cp -R "$build"/data/. "$dir"/
        rm -f "$dir/HISCORE.DAT" "$dir/Savegame.dat"
        practice_script "$([ $kind = cga ] && echo 1 || echo 2)" > "$dir/practice.txt"
        (cd "$dir" && "$build/talvoro" --lang "$language" --practice --headless --input practice.txt \
            --snapshots . >/dev/null)
        for png in "$dir"/*.png; do
            mv "$png" "$work/$language-$kind-$(basename "$png")"
        done
    done
done
# Whole multiples first, then a smooth fit to 640 x 480, as the window does.
/usr/bin/python3 - "$work" "$here" <<'PYTHON'
import glob, os, sys
from PIL import Image
work, out = sys.argv[1:]
for path in sorted(glob.glob(os.path.join(work, "*.png"))):
    shot = Image.open(path).convert("RGB")
    big = shot.resize((shot.width * -(-640 // shot.width), shot.height * -(-480 // shot.height)), Image.NEAREST)
    big.resize((640, 480), Image.LANCZOS).save(os.path.join(out, os.path.basename(path)), optimize=True)
PYTHON
echo "$(ls "$here"/*.png | wc -l) screenshots in $here"
