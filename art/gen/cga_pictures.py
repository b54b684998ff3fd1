"""The CGA set: the same pictures in 320 x 200 with black, light cyan,
light magenta and white.

A cell picture is 36 x 34 and the cells overlap by one column and one row.
The cursor frame and its erasing fall on picture column 34 and row 32, the
emptying bar and the neighbours' pictures on columns 0 and 35 and rows 0
and 33; all of these stay black, the art lives in columns 1..33, rows 1..31.
"""
import paint
import smallfont
from canvas import CGA_ASPECT, Canvas, ramp_colour
from ega_pictures import distance_caption

BLACK, CYAN, MAGENTA, WHITE = 0, 1, 2, 3
BALL_RAMP = [0, 2, 2, 2, 3, 3]
PANEL = paint.mix(BLACK, CYAN, 0.28)
LOGO_RAMP = [2, 2, 3, 3]


def _keep_frame_black(c):
    for x in (0, 34, 35):
        c.vline(x, 0, 33, BLACK)
    for y in (0, 32, 33):
        c.hline(0, 35, y, BLACK)


def ball():
    c = Canvas(36, 34, 0, CGA_ASPECT)
    paint.ball(c, 17, 16, 15.4, 13.2, BALL_RAMP)
    _keep_frame_black(c)
    return c


def block():
    """A dark stone: dotted cyan on black inside a white rim. The cursor
    frame is the one solid cyan line on the board, so it stands out around
    a block as well as around a ball."""
    c = Canvas(36, 34, 0, CGA_ASPECT)
    x1, y1, x2, y2 = 3, 3, 31, 29
    span = (x2 - x1) + (y2 - y1)
    c.fill_fn(x1, y1, x2, y2, lambda x, y: ramp_colour(
        [BLACK, CYAN], 0.55 - 0.4 * ((x - x1) + (y - y1)) / span, x, y))
    c.bevel(x1, y1, x2, y2, WHITE, BLACK)
    c.bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, WHITE, BLACK)
    c.fill(x1 + 8, y1 + 7, x2 - 8, y2 - 7, BLACK)
    c.bevel(x1 + 8, y1 + 7, x2 - 8, y2 - 7, BLACK, WHITE)
    _keep_frame_black(c)
    return c


def _panel(c, x1, y1, x2, y2):
    c.fill_fn(x1, y1, x2, y2, PANEL)
    c.bevel(x1, y1, x2, y2, CYAN, BLACK)


def number_panel(distances):
    """zahlen.cga at (286, 2): row r's distance beside it."""
    c = Canvas(33, 196, 0, CGA_ASPECT)
    _panel(c, 0, 0, 32, 195)
    for row in range(1, 7):
        top = 33 * (row - 1) + 1
        paint.sunken_box(c, 4, top + 2, 28, top + 28, WHITE, BLACK)
        digit = paint.word_mask(str(distances[row - 1]), 18, CGA_ASPECT, pen=2.6)
        dx = 16 - digit.width // 2 + 1
        dy = top + 15 - digit.height // 2
        c.blit_mask(digit, dx, dy, paint.gradient_fn(LOGO_RAMP, dy, dy + digit.height, lo=0.2))
    return c


def left_panel(w):
    """feld.cga: logo, countdown, score and best score. Columns 74 and 75
    stay black: column 75 is under the first board column and the cursor
    frame of that column runs down column 74."""
    c = Canvas(76, 200, 0, CGA_ASPECT)
    _panel(c, 0, 0, 72, 199)
    paint.sunken_box(c, 4, 4, 68, 33, CYAN, BLACK)
    # Solid: at this size a dithered ramp fills the letters' insides.
    paint.heading(c, "Talvoro", 36, 7, 14, [WHITE, WHITE], outline=None, pen=2.2, max_width=60)
    for i in range(5):
        paint.ball(c, 16 + 10 * i, 28, 3.6, 3.0, BALL_RAMP)
    _display(c, w["time"], 25, 55, 50, 63)
    _display(c, w["score"], 16, 94, 58, 102)
    _display(c, w["best"], 16, 134, 58, 142)
    paint.sunken_box(c, 4, 153, 68, 195, CYAN, BLACK)
    for i, (key, what) in enumerate(zip(("s", "l", "n", "Esc"), w["panel_keys_cga"], strict=True)):
        y = 156 + 10 * i
        width = smallfont.draw_text(c, 8, y, key, WHITE, bold=True)
        smallfont.draw_text(c, max(8 + width + 4, 30), y, what, CYAN)
    return c


def _display(c, label, x1, y1, x2, y2):
    paint.sunken_box(c, x1, y1, x2, y2, WHITE, BLACK)
    smallfont.draw_text(c, (x1 + x2 + 1) // 2, y1 - 11, label, WHITE, bold=True, shadow=BLACK,
                        align="center")


def _logo(c, cx, y, cap):
    box = paint.heading(c, "Talvoro", cx, y, cap, LOGO_RAMP, outline=BLACK, shadow=CYAN, pen=2.5,
                        shadow_off=(2, 1), lo=0.2)
    return box


