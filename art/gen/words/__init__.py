"""The words the pictures carry, one table per language (a module named by
the language's code). German is the game's own; its pictures go to art/ega
and art/cga, every other language's to art/CODE/ega and art/CODE/cga."""
import importlib
import os

HERE = os.path.dirname(os.path.abspath(__file__))
HOME = "de"


def codes():
    """Every language with a table here, German first."""
    found = sorted(n[:-3] for n in os.listdir(HERE) if n.endswith(".py") and not n.startswith("_"))
    return [HOME] + [c for c in found if c != HOME]


def table(code):
    return importlib.import_module(f"words.{code}").WORDS
