"""EGA pictures of the play screen: balls, block, the two panels.

A cell picture is 69 x 57. The cursor frame and its erasing draw colour-0
lines over it at picture columns 0, 1, 67, 68 (rows 2..54) and rows 2, 3,
53, 54 (columns 0..68), so the art stays inside columns 2..66 and rows
4..52, and the frame lines only ever cover black.
"""
import paint
import smallfont
from canvas import Canvas, EGA_ASPECT, ramp_colour

CELL_W, CELL_H = 69, 57
INSIDE = (2, 4, 66, 52)  # x1, y1, x2, y2 of the drawable part of a cell

# Each board row has its own ball colour: dark-to-light ramps of indices.
ROW_RAMPS = {
    1: [0, 4, 4, 12, 12, 14, 15],
    2: [0, 2, 2, 10, 10, 15],
    3: [0, 1, 1, 9, 9, 11, 15],
    4: [0, 5, 5, 13, 13, 15],
    5: [0, 3, 3, 11, 11, 15],
    6: [0, 6, 6, 14, 14, 15],
}
# The light and dark tone of each row's colour, for the number panel.
ROW_TONES = {1: (12, 4), 2: (10, 2), 3: (9, 1), 4: (13, 5), 5: (11, 3), 6: (14, 6)}

PANEL_RAMP = [0, 1, 1, 9]
PANEL_LIGHT, PANEL_DARK = 11, 0


def ball(row, distance):
    c = Canvas(CELL_W, CELL_H, 0, EGA_ASPECT)
    cx, cy = 34, 27.5
    rx, ry = 26.5, 19.5
    paint.ball(c, cx, cy, rx, ry, ROW_RAMPS[row], shadow=(8, 3, 3))
    # a white label disc with the jump distance, as on a billiard ball
    lrx, lry = 11.5, 8.6
    paint.ball(c, cx - 1, cy - 1, lrx, lry, [7, 7, 15, 15, 15], light=(-0.3, -0.4, 1.0))
    digit = paint.word_mask(str(distance), 15, EGA_ASPECT, pen=2.6)
    c.blit_mask(digit, int(cx - 1 - digit.width / 2 + 0.5), int(cy - 1 - digit.height / 2 + 0.5),
                lambda _x, _y: 0)
    _keep_frame_black(c)
    return c


def block():
    c = Canvas(CELL_W, CELL_H, 0, EGA_ASPECT)
    x1, y1, x2, y2 = INSIDE
    x1, y1, x2, y2 = x1 + 1, y1 + 1, x2 - 1, y2 - 1
    span = (x2 - x1) + (y2 - y1)

    def face(x, y):
        t = ((x - x1) + (y - y1)) / span
        # a speckled grain keeps the stone from looking flat
        grain = (((x * 73856093) ^ (y * 19349663)) % 97) / 97.0 * 0.12 - 0.06
        return ramp_colour([8, 7, 7, 15], 0.72 - 0.4 * t + grain, x, y)

    c.fill_fn(x1, y1, x2, y2, face)
    c.bevel(x1, y1, x2, y2, 15, 8, 2)
    c.hline(x1 + 1, x2 - 1, y2, 0)
    c.vline(x2, y1 + 1, y2, 0)
    # a carved square in the middle
    ix1, iy1, ix2, iy2 = x1 + 15, y1 + 11, x2 - 15, y2 - 11
    c.bevel(ix1, iy1, ix2, iy2, 8, 15, 2)
    c.fill_fn(ix1 + 2, iy1 + 2, ix2 - 2, iy2 - 2, lambda x, y: ramp_colour(
        [8, 7, 7], 0.3 + 0.5 * ((x - ix1) + (y - iy1)) / ((ix2 - ix1) + (iy2 - iy1)), x, y))
    _keep_frame_black(c)
    return c


