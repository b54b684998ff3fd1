#!/usr/bin/python3
"""Draws every picture of the game and writes the editable PNG sources:
art/ega/*.png and art/cga/*.png in German, and the pictures that carry
words once more for every other language of words/, in art/CODE/ega and
art/CODE/cga. Run it after changing the drawing code or a word table:

    /usr/bin/python3 art/gen/generate.py            # everything
    /usr/bin/python3 art/gen/generate.py ega en     # only EGA, only English

The build never runs this; it converts the committed PNGs.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cga_pictures  # noqa: E402
import ega_pictures  # noqa: E402
import ega_play  # noqa: E402
from canvas import CGA_PALETTE, EGA_PALETTE  # noqa: E402
import words  # noqa: E402

ART = os.path.dirname(HERE)
ROOT = os.path.dirname(ART)

# name: (width, height) as the picture tables of the game fix them
EGA_SIZES = {
    "hiscore": (267, 36), "titel1": (640, 96), "titel2": (640, 175), "talvoro": (586, 77),
    "feld": (151, 350), "zahlen": (68, 350), "block": (69, 57),
    "ball1": (69, 57), "ball2": (69, 57), "ball3": (69, 57), "ball4": (69, 57),
    "ball5": (69, 57), "ball6": (69, 57), "gameover": (139, 57), "well": (139, 57),
}
CGA_SIZES = {
    "hiscore": (320, 63), "titel": (320, 200), "feld": (76, 200), "zahlen": (33, 196),
    "block": (36, 34), "ball": (36, 34), "gameover": (69, 32), "well": (69, 32),
}


def row_distances():
    path = os.path.join(ROOT, "levels", "row_distances.txt")
    with open(path, encoding="ascii") as f:
        values = [int(line) for line in f if line.strip() and not line.startswith("#")]
    if len(values) != 6:
        raise SystemExit(f"{path}: expected 6 distances, found {len(values)}")
    return values


# The pictures that carry words, drawn from a word table w; the others
# are the same in every language.
def ega_worded(w, dist):
    return {
        "hiscore": lambda: ega_pictures.hiscore(w),
        "titel1": lambda: ega_pictures.title_rule(w, dist),
        "titel2": lambda: ega_pictures.title_keys(w),
        "feld": lambda: ega_play.left_panel(w),
        "zahlen": lambda: ega_play.number_panel(w, dist),
        "gameover": lambda: ega_pictures.game_over(w),
        "well": lambda: ega_pictures.game_won(w),
    }


def ega_plain(dist):
    pics = {"talvoro": ega_pictures.logo, "block": ega_play.block}
    for row in range(1, 7):
        pics[f"ball{row}"] = lambda row=row: ega_play.ball(row, dist[row - 1])
    return pics


def cga_worded(w, dist):
    return {
        "hiscore": lambda: cga_pictures.hiscore(w),
        "titel": lambda: cga_pictures.title(w, dist),
        "feld": lambda: cga_pictures.left_panel(w),
        "gameover": lambda: cga_pictures.game_over(w),
        "well": lambda: cga_pictures.game_won(w),
    }


def cga_plain(dist):
    return {
        "zahlen": lambda: cga_pictures.number_panel(dist),
        "block": cga_pictures.block,
        "ball": cga_pictures.ball,
    }


KINDS = {
    "ega": (ega_worded, ega_plain, EGA_SIZES, EGA_PALETTE),
    "cga": (cga_worded, cga_plain, CGA_SIZES, CGA_PALETTE),
}


def pictures(kind, code, dist):
    """Name -> drawing function of every picture `code` has of its own."""
    worded, plain, _, _ = KINDS[kind]
    pics = worded(words.table(code), dist)
    if code == words.HOME:
        pics.update(plain(dist))
    return pics


def folder_of(kind, code):
    return os.path.join(ART, kind) if code == words.HOME else os.path.join(ART, code, kind)


def write_set(kind, code, dist):
    _, _, sizes, palette = KINDS[kind]
    pics = pictures(kind, code, dist)
    folder = folder_of(kind, code)
    os.makedirs(folder, exist_ok=True)
    for name, draw in pics.items():
        w, h = sizes[name]
        canvas = draw()
        if (canvas.width, canvas.height) != (w, h):
            raise SystemExit(f"{kind}/{name}: drawn {canvas.width}x{canvas.height}, needs {w}x{h}")
        canvas.to_image(palette).save(os.path.join(folder, name + ".png"), optimize=False)


def main():
    dist = row_distances()
    only = set(sys.argv[1:])
    kinds = [k for k in KINDS if k in only] or list(KINDS)
    codes = [c for c in words.codes() if c in only] or words.codes()
    for kind in kinds:
        for code in codes:
            write_set(kind, code, dist)


if __name__ == "__main__":
    main()
