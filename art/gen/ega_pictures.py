"""EGA pictures outside the board: logo, title bands, high-score heading and
the two end-of-game signs."""
import paint
import smallfont
from canvas import Canvas, EGA_ASPECT
from ega_play import ROW_RAMPS

GOLD = [6, 6, 14, 14, 15]
CAPTION = 14   # headings in the title bands
TEXT = 7       # running text
KEYWORD = 15   # words that matter in the running text


def logo():
    """talvoro.ega, shown at the top of the title and the high-score screen;
    centred on the 640-pixel screen, not on the picture."""
    c = Canvas(586, 77, 0, EGA_ASPECT)
    x1, _, x2, _ = paint.heading(c, "Talvoro", 320, 8, 66, [4, 6, 14, 14, 15], outline=0,
                                 shadow=4, pen=2.5, outline_w=2, shadow_off=(5, 4), lo=0.1)
    for i, row in enumerate((3, 2, 1)):
        paint.ball(c, x1 - 24 - 26 * i, 42 - 7 * (i % 2), 11, 8, ROW_RAMPS[row],
                   shadow=(8, 2, 2))
    for i, row in enumerate((4, 5, 6)):
        paint.ball(c, x2 + 24 + 26 * i, 42 - 7 * (i % 2), 11, 8, ROW_RAMPS[row],
                   shadow=(8, 2, 2))
    return c


def _text_lines(c, x, y, lines, step=11):
    """Running text; a part between asterisks is set bold and bright."""
    for i, line in enumerate(lines):
        cx = x
        for j, part in enumerate(line.split("*")):
            if not part:
                continue
            bold = j % 2 == 1
            cx += smallfont.draw_text(c, cx, y + i * step, part, KEYWORD if bold else TEXT,
                                      bold=bold) + 1


def title_rule(w, dist):
    """titel1.ega: the rule, in words and in a small picture."""
    c = Canvas(640, 96, 0, EGA_ASPECT)
    paint.heading(c, w["rule_heading"], 150, 2, 17, GOLD, outline=0, shadow=4, pen=2.4,
                  shadow_off=(2, 1))
    _text_lines(c, 16, 28, w["rule_lines_ega"])
    _rule_picture(c, w, 436, 8, dist)
    return c


def _mini_cell(c, x, y, kind, row=2, number=None):
    """One board cell of the rule picture, 34 x 25."""
    c.fill(x, y, x + 33, y + 24, 0)
    c.frame(x, y, x + 33, y + 24, 8)
    if kind == "ball":
        paint.ball(c, x + 16.5, y + 12, 12, 8.8, ROW_RAMPS[row])
        paint.ball(c, x + 16, y + 11.5, 5.5, 4.2, [7, 15, 15, 15], light=(-0.3, -0.4, 1.0))
        smallfont.draw_text(c, x + 16, y + 8, str(number), 0, align="center")
    elif kind == "block":
        c.fill(x + 4, y + 3, x + 29, y + 21, 7)
        c.bevel(x + 4, y + 3, x + 29, y + 21, 15, 8, 2)


