"""Indexed pixel canvas with the few drawing tools the pictures need.

Everything is integer or fixed-order arithmetic, so the same script always
gives the same pixels.
"""
import math

from PIL import Image

EGA_PALETTE = [
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
]
CGA_PALETTE = [0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF]

# Screen pixels are taller than wide: a pixel row is this many pixel widths
# high on a 4:3 monitor. Round shapes are drawn squashed by it.
EGA_ASPECT = (640 / 350) * 3 / 4
CGA_ASPECT = (320 / 200) * 3 / 4

BAYER4 = [
    [0, 8, 2, 10],
    [12, 4, 14, 6],
    [3, 11, 1, 9],
    [15, 7, 13, 5],
]


def dither_threshold(x, y):
    """Ordered-dither threshold in (0, 1) for pixel (x, y)."""
    return (BAYER4[y & 3][x & 3] + 0.5) / 16.0


def ramp_colour(ramp, v, x, y):
    """Colour of value v (0 dark .. 1 light) on a ramp of colour indices,
    dithered between the two neighbouring steps."""
    v = min(max(v, 0.0), 1.0) * (len(ramp) - 1)
    i = min(int(v), len(ramp) - 2)
    return ramp[i + 1] if (v - i) > dither_threshold(x, y) else ramp[i]


class Canvas:
    def __init__(self, width, height, colour=0, aspect=1.0):
        self.width = width
        self.height = height
        self.aspect = aspect
        self.px = bytearray([colour]) * (width * height)

    def get(self, x, y):
        return self.px[y * self.width + x]

    def set(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y * self.width + x] = c

    def fill(self, x1, y1, x2, y2, c):
        """Rectangle with both corners included."""
        for y in range(max(y1, 0), min(y2, self.height - 1) + 1):
            for x in range(max(x1, 0), min(x2, self.width - 1) + 1):
                self.px[y * self.width + x] = c

    def fill_fn(self, x1, y1, x2, y2, fn):
        """Rectangle filled with fn(x, y) -> colour (None leaves a pixel)."""
        for y in range(max(y1, 0), min(y2, self.height - 1) + 1):
            for x in range(max(x1, 0), min(x2, self.width - 1) + 1):
                c = fn(x, y)
                if c is not None:
                    self.px[y * self.width + x] = c

    def hline(self, x1, x2, y, c):
        self.fill(x1, y, x2, y, c)

    def vline(self, x, y1, y2, c):
        self.fill(x, y1, x, y2, c)

    def frame(self, x1, y1, x2, y2, c):
        self.hline(x1, x2, y1, c)
        self.hline(x1, x2, y2, c)
        self.vline(x1, y1, y2, c)
        self.vline(x2, y1, y2, c)

    def bevel(self, x1, y1, x2, y2, light, dark, width=1):
        """Raised edge: light top and left, dark bottom and right."""
        for i in range(width):
            self.hline(x1 + i, x2 - i, y1 + i, light)
            self.vline(x1 + i, y1 + i, y2 - i, light)
            self.hline(x1 + i, x2 - i, y2 - i, dark)
            self.vline(x2 - i, y1 + i, y2 - i, dark)

    def blit(self, other, x0, y0, transparent=None):
        for y in range(other.height):
            for x in range(other.width):
                c = other.get(x, y)
                if c != transparent:
                    self.set(x0 + x, y0 + y, c)

    def blit_mask(self, mask, x0, y0, colour_fn):
        """Paints the set pixels of a Mask with colour_fn(x, y) in canvas
        coordinates."""
        for y in range(mask.height):
            for x in range(mask.width):
                if mask.get(x, y):
                    cx, cy = x0 + x, y0 + y
                    if 0 <= cx < self.width and 0 <= cy < self.height:
                        c = colour_fn(cx, cy)
                        if c is not None:
                            self.px[cy * self.width + cx] = c

    def to_image(self, palette):
        img = Image.new("P", (self.width, self.height))
        flat = []
        for rgb in palette:
            flat += [(rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255]
        img.putpalette(flat)
        img.putdata(list(self.px))
        return img


class Mask:
    """A set of pixels: letters, shapes, their outlines and shadows."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.bits = bytearray(width * height)

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.bits[y * self.width + x]
        return 0

    def set(self, x, y, v=1):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.bits[y * self.width + x] = v

    def grown(self, r, pad=None):
        """The mask dilated by r pixels (square neighbourhood), in a bigger
        mask with `pad` pixels added on each side (default r)."""
        pad = r if pad is None else pad
        out = Mask(self.width + 2 * pad, self.height + 2 * pad)
        for y in range(self.height):
            for x in range(self.width):
                if self.bits[y * self.width + x]:
                    for dy in range(-r, r + 1):
                        for dx in range(-r, r + 1):
                            out.set(x + pad + dx, y + pad + dy)
        return out

    def bbox(self):
        xs = [x for y in range(self.height) for x in range(self.width) if self.get(x, y)]
        ys = [y for y in range(self.height) for x in range(self.width) if self.get(x, y)]
        return min(xs), min(ys), max(xs), max(ys)


def ellipse_mask(w, h):
    """Filled ellipse touching the edges of a w x h box."""
    m = Mask(w, h)
    cx, cy = (w - 1) / 2, (h - 1) / 2
    rx, ry = w / 2, h / 2
    for y in range(h):
        for x in range(w):
            if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                m.set(x, y)
    return m


def sphere_light(x, y, cx, cy, rx, ry, light=(-0.5, -0.6, 0.62)):
    """Diffuse plus specular light of a sphere pixel, 0..1+, or None outside."""
    nx = (x - cx) / rx
    ny = (y - cy) / ry
    d = nx * nx + ny * ny
    if d > 1.0:
        return None
    nz = math.sqrt(1.0 - d)
    lx, ly, lz = light
    n = math.sqrt(lx * lx + ly * ly + lz * lz)
    lx, ly, lz = lx / n, ly / n, lz / n
    diffuse = max(0.0, nx * lx + ny * ly + nz * lz)
    # reflection of the light about the normal, viewer on the z axis
    rz = 2 * (nx * lx + ny * ly + nz * lz) * nz - lz
    specular = max(0.0, rz) ** 24
    return 0.12 + 0.78 * diffuse + 0.9 * specular
