"""Painting helpers shared by the EGA and CGA pictures: shaded letters,
shaded balls, metal plates and sunken display boxes."""
import bigfont
from canvas import Mask, dither_threshold, ramp_colour, sphere_light


def gradient_fn(ramp, y_top, y_bottom, lo=0.0, hi=1.0):
    """Vertical ramp: light (hi) at y_top, dark (lo) at y_bottom."""
    span = max(1, y_bottom - y_top)

    def fn(x, y):
        t = (y - y_top) / span
        return ramp_colour(ramp, hi + (lo - hi) * t, x, y)

    return fn


def heading(canvas, text, cx, y, cap_px, ramp, outline=0, shadow=None, pen=2.3,
            outline_w=1, shadow_off=(2, 2), spacing=1.6, lo=0.25, hi=1.0, max_width=None):
    """Centres a word of the display font at cx with its top at y, filled
    with a dithered vertical ramp, outlined and shadowed; shrinks it until it
    is at most max_width wide. Returns the box."""
    m = word_mask(text, cap_px, canvas.aspect, pen, spacing)
    while max_width is not None and m.width > max_width:
        cap_px -= 1
        m = word_mask(text, cap_px, canvas.aspect, pen, spacing)
    x = cx - m.width // 2
    ring = m.grown(outline_w)
    if shadow is not None:
        canvas.blit_mask(ring, x - outline_w + shadow_off[0], y - outline_w + shadow_off[1],
                         lambda _x, _y: shadow)
    if outline is not None:
        canvas.blit_mask(ring, x - outline_w, y - outline_w, lambda _x, _y: outline)
    canvas.blit_mask(m, x, y, gradient_fn(ramp, y, y + m.height - 1, lo, hi))
    return x, y, x + m.width - 1, y + m.height - 1


def word_mask(text, cap_px, aspect, pen=2.3, spacing=1.6):
    m, _ = bigfont.text_mask(text, cap_px, aspect, pen=pen, spacing=spacing)
    return bigfont.trimmed(m)


def ball(canvas, cx, cy, rx, ry, ramp, light=(-0.5, -0.6, 0.62), shadow=None):
    """A dithered, lit sphere drawn as an ellipse of radii rx, ry (pixels)."""
    if shadow is not None:
        colour, dx, dy = shadow

        def shade(x, y):
            if sphere_light(x - dx, y - dy, cx, cy, rx, ry) is None:
                return None
            return colour if (x + y) % 2 == 0 else None

        canvas.fill_fn(int(cx - rx + dx) - 1, int(cy - ry + dy) - 1,
                       int(cx + rx + dx) + 1, int(cy + ry + dy) + 1, shade)

    def body(x, y):
        v = sphere_light(x, y, cx, cy, rx, ry, light)
        return None if v is None else ramp_colour(ramp, v, x, y)

    canvas.fill_fn(int(cx - rx) - 1, int(cy - ry) - 1, int(cx + rx) + 1, int(cy + ry) + 1, body)


def plate(canvas, x1, y1, x2, y2, ramp, light, dark, lo=0.35, hi=0.75, bevel=1):
    """A raised metal plate: a soft diagonal ramp inside a bevel."""
    span = max(1, (x2 - x1) + (y2 - y1))

    def fn(x, y):
        t = ((x - x1) + (y - y1)) / span
        return ramp_colour(ramp, hi + (lo - hi) * t, x, y)

    canvas.fill_fn(x1, y1, x2, y2, fn)
    canvas.bevel(x1, y1, x2, y2, light, dark, bevel)


def sunken_box(canvas, x1, y1, x2, y2, light, dark, inner=0):
    """A black display window: (x1, y1)-(x2, y2) is its inside, the edge
    lies one pixel outside it, dark above and left, light below and right."""
    canvas.fill(x1, y1, x2, y2, inner)
    canvas.hline(x1 - 1, x2 + 1, y1 - 1, dark)
    canvas.vline(x1 - 1, y1 - 1, y2 + 1, dark)
    canvas.hline(x1 - 1, x2 + 1, y2 + 1, light)
    canvas.vline(x2 + 1, y1 - 1, y2 + 1, light)


def checker(a, b):
    """50 % mix of two colours."""
    return lambda x, y: a if (x + y) % 2 == 0 else b


def mix(a, b, amount):
    """Ordered-dither mix: amount of colour b over a."""
    return lambda x, y: b if amount > dither_threshold(x, y) else a


def mask_from_fn(w, h, fn):
    m = Mask(w, h)
    for y in range(h):
        for x in range(w):
            if fn(x, y):
                m.set(x, y)
    return m