def _rule_picture(c, w, x, y, dist):
    d = dist[1]
    row = 2
    cells = 4
    smallfont.draw_text(c, x, y + 14, w["before"], CAPTION)
    smallfont.draw_text(c, x, y + 58, w["after"], CAPTION)
    bx = x + 50
    # Before: a block lies between the ball and its empty target. After:
    # the ball's cell is empty, the block still there, the target a block.
    between = 1 if d > 1 else None
    for i in range(cells):
        before = "ball" if i == 0 else "block" if i == between else "empty"
        _mini_cell(c, bx + 35 * i, y + 8, before, row, d)
        _mini_cell(c, bx + 35 * i, y + 52, "block" if i in (between, d) else "empty")
    # the jump: an arc from the ball to its target, d cells on
    x1, x2 = bx + 17, bx + 35 * d + 17
    for i in range(0, 41):
        t = i / 40
        px = int(x1 + (x2 - x1) * t)
        py = int(y + 9 - 8 * (1 - (2 * t - 1) ** 2))
        c.set(px, py, 14)
        c.set(px, py - 1, 14)
    for k in range(4):
        c.hline(x2 - k, x2 + k, y + 9 - k, 14)
    smallfont.draw_text(c, (x1 + x2) // 2, y - 8, distance_caption(w, d), 15, align="center")


def _keycap(c, x, y, label, bold=False):
    """A key of the keyboard with its label; returns its right edge."""
    w = smallfont.text_width(label, bold) + 8
    c.fill(x, y, x + w, y + 13, 7)
    c.bevel(x, y, x + w, y + 13, 15, 8)
    c.hline(x + 1, x + w, y + 14, 0)
    smallfont.draw_text(c, x + 5, y + 3, label, 0, bold=bold)
    return x + w


def title_keys(w):
    """titel2.ega: the keys, the mouse, and how to start."""
    c = Canvas(640, 175, 0, EGA_ASPECT)
    c.hline(16, 623, 1, 8)
    paint.heading(c, w["keys_heading"], 88, 6, 17, GOLD, outline=0, shadow=4, pen=2.4, shadow_off=(2, 1))
    caps_of = [["←", "↑", "↓", "→"], [w["key_enter"]], [w["key_space"]], ["s"], ["l"], ["n"], ["Esc"]]
    for i, (caps, what) in enumerate(zip(caps_of, w["keys_ega"], strict=True)):
        y = 32 + 17 * i
        x = 16
        for cap in caps:
            x = _keycap(c, x, y, cap) + 3
        smallfont.draw_text(c, max(x + 6, 108), y + 3, what, TEXT)
    _mouse_column(c, w, 420)
    c.hline(16, 623, 154, 8)
    smallfont.draw_text(c, 320, 161, w["start_ega"],
                        CAPTION, bold=True, align="center")
    return c


def _mouse_column(c, w, x):
    paint.heading(c, w["mouse_heading"], x + 100, 6, 17, GOLD, outline=0, shadow=4, pen=2.4,
                  shadow_off=(2, 1))
    # the mouse: a rounded body with two buttons and a cable
    mx, my = x + 8, 40
    body = paint.mask_from_fn(36, 40, lambda px, py: ((px - 17.5) / 18) ** 2
                              + ((py - 19.5) / 20) ** 4 <= 1)
    c.blit_mask(body, mx, my, lambda px, py: 15 if (px - mx) < 8 else 7)
    c.hline(mx + 1, mx + 34, my + 15, 8)
    c.vline(mx + 17, my, my + 15, 8)
    c.fill(mx + 4, my + 3, mx + 15, my + 13, 12)
    c.fill(mx + 20, my + 3, mx + 31, my + 13, 9)
    for i in range(12):
        c.set(mx + 17 + (i // 4) % 2, my - 1 - i, 8)
    for i, (colour, (what, does)) in enumerate(zip((15, 12, 9), w["mouse_ega"], strict=True)):
        y = 40 + 16 * i
        width = smallfont.draw_text(c, x + 56, y, what, colour, bold=True)
        smallfont.draw_text(c, x + 56 + width + 5, y, does, TEXT)
    for i, line in enumerate(w["mouse_note"]):
        smallfont.draw_text(c, x + 56, 94 + 11 * i, line, 8)


def hiscore(w):
    """hiscore.ega, the heading of the table, at (186, 91)."""
    c = Canvas(267, 36, 0, EGA_ASPECT)
    box = paint.heading(c, w["hiscore_heading"], 133, 4, 30, GOLD, outline=0, shadow=4, pen=2.2,
                        spacing=2.0, shadow_off=(2, 2), lo=0.15, max_width=250)
    for x in range(4, box[0] - 8):
        c.set(x, 18, 6 if x % 2 else 14)
    for x in range(box[2] + 10, 263):
        c.set(x, 18, 6 if x % 2 else 14)
    return c


def _sign(title, subtitle, ramp, rim):
    c = Canvas(139, 57, 0, EGA_ASPECT)
    paint.plate(c, 1, 1, 137, 55, ramp, rim, 0, lo=0.15, hi=0.6, bevel=2)
    c.frame(0, 0, 138, 56, 0)
    c.frame(5, 4, 133, 52, rim)
    paint.heading(c, title, 69, 10, 21, [7, 15, 15], outline=0, shadow=0, pen=2.6,
                  shadow_off=(2, 2), lo=0.2, max_width=118)
    smallfont.draw_text(c, 69 + 1, 40 + 1, subtitle, 0, align="center")
    smallfont.draw_text(c, 69, 40, subtitle, 14, align="center")
    return c


def game_over(w):
    return _sign(*w["over_ega"], [0, 4, 4, 12], 12)


def game_won(w):
    return _sign(*w["won_ega"], [0, 2, 2, 10], 10)


def distance_caption(w, d):
    """"2 Felder" under the jump of the rule pictures."""
    return f"{d} {w['square'] if d == 1 else w['squares']}"
