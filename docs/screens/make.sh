#!/usr/bin/env bash
# The screenshots of this folder: the screens script (every screen once,
# tests/e2e/screens_script.cpp) played headless in German and in English on
# EGA and CGA, each snapshot stretched to the monitor's 4:3 as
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
