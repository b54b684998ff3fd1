"""Our bold display alphabet for the headings and the logo.

Letters are pen strokes in a small unit grid (capitals 0..10 high, x-height
from 3 to the baseline at 10, descenders to 13). They are drawn with a round
pen in square visual space at 4x resolution and then sampled down to the
screen's taller-than-wide pixels, so the letters look right on the monitor.
"""
import math

from PIL import Image, ImageDraw

from canvas import Mask


def arc(cx, cy, rx, ry, a0, a1, steps=None):
    """Points of an elliptic arc from angle a0 to a1 (degrees, y down)."""
    steps = steps or max(6, int(abs(a1 - a0) / 10))
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def _ring(cx, cy, rx, ry):
    return arc(cx, cy, rx, ry, 0, 360, 36)


def _dot(x, y):
    return [(x, y)]


# glyph: (advance width, [stroke, ...]); a stroke is a list of points.
_G = {}


def _def(ch, width, *strokes):
    _G[ch] = (width, [list(s) for s in strokes])


# capitals
_def("A", 7, [(0, 10), (3.5, 0), (7, 10)], [(1.5, 6.5), (5.5, 6.5)])
_def("B", 6.5, [(0.5, 10), (0.5, 0), (3.3, 0)] + arc(3.3, 2.5, 2.6, 2.5, -90, 90) + [(0.5, 5)],
     [(3.3, 5)] + arc(3.7, 7.5, 2.9, 2.5, -90, 90) + [(0.5, 10)])
_def("D", 7, [(0.5, 0), (0.5, 10), (2.5, 10)] + arc(2.5, 5, 4.5, 5, 90, -90) + [(0.5, 0)])
_def("E", 6, [(6, 0), (0.5, 0), (0.5, 10), (6, 10)], [(0.5, 5), (5, 5)])
_def("F", 5.8, [(5.8, 0), (0.5, 0), (0.5, 10)], [(0.5, 5), (5, 5)])
_def("G", 7.5, arc(3.75, 5, 3.75, 5, -40, -360) + [(4.2, 5)])
_def("H", 7, [(0.5, 0), (0.5, 10)], [(6.5, 0), (6.5, 10)], [(0.5, 5), (6.5, 5)])
_def("K", 6.5, [(0.5, 0), (0.5, 10)], [(6, 0), (0.5, 6)], [(2.6, 4), (6.5, 10)])
_def("L", 5.5, [(0.5, 0), (0.5, 10), (5.5, 10)])
_def("M", 8, [(0.5, 10), (0.5, 0), (4, 7), (7.5, 0), (7.5, 10)])
_def("N", 7, [(0.5, 10), (0.5, 0), (6.5, 10), (6.5, 0)])
_def("P", 6.5, [(0.5, 10), (0.5, 0), (3.5, 0)] + arc(3.5, 2.75, 2.9, 2.75, -90, 90) + [(0.5, 5.5)])
_def("R", 6.8, [(0.5, 10), (0.5, 0), (3.5, 0)] + arc(3.5, 2.75, 2.9, 2.75, -90, 90) + [(0.5, 5.5)],
     [(3.4, 5.5), (6.6, 10)])
_def("S", 6.5, arc(3.25, 2.6, 2.9, 2.6, -25, -270) + arc(3.25, 7.4, 3.1, 2.6, -90, 155))
_def("T", 7, [(0, 0), (7, 0)], [(3.5, 0), (3.5, 10)])
_def("W", 10, [(0, 0), (2.5, 10), (5, 2), (7.5, 10), (10, 0)])
_def("Z", 6.5, [(0.3, 0), (6.3, 0), (0.3, 10), (6.5, 10)])
# small letters
_def("a", 6.5, _ring(3, 6.5, 2.9, 3.5), [(6, 3), (6, 10)])
_def("b", 6.5, [(0.5, 0), (0.5, 10)], _ring(3.5, 6.5, 2.9, 3.5))
_def("c", 6, arc(3.2, 6.5, 3, 3.5, -40, -320))
_def("d", 6.5, _ring(3, 6.5, 2.9, 3.5), [(6, 0), (6, 10)])
_def("e", 6.3, [(0.2, 6.5), (6.1, 6.5)] + arc(3.15, 6.5, 2.95, 3.5, 0, -315))
_def("f", 4.5, [(1.8, 10), (1.8, 2)] + arc(3.8, 2, 2, 1.8, 180, 300), [(0, 3.5), (4.2, 3.5)])
_def("g", 6.5, _ring(3, 6.5, 2.9, 3.5), [(6, 3), (6, 11)] + arc(3.2, 11, 2.8, 2, 0, 150))
_def("h", 6.5, [(0.5, 0), (0.5, 10)], [(0.5, 6)] + arc(3.3, 6, 2.8, 3, -180, 0) + [(6.1, 10)])
_def("i", 1, [(0.5, 3.5), (0.5, 10)], _dot(0.5, 0.6))
_def("k", 6, [(0.5, 0), (0.5, 10)], [(5.5, 3.2), (0.5, 7.6)], [(2.7, 5.8), (5.9, 10)])
_def("l", 2.5, [(0.5, 0), (0.5, 8.4)] + arc(2.1, 8.4, 1.6, 1.6, 180, 90))
_def("m", 10, [(0.5, 3), (0.5, 10)], [(0.5, 6)] + arc(2.9, 5.8, 2.4, 2.8, -180, 0) + [(5.3, 10)],
     [(5.3, 6)] + arc(7.7, 5.8, 2.4, 2.8, -180, 0) + [(10.1, 10)])
