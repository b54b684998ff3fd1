#!/usr/bin/python3
"""Fails when an include in src/ points up: across the layers (base,
platform, game, the programs), or inside the platform and the game layer.

    /usr/bin/python3 tests/layers/layers.py SOURCE_DIR

Each folder has a rank; a file may include only what ranks at or below
its own folder, or an equal rank in the same folder. The ranks are the
order HACKING.md states."""
import pathlib
import re
import sys

# (folder below src/, rank). Deeper folders are matched first; a file on the
# platform's top level is its core, but its interface headers sit lower.
RANKS = [
    ("base", 0),
    ("platform/platform.h", 10),     # the game's view of the machine
    ("platform/input/key_codes.h", 10),
    ("platform/audio", 11),
    ("platform/video", 11),
    ("platform/input", 12),
    ("platform/script", 13),
    ("platform", 14),                # the core: platform.cpp, backend.h...
    ("platform/headless", 15),
    ("platform/realtime", 15),
    ("platform/sdl", 16),
    ("platform/web", 16),
    ("game/state", 20),
    ("game/texts", 21),
    ("game/sound", 22),
    ("game/mouse", 23),
    ("game/screen", 24),
    ("game/scores", 25),
    ("game/play", 26),
    ("game/puzzles", 27),
    ("game/title", 28),
    ("game/stats", 29),
    ("shell", 30),
    ("board_worker", 30),
    ("server", 31),                # runs whole games as the shell does
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def room(path):
    """The longest RANKS entry that `path` (relative to src/) lies in."""
    best = None
    for name, rank in RANKS:
        if path == name or path.startswith(name + "/"):
            if best is None or len(name) > len(best[0]):
                best = (name, rank)
    return best


def sources(src):
    return [f for f in sorted(src.rglob("*")) if f.suffix in (".cpp", ".h") and f.is_file()]


def faults(src):
    found = []
    for file in sources(src):
        rel = file.relative_to(src).as_posix()
        here = room(rel)
        if here is None:
            found.append(f"{rel}: in no layer (add its folder to tests/layers/layers.py and HACKING.md)")
            continue
        for target in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
            there = room(target)
            if there is None or there[0] == here[0]:
                continue  # a system or generated header, or the same room
            if there[1] >= here[1]:
                found.append(f"{rel}: includes {target}, which is not below {here[0]}/ ({there[0]}/)")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[2])
    if not sources(root / "src"):
        # A wrong folder would otherwise pass with nothing looked at.
        print(f"no source files under {root / 'src'}: give the project's folder")
        return 2
    found = faults(root / "src")
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) point up or sideways; see 'The layers' in HACKING.md")
        return 1
    print("every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
