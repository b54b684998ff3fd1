#!/usr/bin/python3
"""The words of the pictures: every language's table (art/gen/words) has
the German table's keys and shapes and no German word (unless it is the
German one); every text the generators draw for a language comes from its
table, or is one of the few marks that are the same in every language;
and the committed PNG sources are what the generators draw today.

    /usr/bin/python3 tests/art/art_words.py SOURCE_DIR
"""
import io
import os
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "art", "gen"))

import generate  # noqa: E402
import paint  # noqa: E402
import smallfont  # noqa: E402
import words  # noqa: E402

# Drawn in every language alike: the name, key caps, arrows and numbers.
SAME_EVERYWHERE = {"Talvoro", "s", "l", "n", "Esc", "s / l", "←", "↑", "↓", "→", "←↑↓→"}
GERMAN_LETTERS = set("äöüÄÖÜß")

faults = []


def german_words():
    with open(os.path.join(ROOT, "tests", "support", "german_words.txt"), encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def texts_of(value):
    """Every string of a table entry, and each part of a marked line."""
    if isinstance(value, str):
        yield value
        yield from (part for part in value.split("*") if part)
    else:
        for item in value:
            yield from texts_of(item)


def german_word_in(text, listed):
    word = ""
    for ch in text + " ":
        if ch.isalpha():
            word += ch
            continue
        if word and (word.lower() in listed or GERMAN_LETTERS & set(word)):
            return word
        word = ""
    return None


def check_shapes(code, table, home):
    for key, value in home.items():
        if key not in table:
            faults.append(f"{code}: no {key}")
        elif not isinstance(value, str) and len(table[key]) != len(value):
            faults.append(f"{code}: {key} has {len(table[key])} entries, German {len(value)}")
    for key in table.keys() - home.keys():
        faults.append(f"{code}: {key} is not a key of the German table")


class Recorder:
    """Notes every text the small font and the display alphabet draw."""

    def __init__(self):
        self.drawn = []
        self.saved = (smallfont.draw_text, paint.heading)

    def __enter__(self):
        draw_text, heading = self.saved

        def draw(canvas, x, y, text, *args, **kwargs):
            self.drawn.append(text)
            return draw_text(canvas, x, y, text, *args, **kwargs)

        def head(canvas, text, *args, **kwargs):
            self.drawn.append(text)
            return heading(canvas, text, *args, **kwargs)

        smallfont.draw_text, paint.heading = draw, head
        return self

    def __exit__(self, *_):
        smallfont.draw_text, paint.heading = self.saved


def main():
    listed = german_words()
    home = words.table(words.HOME)
    dist = generate.row_distances()
    for code in words.codes():
        table = words.table(code)
        allowed = set(SAME_EVERYWHERE)
        for value in table.values():
            allowed.update(texts_of(value))
        for d in range(1, 10):
            allowed.add(generate.ega_pictures.distance_caption(table, d))
        if code != words.HOME:
            check_shapes(code, table, home)
            for text in sorted(allowed - SAME_EVERYWHERE):
                found = german_word_in(text, listed)
                if found:
                    faults.append(f"{code}: German word {found!r} in {text!r}")
        for kind in generate.KINDS:
            for name, draw in generate.pictures(kind, code, dist).items():
                with Recorder() as rec:
                    canvas = draw()
                for text in rec.drawn:
                    if text not in allowed and not text.isdigit():
                        faults.append(f"{code}/{kind}/{name}: draws {text!r}, which is not in its table")
                compare_source(kind, code, name, canvas)
    for fault in faults:
        print("FAIL", fault)
    print("art words:", "ok" if not faults else f"{len(faults)} faults")
    return 1 if faults else 0


def compare_source(kind, code, name, canvas):
    _, _, sizes, palette = generate.KINDS[kind]
    path = os.path.join(generate.folder_of(kind, code), name + ".png")
    drawn = io.BytesIO()
    canvas.to_image(palette).save(drawn, format="PNG", optimize=False)
    try:
        with open(path, "rb") as f:
            committed = f.read()
    except OSError:
        faults.append(f"{path}: missing; run art/gen/generate.py")
        return
    if committed != drawn.getvalue():
        faults.append(f"{path}: not what the generators draw; run art/gen/generate.py")


if __name__ == "__main__":
    sys.exit(main())