_def("n", 6.5, [(0.5, 3), (0.5, 10)], [(0.5, 6)] + arc(3.3, 6, 2.8, 3, -180, 0) + [(6.1, 10)])
_def("o", 6.5, _ring(3.25, 6.5, 3.05, 3.5))
_def("p", 6.5, [(0.5, 3), (0.5, 13)], _ring(3.5, 6.5, 2.9, 3.5))
_def("r", 4.6, [(0.5, 3), (0.5, 10)], [(0.5, 6.8)] + arc(3.6, 6.6, 3.1, 3.3, -180, -80))
_def("s", 5.6, arc(2.8, 4.75, 2.5, 1.75, -20, -270) + arc(2.8, 8.25, 2.7, 1.75, -90, 160))
_def("t", 4.2, [(1.8, 0.8), (1.8, 8.4)] + arc(3.4, 8.4, 1.6, 1.6, 180, 90), [(0, 3.5), (4.2, 3.5)])
_def("u", 6.5, [(0.5, 3), (0.5, 7)] + arc(3.3, 7, 2.8, 3, 180, 0), [(6.1, 3), (6.1, 10)])
_def("v", 6.5, [(0, 3), (3.25, 10), (6.5, 3)])
_def("w", 9, [(0, 3), (2.2, 10), (4.5, 4), (6.8, 10), (9, 3)])
_def("y", 6.5, [(0, 3), (3.3, 10)], [(6.5, 3), (3.3, 10), (1.8, 13)])
_def("z", 5.5, [(0.2, 3), (5.3, 3), (0.2, 10), (5.5, 10)])
_def("ä", 6.5, _ring(3, 6.5, 2.9, 3.5), [(6, 3), (6, 10)], _dot(1.6, 0.5), _dot(4.6, 0.5))
_def("ö", 6.5, _ring(3.25, 6.5, 3.05, 3.5), _dot(1.7, 0.5), _dot(4.8, 0.5))
_def("ü", 6.5, [(0.5, 3), (0.5, 7)] + arc(3.3, 7, 2.8, 3, 180, 0), [(6.1, 3), (6.1, 10)],
     _dot(1.7, 0.5), _dot(4.9, 0.5))
_def("!", 1, [(0.5, 0), (0.5, 6.6)], _dot(0.5, 9.7))
_def("-", 4, [(0.3, 6), (3.7, 6)])
_def(" ", 2.5)
# digits
_def("0", 6.5, _ring(3.25, 5, 3.0, 5))
_def("1", 5, [(0.6, 2.4), (3, 0), (3, 10)])
_def("2", 6.5, arc(3.2, 3, 2.9, 3, -165, 30) + [(0.4, 10), (6.4, 10)])
_def("3", 6.5, arc(3.1, 2.6, 2.7, 2.6, -160, 90) + [(2.5, 5.2)], [(2.5, 5.2)] + arc(3.1, 7.5, 3.1, 2.5, -90, 160))
_def("4", 6.8, [(5, 10), (5, 0), (0, 7), (6.8, 7)])
_def("5", 6.5, [(5.8, 0), (1, 0), (0.6, 4.4)] + arc(3.2, 6.9, 3, 3.1, -130, 160))
_def("6", 6.5, arc(3.4, 5, 3.1, 5, -60, -180) + arc(3.3, 7, 3, 3, 180, -180))
_def("7", 6.5, [(0, 0), (6.5, 0), (2.3, 10)])
_def("8", 6.5, _ring(3.25, 2.6, 2.6, 2.6), _ring(3.25, 7.5, 3.1, 2.5))
_def("9", 6.5, _ring(3.2, 3.1, 3, 3.1), [(6.2, 3.1)] + arc(3.2, 5, 3, 5, 0, 120))


def text_mask(text, cap_px, aspect, pen=2.2, spacing=1.6, supersample=4):
    """Mask of `text` whose capitals are cap_px screen pixels wide per 10
    units, drawn with a pen `pen` units wide. The letters measure cap_px
    pixels from cap top to baseline in visual units, that is cap_px / aspect
    pixel rows."""
    unit = cap_px / 10.0 * supersample  # supersampled pixels per unit
    pad = pen
    adv = []
    x = pad
    for ch in text:
        if ch not in _G:
            raise KeyError(f"display font has no glyph for {ch!r}")
        adv.append(x)
        x += _G[ch][0] + spacing
    width_units = x - spacing + pad
    top, bottom = -pad, 13 + pad
    big_w = int(math.ceil(width_units * unit))
    big_h = int(math.ceil((bottom - top) * unit))
    img = Image.new("L", (big_w, big_h), 0)
    draw = ImageDraw.Draw(img)
    r = pen * unit / 2
    for ch, gx in zip(text, adv):
        for stroke in _G[ch][1]:
            pts = [((gx + px) * unit, (py - top) * unit) for px, py in stroke]
            if len(pts) > 1:
                draw.line(pts, fill=255, width=int(round(pen * unit)), joint="curve")
            for px, py in pts:
                draw.ellipse((px - r, py - r, px + r, py + r), fill=255)
    out_w = int(math.ceil(big_w / supersample))
    out_h = int(math.ceil(big_h / supersample / aspect))
    small = img.resize((out_w, out_h), Image.BOX)
    m = Mask(out_w, out_h)
    data = small.tobytes()
    for i, v in enumerate(data):
        if v >= 128:
            m.bits[i] = 1
    return m, (0 - top) * unit / supersample / aspect  # mask, cap-top row offset


def trimmed(mask):
    """The mask cut to its set pixels."""
    x1, y1, x2, y2 = mask.bbox()
    out = Mask(x2 - x1 + 1, y2 - y1 + 1)
    for y in range(y1, y2 + 1):
        for x in range(x1, x2 + 1):
            out.set(x - x1, y - y1, mask.get(x, y))
    return out