def title(w, dist):
    """titel.cga: logo, the rule, keys and mouse, how to start."""
    c = Canvas(320, 200, 0, CGA_ASPECT)
    x1, _, x2, _ = _logo(c, 160, 3, 30)
    for i in range(3):
        paint.ball(c, x1 - 16 - 16 * i, 18 - 3 * (i % 2), 6, 5, BALL_RAMP)
        paint.ball(c, x2 + 16 + 16 * i, 18 - 3 * (i % 2), 6, 5, BALL_RAMP)
    c.hline(8, 311, 38, CYAN)
    smallfont.draw_text(c, 8, 42, w["rule_heading"], MAGENTA, bold=True)
    _lines(c, 8, 53, w["rule_lines_cga"])
    smallfont.draw_text(c, 8, 95, w["keys_heading"], MAGENTA, bold=True)
    smallfont.draw_text(c, 200, 95, w["mouse_heading"], MAGENTA, bold=True)
    keys = ("←↑↓→", w["key_enter"], w["key_space"], "s / l", "n", "Esc")
    for i, (key, what) in enumerate(zip(keys, w["keys_cga"], strict=True)):
        y = 106 + 11 * i
        smallfont.draw_text(c, 8, y, key, WHITE, bold=True)
        smallfont.draw_text(c, 66, y, what, CYAN)
    for i, (what, does) in enumerate(w["mouse_cga"]):
        y = 106 + 11 * i
        smallfont.draw_text(c, 200, y, what, WHITE, bold=True)
        smallfont.draw_text(c, 240, y, does, CYAN)
    _jump_picture(c, w, 206, 153, dist[1])
    c.hline(8, 311, 177, CYAN)
    smallfont.draw_text(c, 160, 183, w["start_cga"], MAGENTA, bold=True,
                        align="center")
    return c


def _jump_picture(c, w, x, y, d):
    """The rule in cells: before, a ball of distance d with a block between
    it and the empty cell it jumps to; after, its cell empty, the block
    still there and a block where it landed."""
    cells = d + 1
    step = 14

    def cell(cx, kind):
        c.frame(cx, y + 6, cx + 12, y + 17, CYAN)
        if kind == "ball":
            paint.ball(c, cx + 6.5, y + 11.5, 5, 4.4, BALL_RAMP)
        elif kind == "block":
            c.fill_fn(cx + 2, y + 8, cx + 10, y + 15, paint.mix(BLACK, CYAN, 0.4))
            c.bevel(cx + 2, y + 8, cx + 10, y + 15, WHITE, BLACK)

    for i in range(cells):
        cell(x + step * i, "ball" if i == 0 else "block" if 0 < i < d else "empty")
    # the jump: an arc from the ball over the block onto the empty cell
    x1, x2 = x + 6, x + step * d + 6
    for i in range(x2 - x1 + 1):
        t = i / (x2 - x1)
        c.set(x1 + i, int(y + 5 - 6 * (1 - (2 * t - 1) ** 2)), WHITE)
    for k in range(3):
        c.hline(x2 - k, x2 + k, y + 5 - k, WHITE)
    smallfont.draw_text(c, (x1 + x2) // 2, y - 10, distance_caption(w, d), WHITE, align="center")
    # then: the arrow and the board after the jump
    ax = x + step * cells + 2
    c.hline(ax, ax + 8, y + 11, WHITE)
    for k in range(3):
        c.vline(ax + 8 - k, y + 11 - k, y + 11 + k, WHITE)
    after = x + step * cells + 14
    for i in range(cells):
        cell(after + step * i, "block" if 0 < i <= d else "empty")


def _lines(c, x, y, lines, step=10):
    for i, line in enumerate(lines):
        cx = x
        for j, part in enumerate(line.split("*")):
            if part:
                bold = j % 2 == 1
                cx += smallfont.draw_text(c, cx, y + i * step, part, WHITE if bold else CYAN,
                                          bold=bold) + 1


def hiscore(w):
    """hiscore.cga at (0, 0); the table's lines start at y = 80."""
    c = Canvas(320, 63, 0, CGA_ASPECT)
    _logo(c, 160, 1, 23)
    # Solid and thin-stroked, with room above: a dithered ramp closes the
    # e's at this size and the word reads as another.
    box = paint.heading(c, w["hiscore_heading"], 160, 30, 14, [CYAN, CYAN], outline=None, pen=1.6,
                        spacing=2.2)
    middle = (box[1] + box[3]) // 2
    for x in range(20, box[0] - 8, 2):
        c.set(x, middle, MAGENTA)
    for x in range(box[2] + 9, 300, 2):
        c.set(x, middle, MAGENTA)
    smallfont.draw_text(c, 35, 52, w["column_rank"], WHITE)
    smallfont.draw_text(c, 75, 52, w["column_name"], MAGENTA)
    smallfont.draw_text(c, 284, 52, w["column_points"], WHITE, align="right")
    c.hline(35, 284, 62, CYAN)
    return c


def _sign(title, subtitle):
    c = Canvas(69, 32, 0, CGA_ASPECT)
    c.fill_fn(1, 1, 67, 30, paint.mix(BLACK, MAGENTA, 0.5))
    c.bevel(1, 1, 67, 30, WHITE, BLACK)
    c.frame(0, 0, 68, 31, BLACK)
    # Wide enough that "Geschafft!" keeps a gap to the frame on both sides.
    c.fill(3, 3, 65, 28, BLACK)
    c.frame(3, 3, 65, 28, CYAN)
    smallfont.draw_text(c, 34, 8, title, WHITE, bold=True, align="center")
    smallfont.draw_text(c, 34, 18, subtitle, MAGENTA, align="center")
    return c


def game_over(w):
    return _sign(*w["over_cga"])


def game_won(w):
    return _sign(*w["won_cga"])
