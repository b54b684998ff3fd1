#!/usr/bin/python3
"""One word for one thing: no player's text of a language (pictures, game
texts, page, README, manual pages, menu entry, AppStream file and its
release notes) uses a word
that tests/support/one_word.txt lists as replaced by another; and the
English page's table and the English manual page hold no German word
(tests/support/german_words.txt), as the English pictures and game texts
are checked elsewhere.

    /usr/bin/python3 tests/art/one_word.py SOURCE_DIR
"""
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def page_tables():
    """The page's two tables in js/texts.js, German first."""
    text = read("src/platform/web/js/texts.js")
    start, middle = text.index("    de: {"), text.index("    en: {")
    return text[start:middle], text[middle:text.index("  };", middle)]


def metainfo():
    """The AppStream file's German lines and the rest."""
    text = read("packaging/talvoro.metainfo.xml.in")
    german = re.findall(r'xml:lang="de">(.*?)</', text, re.S)
    english = re.sub(r'<(\w+) xml:lang="de">.*?</\1>', "", text, flags=re.S)
    return "\n".join(german), english


def desktop():
    lines = read("packaging/talvoro.desktop.in").splitlines()
    german = [line for line in lines if "[de]=" in line]
    return "\n".join(german), "\n".join(line for line in lines if line not in german)


def texts():
    page_de, page_en = page_tables()
    meta_de, meta_en = metainfo()
    desk_de, desk_en = desktop()
    return {
        "de": {
            "pictures": read("art/gen/words/de.py"),
            "game": read("src/game/texts/texts_de.cpp"),
            "page": page_de,
            "manual": read("packaging/talvoro.de.6.in"),
            "metainfo": meta_de,
            "release notes": read("CHANGELOG.de.md"),
            "menu entry": desk_de,
        },
        "en": {
            "pictures": read("art/gen/words/en.py"),
            "game": read("src/game/texts/texts_en.cpp"),
            "page": page_en + read("src/platform/web/shell.html"),
            "README": read("README.md"),
            "manual": read("packaging/talvoro.6.in"),
            "metainfo": meta_en,
            "release notes": read("CHANGELOG.md"),
            "menu entry": desk_en,
        },
    }


def rules():
    with open(os.path.join(ROOT, "tests", "support", "one_word.txt"), encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                language, word, others = (part.strip() for part in line.split("|"))
                yield language, word, [other.strip() for other in others.split(",")]


def faults():
    found = []
    by_language = texts()
    for language, word, others in rules():
        for place, text in by_language[language].items():
            for other in others:
                # Whole words only, any letter case; roff's escapes read as text.
                if re.search(r"(?<![\w-])" + r"\s+".join(map(re.escape, other.split())) + r"(?![\w-])", text, re.I):
                    found.append(f"{language} {place}: \"{other}\" where the word is \"{word}\"")
    return found


def german_words():
    with open(os.path.join(ROOT, "tests", "support", "german_words.txt"), encoding="utf-8") as f:
        return {line.strip() for line in f if line.strip() and not line.startswith("#")}


def german_in_english():
    listed = german_words()
    found = []
    page_en = page_tables()[1]
    # Only the texts in quotes: the keys and the code are not words read.
    quoted = re.findall(r"'((?:[^'\\\n]|\\.)*)'|\"((?:[^\"\\\n]|\\.)*)\"", page_en)
    shown = {"page": " ".join(a or b for a, b in quoted), "manual": read("packaging/talvoro.6.in")}
    for place, text in shown.items():
        for word in re.findall(r"[A-Za-zÄÖÜäöüß]+", text):
            if word.lower() in listed or set("äöüÄÖÜß") & set(word):
                found.append(f"en {place}: the German word \"{word}\"")
    return found


if __name__ == "__main__":
    problems = faults() + german_in_english()
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print("one word for one thing in every language")