def _keep_frame_black(c):
    """Clears every pixel a cursor frame line can fall on."""
    for x in (0, 1, 67, 68):
        c.vline(x, 2, 54, 0)
    for y in (2, 3, 53, 54):
        c.hline(0, 68, y, 0)


def _panel_background(c, x1, y1, x2, y2):
    paint.plate(c, x1, y1, x2, y2, PANEL_RAMP, PANEL_LIGHT, 1, lo=0.2, hi=0.62, bevel=1)
    c.hline(x1, x2, y2, 0)
    c.vline(x2, y1, y2, 0)


def number_panel(w, distances):
    """zahlen.ega: each row's jump distance beside the row."""
    c = Canvas(68, 350, 0, EGA_ASPECT)
    _panel_background(c, 2, 0, 67, 349)
    for row in range(1, 7):
        d = distances[row - 1]
        light, dark = ROW_TONES[row]
        y0 = 4 + 57 * (row - 1)
        bx1, by1, bx2, by2 = 8, y0 + 5, 61, y0 + 51
        paint.sunken_box(c, bx1, by1, bx2, by2, PANEL_LIGHT, 0)
        # a thin rim in the row's colour ties the plate to its balls
        c.frame(bx1 + 1, by1 + 1, bx2 - 1, by2 - 1, dark)
        digit = paint.word_mask(str(d), 30, EGA_ASPECT, pen=2.4)
        dx = (bx1 + bx2 + 1) // 2 - digit.width // 2
        dy = by1 + 6
        c.blit_mask(digit.grown(1), dx - 1 + 1, dy - 1 + 1, lambda _x, _y: dark)
        c.blit_mask(digit, dx, dy, paint.gradient_fn([dark, light, light, 15], dy, dy + digit.height,
                                                     lo=0.3, hi=1.0))
        caption = w["square"] if d == 1 else w["squares"]
        smallfont.draw_text(c, (bx1 + bx2 + 1) // 2, by2 - 11, caption, 7, align="center")
    return c


def left_panel(w):
    """feld.ega: title, the countdown, the score and the best score."""
    c = Canvas(151, 350, 0, EGA_ASPECT)
    _panel_background(c, 0, 0, 147, 349)
    # little logo on a dark plate
    paint.sunken_box(c, 8, 8, 139, 70, PANEL_LIGHT, 0)
    paint.heading(c, "Talvoro", 74, 20, 22, [6, 14, 14, 15], outline=0, shadow=4,
                  pen=2.6, shadow_off=(2, 2))
    for i, row in enumerate(range(1, 7)):
        paint.ball(c, 30 + 17 * i, 59, 6.5, 5, ROW_RAMPS[row])
    _display(c, w["time"], 50, 100, 99, 117)
    _display(c, w["score"], 34, 170, 115, 187)
    _display(c, w["best"], 34, 240, 116, 258)
    _key_hints(c, w["panel_keys_ega"])
    return c


def _display(c, label, x1, y1, x2, y2):
    """A labelled black window; numbers are written into it at run time."""
    paint.sunken_box(c, x1 - 1, y1 - 1, x2 + 1, y2 + 1, PANEL_LIGHT, 0)
    cx = (x1 + x2 + 1) // 2
    paint.heading(c, label, cx, y1 - 23, 13, [7, 15, 15], outline=0, shadow=1,
                  pen=2.4, shadow_off=(1, 1), lo=0.3)


def _key_hints(c, words):
    top = 282
    paint.sunken_box(c, 8, top - 6, 139, 341, PANEL_LIGHT, 0)
    for i, (key, what) in enumerate(zip(("s", "l", "n", "Esc"), words, strict=True)):
        y = top + 15 * i
        w = smallfont.text_width(key) + 6
        c.fill(14, y - 2, 14 + w, y + 9, 7)
        c.bevel(14, y - 2, 14 + w, y + 9, 15, 8)
        smallfont.draw_text(c, 17, y, key, 0)
        smallfont.draw_text(c, 14 + w + 6, y, what, 11)
