#!/usr/bin/python3
"""Draws every picture of the game and writes the editable PNG sources,
art/ega/*.png and art/cga/*.png. Run it after changing the drawing code:

    /usr/bin/python3 art/gen/generate.py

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


def ega_set(dist):
    pics = {
        "hiscore": ega_pictures.hiscore(),
        "titel1": ega_pictures.title_rule(dist),
        "titel2": ega_pictures.title_keys(),
        "talvoro": ega_pictures.logo(),
        "feld": ega_play.left_panel(),
        "zahlen": ega_play.number_panel(dist),
        "block": ega_play.block(),
        "gameover": ega_pictures.game_over(),
        "well": ega_pictures.game_won(),
    }
    for row in range(1, 7):
        pics[f"ball{row}"] = ega_play.ball(row, dist[row - 1])
    return pics


def cga_set(dist):
    return {
        "hiscore": cga_pictures.hiscore(),
        "titel": cga_pictures.title(dist),
        "feld": cga_pictures.left_panel(),
        "zahlen": cga_pictures.number_panel(dist),
        "block": cga_pictures.block(),
        "ball": cga_pictures.ball(),
        "gameover": cga_pictures.game_over(),
        "well": cga_pictures.game_won(),
    }


def write_set(kind, pics, sizes, palette):
    folder = os.path.join(ART, kind)
    os.makedirs(folder, exist_ok=True)
    for name, (w, h) in sizes.items():
        canvas = pics[name]
        if (canvas.width, canvas.height) != (w, h):
            raise SystemExit(f"{kind}/{name}: drawn {canvas.width}x{canvas.height}, needs {w}x{h}")
        canvas.to_image(palette).save(os.path.join(folder, name + ".png"), optimize=False)


def main():
    dist = row_distances()
    only = set(sys.argv[1:])
    if not only or "ega" in only:
        write_set("ega", ega_set(dist), EGA_SIZES, EGA_PALETTE)
    if not only or "cga" in only:
        write_set("cga", cga_set(dist), CGA_SIZES, CGA_PALETTE)


if __name__ == "__main__":
    main()
