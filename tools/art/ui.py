"""The user interface's pictures: dialog panels, ribbons, buttons, tabs, toggles, bars, the top bar's pills,
toasts, the home screen's buttons and skill buttons, the spin wheel, chests, red packets, sign-in cells,
the login buttons, and the item icons under icon/.

Stretchable pictures keep every gradient inside their fixed borders, so the stretched middle rows and
columns are plain copies of each other (GameArtTest checks it).

Imported by game_art.py, which writes the files and the catalogue.
"""

import battle
from artkit import (WHITE, Art, Linear, Radial, Section, Sprite, arc_line, box, circle, coin_face, dark, dlit, ellipse,
                    envelope, flame, gem, glow, hole, ink, light, line, lit, mirrored, nine, poly, polar, ring, rotate,
                    sector, sparkle, star, vlit)

# --------------------------------------------------------------------------------------------------
# Stretch-safe paint: vertical gradients whose colour changes only inside the top and bottom borders.


def vband(y0, y1, top, bottom, c_top, c_mid, c_bottom):
    """A user-space vertical gradient over y0..y1: c_top at y0 easing to c_mid by y0 + top, c_mid down to
    y1 - bottom, then to c_bottom at y1."""
    hgt = y1 - y0
    return Linear(0, y0, 0, y1, ((0, c_top), (top / hgt, c_mid), (1 - bottom / hgt, c_mid), (1, c_bottom)))


def panel(style):
    """A dialog panel: a thick rounded frame around a plain content area."""
    s, b = 160, 52
    a = Art(s, s)
    frame, content, outline = {
        "blue": ("#3f7ee8", "#eaf4ff", "#10245a"),
        "cream": ("#f0a040", "#fff6e2", "#5a2a08"),
        "purple": ("#8a4ae0", "#f4ecff", "#2a0e5a"),
    }[style]
    a.add(box(3, 5, s - 6, s - 7, 34), dark(frame, 0.45))
    a.add(box(3, 3, s - 6, s - 9, 34), vband(3, s - 6, 30, 30, light(frame, 0.45), frame, dark(frame, 0.2)), outline, 4)
    a.add(box(10, 8, s - 20, 16, 8), WHITE, None, 0, 0.28)
    a.add(box(17, 19, s - 34, s - 40, 22), vband(19, s - 21, 14, 14, dark(content, 0.12), content, light(content, 0.3)),
          dark(frame, 0.35), 3)
    return a, nine(b, b, b, b)


def panel_dark():
    s, b = 96, 32
    a = Art(s, s)
    a.add(box(3, 3, s - 6, s - 6, 22), "#141a44", "#6a8aff", 3, 0.86)
    a.add(box(10, 8, s - 20, 10, 5), WHITE, None, 0, 0.12)
    return a, nine(b, b, b, b)


def panel_row():
    """A list row (tasks, activity rows) inside a dialog."""
    s, b = 96, 30
    a = Art(s, s)
    a.add(box(3, 5, s - 6, s - 7, 20), "#9fb6dc")
    a.add(box(3, 3, s - 6, s - 8, 20), vband(3, s - 5, 12, 12, WHITE, "#f6faff", "#dde8f6"), "#6a86b8", 2.5)
    return a, nine(b, b, b, b)


BUTTONS = {
    "green": "#45c83a",
    "yellow": "#ffbe1a",
    "blue": "#2f96ff",
    "red": "#ff4848",
    "purple": "#a055ff",
    "grey": "#a0a8b6",
}


def button(colour, w=200, h=84, outline=None):
    """A chunky rounded button with a darker lip below: the face is uniform between its borders."""
    a = Art(w, h)
    o = outline or ink(colour)
    r = 24  # both shapes' corners must end inside the borders
    a.add(box(3, 10, w - 6, h - 13, r), dark(colour, 0.38), o, 4)
    a.add(box(3, 3, w - 6, h - 14, r), vband(3, h - 11, 24, 14, light(colour, 0.5), colour, dark(colour, 0.08)), o, 4)
    a.add(box(16, 9, w - 32, 12, 6), WHITE, None, 0, 0.45)
    return a, nine(36, 36, 36, 36)


def close_button():
    a = Art(72, 72)
    c = 36
    a.add(circle(c, c + 2, 30), dark("#ff4848", 0.45), "#3a0606", 3.5)
    a.add(circle(c, c - 1, 30), lit("#ff4848", 0.3), "#3a0606", 3.5)
    cross = []
    for deg in (45, -45):
        cross += rotate(box(c - 5.5, c - 18, 11, 36, 4), c, c, deg)
    a.add(cross, WHITE, "#5a0a0a", 3)
    a.gloss(c - 12, c - 15, 8, 4, 0.6)
    return a


def tab(on):
    w, h = 176, 72
    a = Art(w, h)
    col = "#ffb21a" if on else "#5a72b0"
    o = ink(col)
    a.add([("M", 3, h - 3), ("L", 3, 26), ("Q", 3, 3, 26, 3), ("L", w - 26, 3), ("Q", w - 3, 3, w - 3, 26),
           ("L", w - 3, h - 3), ("Z",)], vband(3, h - 3, 24, 4, light(col, 0.5), col, col), o, 4)
    a.add(box(16, 9, w - 32, 10, 5), WHITE, None, 0, 0.4 if on else 0.18)
    return a, nine(32, 30, 32, 8)


def toggle(on):
    w, h = 112, 56
    a = Art(w, h)
    track = "#45c83a" if on else "#8a93a6"
    a.add(box(3, 6, w - 6, h - 12, 22), vband(6, h - 6, 12, 12, dark(track, 0.3), track, light(track, 0.25)),
          ink(track), 3.5)
    kx = w - 29 if on else 29
    a.add(circle(kx, h / 2 + 2, 22), dark(track, 0.5), None, 0, 0.5)
    a.add(circle(kx, h / 2, 22), lit("#ffffff", 0.3), "#3a4050", 3)
    a.add(circle(kx - 6, h / 2 - 7, 5), WHITE, None, 0, 0.9)
    return a


def bar_frame(w, h, rim="#3a4a80", inset=4):
    a = Art(w, h)
    r = (h - 6) / 2
    a.add(box(3, 3, w - 6, h - 6, r), vband(3, h - 3, (h - 6) / 2, (h - 6) / 2 - 0.01, light(rim, 0.35), rim,
                                            dark(rim, 0.3)), ink(rim), 3)
    ir = (h - 2 * inset - 2) / 2
    a.add(box(inset + 1, inset + 1, w - 2 * inset - 2, h - 2 * inset - 2, ir), "#0e1230", None, 0, 0.9)
    return a, "3-slice-x %d,%d" % (h / 2 + 2, h / 2 + 2)


def bar_fill(w, h, col):
    a = Art(w, h)
    r = (h - 2) / 2
    a.add(box(1, 1, w - 2, h - 2, r), Linear(0, 1, 0, h - 1, ((0, light(col, 0.55)), (0.5, col), (1, dark(col, 0.25)))))
    a.add(box(r, h * 0.18, w - 2 * r, h * 0.2, h * 0.1), WHITE, None, 0, 0.5)
    return a, "3-slice-x %d,%d" % (h / 2 + 1, h / 2 + 1)


def pill():
    w, h = 220, 56
    a = Art(w, h)
    a.add(box(3, 4, w - 6, h - 8, 24), "#0c1030", "#7a9aff", 3, 0.82)
    a.add(box(14, 9, w - 28, 8, 4), WHITE, None, 0, 0.14)
    return a, "3-slice-x 30,30"


def plus_button():
    a = Art(48, 48)
    a.add(circle(24, 25, 20), dark("#45c83a", 0.4), "#0e3a08", 3)
    a.add(circle(24, 23, 20), lit("#45c83a", 0.3), "#0e3a08", 3)
    a.add(poly([(21, 11), (27, 11), (27, 20), (36, 20), (36, 26), (27, 26), (27, 35), (21, 35), (21, 26), (12, 26),
                (12, 20), (21, 20)], 2), WHITE, "#0e3a08", 2)
    return a


def toast():
    w, h = 480, 88
    a = Art(w, h)
    a.add(box(3, 3, w - 6, h - 6, 30), "#000000", None, 0, 0.72)
    return a, nine(36, 36, 36, 36)


def red_dot():
    a = Art(28, 28)
    a.add(circle(14, 14, 11), lit("#ff3a3a", 0.3), WHITE, 3)
    return a


def ribbon():
    """The title ribbon of a dialog: a red band with folded tails, the title text goes on the middle."""
    w, h = 480, 110
    a = Art(w, h)
    red, o = "#ff4a4a", "#4a0a10"
    tail = dark(red, 0.2)
    for side in (1, -1):
        x = w / 2 + side * (w / 2 - 4)
        a.add(poly([(x, 40), (x - side * 76, 40), (x - side * 76, 96), (x, 96), (x - side * 24, 68)], 3), vlit(tail),
              o, 4)
        a.add(poly([(x - side * 76, 84), (x - side * 104, 84), (x - side * 76, 100)], 1), dark(red, 0.55), o, 3)
    a.add(box(28, 14, w - 56, 70, 14), vband(14, 84, 22, 16, light(red, 0.45), red, dark(red, 0.15)), o, 4)
    a.add(box(36, 19, w - 72, 60, 10), None, "#ffd24a", 3)
    a.add(box(44, 22, w - 88, 10, 5), WHITE, None, 0, 0.4)
    return a, "3-slice-x 110,110"


def loading_frame():
    return bar_frame(560, 40, "#2a4aa0", 6)


def login_button(wechat):
    if wechat:
        a, sl = button("#07c160", 480, 96)
    else:
        a, sl = button("#f2f4f8", 480, 96, outline="#4a5670")
    return a, nine(48, 36, 48, 36)


# --------------------------------------------------------------------------------------------------
# Glyphs: each draws centred at (cx, cy) filling about a square of side `s`.


def g_coin(a, cx, cy, s):
    coin_face(a, cx, cy, s * 0.44)


def g_diamond(a, cx, cy, s):
    gem(a, cx, cy + s * 0.03, s * 0.46, "#3fd0ff")


def g_redpacket(a, cx, cy, s):
    envelope(a, cx, cy, s * 0.66, s * 0.86)


def g_redcoin(a, cx, cy, s):
    """A red-packet coin: a red coin with a tiny gold envelope stamped on it."""
    r = s * 0.44
    a.add(circle(cx, cy, r), Linear(0, 0, 1, 1, ((0, "#ff9a8a"), (0.55, "#f0303a"), (1, "#9a0a14")), bbox=True),
          "#3a0408", max(2, r * 0.12))
    a.add(circle(cx, cy, r * 0.76), None, "#ffd24a", max(1.5, r * 0.08))
    ew, eh = r * 0.7, r * 0.9
    a.add(box(cx - ew / 2, cy - eh / 2, ew, eh, ew * 0.14), vlit("#ffd24a"), "#6a3a00", max(1, r * 0.05))
    a.add([("M", cx - ew / 2 + 1, cy - eh / 2 + eh * 0.16), ("Q", cx, cy + eh * 0.06, cx + ew / 2 - 1,
                                                             cy - eh / 2 + eh * 0.16)], None, "#a06000",
          max(1, r * 0.06))
    a.add(circle(cx, cy + eh * 0.02, ew * 0.16), "#f0303a")
    a.gloss(cx - r * 0.45, cy - r * 0.45, r * 0.2, r * 0.11, 0.7)


def g_ore(a, cx, cy, s):
    """Energy ore: glowing crystals growing from a rock."""
    a.add(circle(cx, cy, s * 0.48), glow("#7a6aff", 0.45))
    rock = [(cx - s * 0.42, cy + s * 0.36), (cx - s * 0.3, cy + s * 0.16), (cx + s * 0.3, cy + s * 0.12),
            (cx + s * 0.42, cy + s * 0.34), (cx + s * 0.3, cy + s * 0.42), (cx - s * 0.32, cy + s * 0.44)]
    for dx, top, wdt, col in ((-0.2, -0.22, 0.16, "#5ad8ff"), (0.18, -0.18, 0.16, "#c07aff"),
                              (0.0, -0.44, 0.2, "#8a7aff")):
        x = cx + dx * s
        w = wdt * s
        pts = [(x, cy + top * s), (x + w / 2, cy + top * s + w * 0.6), (x + w / 2, cy + s * 0.26),
               (x - w / 2, cy + s * 0.26), (x - w / 2, cy + top * s + w * 0.6)]
        a.add(poly(pts, 1), Linear(0, 0, 1, 0, ((0, light(col, 0.6)), (0.5, col), (0.51, dark(col, 0.15)),
                                                (1, dark(col, 0.3))), bbox=True), ink(col), max(2, s * 0.03))
        a.add(line(x - w * 0.2, cy + top * s + w * 0.6, x - w * 0.2, cy + s * 0.18), None, WHITE, max(1, s * 0.02),
              0.7)
    a.add(poly(rock, s * 0.05), lit("#8a7a6a"), "#2a2018", max(2, s * 0.035))
    a.add(sparkle(cx + s * 0.3, cy - s * 0.3, s * 0.1), WHITE)


def g_video(a, cx, cy, s):
    """A film with a play triangle."""
    w, h = s * 0.86, s * 0.64
    x0, y0 = cx - w / 2, cy - h / 2
    a.add(box(x0, y0, w, h, s * 0.1), vlit("#ff7a2a"), "#4a1600", max(2, s * 0.04))
    for k in range(5):
        fx = x0 + w * (0.12 + 0.19 * k) - s * 0.035
        a.add(box(fx, y0 + h * 0.07, s * 0.07, h * 0.13, s * 0.015), "#4a1600")
        a.add(box(fx, y0 + h * 0.8, s * 0.07, h * 0.13, s * 0.015), "#4a1600")
    a.add(box(x0 + w * 0.08, y0 + h * 0.26, w * 0.84, h * 0.48, s * 0.04), "#fff4e8")
    a.add(poly([(cx - s * 0.09, cy - s * 0.13), (cx + s * 0.15, cy), (cx - s * 0.09, cy + s * 0.13)], s * 0.03),
          "#ff5a1a", "#4a1600", max(1.5, s * 0.025))


def g_lock(a, cx, cy, s):
    a.add(arc_line(cx, cy - s * 0.1, s * 0.2, -90, 90), None, "#3a3a4a", s * 0.16)
    a.add(arc_line(cx, cy - s * 0.1, s * 0.2, -90, 90), None, "#c8ccd8", s * 0.08)
    a.add(line(cx - s * 0.2, cy - s * 0.1, cx - s * 0.2, cy), None, "#3a3a4a", s * 0.16, cap="butt")
    a.add(line(cx + s * 0.2, cy - s * 0.1, cx + s * 0.2, cy), None, "#3a3a4a", s * 0.16, cap="butt")
    a.add(line(cx - s * 0.2, cy - s * 0.1, cx - s * 0.2, cy), None, "#c8ccd8", s * 0.08, cap="butt")
    a.add(line(cx + s * 0.2, cy - s * 0.1, cx + s * 0.2, cy), None, "#c8ccd8", s * 0.08, cap="butt")
    a.add(box(cx - s * 0.34, cy - s * 0.04, s * 0.68, s * 0.46, s * 0.08), vlit("#ffc21a"), "#4a2a00",
          max(2, s * 0.04))
    a.add(circle(cx, cy + s * 0.14, s * 0.07), "#4a2a00")
    a.add(box(cx - s * 0.03, cy + s * 0.16, s * 0.06, s * 0.12, s * 0.02), "#4a2a00")


def g_check(a, cx, cy, s):
    pts = [(cx - s * 0.38, cy), (cx - s * 0.24, cy - s * 0.14), (cx - s * 0.1, cy + s * 0.02),
           (cx + s * 0.26, cy - s * 0.34), (cx + s * 0.4, cy - s * 0.2), (cx - s * 0.1, cy + s * 0.3)]
    a.add(poly(pts, s * 0.04), Linear(0, 0, 0, 1, ((0, "#a8f080"), (1, "#2aa020")), bbox=True), "#0e3a08",
          max(2, s * 0.05))


def g_giftbox(a, cx, cy, s, big=False):
    g = battle.gift_box(big)
    k = s / 120.0
    a.place(g, cx - 60 * k, cy - 60 * k, k)


def up_arrow(a, x, y, s):
    """A green rising arrow, s tall, centred at (x, y)."""
    arrow = [(x, y - s / 2), (x + s * 0.3, y - s * 0.12), (x + s * 0.12, y - s * 0.12), (x + s * 0.12, y + s / 2),
             (x - s * 0.12, y + s / 2), (x - s * 0.12, y - s * 0.12), (x - s * 0.3, y - s * 0.12)]
    a.add(poly(arrow, s * 0.04), vlit("#5ae83a"), "#0e3a08", max(2, s * 0.07))


def g_spin(a, cx, cy, s):
    """A small prize wheel."""
    r = s * 0.42
    cols = ("#ff4a5a", "#ffd24a", "#3ab0ff", "#5ad84a")
    a.add(circle(cx, cy, r + s * 0.04), lit("#ffd24a", 0.3), "#4a2a00", max(2, s * 0.035))
    for k in range(8):
        a.add(sector(cx, cy, r * 0.9, 0, k * 45, (k + 1) * 45), cols[k % 4])
    a.add(circle(cx, cy, r * 0.9), None, "#4a2a00", max(1.5, s * 0.02))
    a.add(circle(cx, cy, r * 0.22), lit("#ffffff", 0.3), "#4a2a00", max(1.5, s * 0.025))
    a.add(poly([(cx - s * 0.08, cy - r - s * 0.06), (cx + s * 0.08, cy - r - s * 0.06), (cx, cy - r + s * 0.12)],
               s * 0.02), "#ff3a3a", "#3a0606", max(1.5, s * 0.025))


def g_ship(a, cx, cy, s):
    """A random ship: a ship silhouette on a card with a question mark."""
    w, h = s * 0.7, s * 0.88
    a.add(box(cx - w / 2, cy - h / 2, w, h, s * 0.1), vlit("#7a5aff"), "#1a0a4a", max(2, s * 0.04))
    a.add(box(cx - w / 2 + s * 0.05, cy - h / 2 + s * 0.05, w - s * 0.1, h - s * 0.1, s * 0.07), None, "#c8b8ff",
          max(1.5, s * 0.02))
    q = s * 0.2
    a.add(arc_line(cx, cy - q * 0.5, q, -80, 150), None, "#1a0a4a", s * 0.14)
    a.add(arc_line(cx, cy - q * 0.5, q, -80, 150), None, "#ffd24a", s * 0.08)
    qx, qy = polar(cx, cy - q * 0.5, q, 150)
    a.add(line(qx, qy, cx, cy + q * 0.7), None, "#1a0a4a", s * 0.14)
    a.add(line(qx, qy, cx, cy + q * 0.7), None, "#ffd24a", s * 0.08)
    a.add(circle(cx, cy + q * 1.45, s * 0.065), "#ffd24a", "#1a0a4a", max(1.5, s * 0.03))


def g_clock(a, cx, cy, s, col="#3ab0ff"):
    r = s * 0.42
    a.add(circle(cx, cy, r), lit(col, 0.3), ink(col), max(2, s * 0.04))
    a.add(circle(cx, cy, r * 0.78), lit("#ffffff", 0.3), dark(col, 0.3), max(1.5, s * 0.02))
    for k in range(12):
        x0, y0 = polar(cx, cy, r * 0.66, k * 30)
        x1, y1 = polar(cx, cy, r * 0.74, k * 30)
        a.add(line(x0, y0, x1, y1), None, "#3a4050", max(1, s * 0.025))
    a.add(line(cx, cy, cx, cy - r * 0.52), None, "#2a3040", max(2, s * 0.05))
    a.add(line(cx, cy, cx + r * 0.38, cy + r * 0.1), None, "#2a3040", max(2, s * 0.05))
    a.add(circle(cx, cy, s * 0.04), "#ff3a3a")


def g_income(a, cx, cy, s):
    """Coin income for a time: a stack of coins with a little clock."""
    for k in range(3):
        y = cy + s * 0.3 - k * s * 0.12
        a.add(ellipse(cx - s * 0.08, y, s * 0.3, s * 0.1), vlit("#ffc83a"), "#5a3000", max(1.5, s * 0.03))
    coin_face(a, cx - s * 0.08, cy - s * 0.08, s * 0.28)
    g_clock(a, cx + s * 0.26, cy + s * 0.18, s * 0.44, "#4ad0ff")


def g_spin_mul(a, cx, cy, s):
    """The next-prize multiplier: the wheel with a golden rising arrow."""
    g_spin(a, cx - s * 0.06, cy + s * 0.04, s * 0.86)
    up_arrow(a, cx + s * 0.3, cy - s * 0.18, s * 0.52)


def g_phone(a, cx, cy, s):
    w, h = s * 0.5, s * 0.86
    a.add(box(cx - w / 2, cy - h / 2, w, h, s * 0.08), vlit("#4a5068"), "#10121a", max(2, s * 0.04))
    a.add(box(cx - w / 2 + s * 0.04, cy - h / 2 + s * 0.08, w - s * 0.08, h - s * 0.18, s * 0.03),
          Linear(0, 0, 1, 1, ((0, "#8ae8ff"), (0.5, "#3a8aff"), (1, "#8a4aff")), bbox=True))
    a.add(line(cx - w / 2 + s * 0.08, cy - s * 0.12, cx + w / 2 - s * 0.12, cy - h / 2 + s * 0.12), None, WHITE,
          max(1.5, s * 0.04), 0.5)
    a.add(box(cx - s * 0.06, cy - h / 2 + s * 0.03, s * 0.12, s * 0.025, s * 0.01), "#10121a")
    a.add(circle(cx, cy + h / 2 - s * 0.05, s * 0.025), "#8a90a8")


def g_phone_piece(a, cx, cy, s):
    """A phone fragment: a jagged shard of a phone."""
    w, h = s * 0.5, s * 0.7
    x0, y0 = cx - w / 2, cy - h / 2
    shard = [(x0, y0 + h * 0.1, s * 0.05), (x0 + w * 0.8, y0, s * 0.05), (x0 + w * 0.62, y0 + h * 0.3),
             (x0 + w, y0 + h * 0.46), (x0 + w * 0.74, y0 + h * 0.66), (x0 + w * 0.92, y0 + h, s * 0.05),
             (x0 + w * 0.06, y0 + h * 0.92, s * 0.05)]
    a.add(poly(shard), vlit("#4a5068"), "#10121a", max(2, s * 0.04))
    inner = [(x0 + w * 0.12, y0 + h * 0.16), (x0 + w * 0.66, y0 + h * 0.1), (x0 + w * 0.52, y0 + h * 0.32),
             (x0 + w * 0.8, y0 + h * 0.47), (x0 + w * 0.6, y0 + h * 0.64), (x0 + w * 0.74, y0 + h * 0.86),
             (x0 + w * 0.16, y0 + h * 0.82)]
    a.add(poly(inner), Linear(0, 0, 1, 1, ((0, "#8ae8ff"), (0.5, "#3a8aff"), (1, "#8a4aff")), bbox=True))
    a.add(sparkle(cx + s * 0.3, cy - s * 0.3, s * 0.12), "#ffe66a")
    a.add(sparkle(cx - s * 0.32, cy + s * 0.26, s * 0.08), "#ffe66a")


def g_tv(a, cx, cy, s):
    w, h = s * 0.86, s * 0.58
    x0, y0 = cx - w / 2, cy - h / 2 - s * 0.06
    a.add(line(cx - s * 0.2, y0 + h, cx - s * 0.28, y0 + h + s * 0.16), None, "#2a2e3a", max(2, s * 0.05))
    a.add(line(cx + s * 0.2, y0 + h, cx + s * 0.28, y0 + h + s * 0.16), None, "#2a2e3a", max(2, s * 0.05))
    a.add(box(x0, y0, w, h, s * 0.06), vlit("#3a3e50"), "#0c0e16", max(2, s * 0.04))
    a.add(box(x0 + s * 0.04, y0 + s * 0.04, w - s * 0.08, h - s * 0.08, s * 0.03),
          Linear(0, 0, 1, 1, ((0, "#9af4ff"), (0.5, "#3aa0ff"), (1, "#2a4ad0")), bbox=True))
    a.add(line(x0 + s * 0.1, y0 + h * 0.7, x0 + w * 0.45, y0 + s * 0.1), None, WHITE, max(1.5, s * 0.04), 0.45)


def g_star(a, cx, cy, s, col="#ffd24a"):
    a.add(star(cx, cy + s * 0.03, s * 0.46, s * 0.2, 5, 0, s * 0.04), dlit(col), ink(col), max(2, s * 0.04))
    a.gloss(cx - s * 0.1, cy - s * 0.12, s * 0.08, s * 0.04, 0.7)


def g_flame(a, cx, cy, s):
    """Rage: a blazing flame."""
    outer = [("M", cx, cy - s * 0.46), ("Q", cx + s * 0.1, cy - s * 0.2, cx + s * 0.24, cy - s * 0.22),
             ("Q", cx + s * 0.42, cy + s * 0.06, cx + s * 0.3, cy + s * 0.28),
             ("Q", cx + s * 0.16, cy + s * 0.46, cx, cy + s * 0.46),
             ("Q", cx - s * 0.16, cy + s * 0.46, cx - s * 0.3, cy + s * 0.28),
             ("Q", cx - s * 0.42, cy + s * 0.02, cx - s * 0.2, cy - s * 0.14),
             ("Q", cx - s * 0.16, cy - s * 0.02, cx - s * 0.1, cy),
             ("Q", cx - s * 0.1, cy - s * 0.3, cx, cy - s * 0.46),
             ("Z",)]
    a.add(outer, Linear(0, 0, 0, 1, ((0, "#ffd24a"), (0.5, "#ff7a1a"), (1, "#e0201a")), bbox=True), "#5a0a00",
          max(2, s * 0.04))
    inner = [("M", cx, cy - s * 0.06), ("Q", cx + s * 0.2, cy + s * 0.14, cx + s * 0.12, cy + s * 0.3),
             ("Q", cx, cy + s * 0.4, cx - s * 0.12, cy + s * 0.3),
             ("Q", cx - s * 0.18, cy + s * 0.14, cx, cy - s * 0.06),
             ("Z",)]
    a.add(inner, Linear(0, 0, 0, 1, ((0, WHITE), (1, "#ffe07a")), bbox=True))


def g_twin(a, cx, cy, s):
    """Twin: the hero flanked by its two clones."""
    hero = battle.fighter(False)
    clone = battle.fighter(True)
    k = s * 0.5 / 128
    a.place(clone, cx - s * 0.5, cy - s * 0.2, k)
    a.place(clone, cx, cy - s * 0.2, k)
    k2 = s * 0.62 / 128
    a.place(hero, cx - 64 * k2, cy - s * 0.44, k2)


def g_laser(a, cx, cy, s):
    """Laser: a beam rising from the hero."""
    beam = [("M", cx - s * 0.12, cy + s * 0.1), ("L", cx - s * 0.08, cy - s * 0.48),
            ("L", cx + s * 0.08, cy - s * 0.48), ("L", cx + s * 0.12, cy + s * 0.1), ("Z",)]
    a.add(beam, Linear(0, 0, 1, 0, ((0, "#3ad8ff", 0.2), (0.3, "#5af4ff"), (0.5, WHITE), (0.7, "#5af4ff"),
                                    (1, "#3ad8ff", 0.2)), bbox=True))
    hero = battle.fighter(False)
    k = s * 0.58 / 128
    a.place(hero, cx - 64 * k, cy - s * 0.08, k)
    a.add(sparkle(cx, cy - s * 0.04, s * 0.16), WHITE, None, 0, 0.9)


def g_gear(a, cx, cy, s, col="#c8d0e0"):
    teeth = []
    for k in range(8):
        d0 = k * 45
        for dd, rr in ((-14, s * 0.3), (-9, s * 0.44), (9, s * 0.44), (14, s * 0.3)):
            teeth.append(polar(cx, cy, rr, d0 + dd))
    metal = Linear(0, 0, 1, 1, ((0, WHITE), (0.5, col), (1, dark(col, 0.35))), bbox=True)
    a.add(poly(teeth, s * 0.03) + hole(cx, cy, s * 0.13), metal, "#1e2434", max(2, s * 0.04))
    a.add(circle(cx, cy, s * 0.22), None, dark(col, 0.3), max(1.5, s * 0.025))


def g_task(a, cx, cy, s):
    """Daily tasks: a clipboard with ticked lines."""
    w, h = s * 0.64, s * 0.82
    x0, y0 = cx - w / 2, cy - h / 2 + s * 0.03
    a.add(box(x0, y0, w, h, s * 0.07), vlit("#c07a3a"), "#3a1a04", max(2, s * 0.04))
    a.add(box(x0 + s * 0.06, y0 + s * 0.08, w - s * 0.12, h - s * 0.13, s * 0.04), "#fffaf0")
    a.add(box(cx - s * 0.14, y0 - s * 0.05, s * 0.28, s * 0.12, s * 0.04), vlit("#d8dce8"), "#2a2e3a",
          max(1.5, s * 0.03))
    for k in range(3):
        y = y0 + s * (0.24 + 0.19 * k)
        ck = [(x0 + s * 0.1, y), (x0 + s * 0.14, y + s * 0.05), (x0 + s * 0.22, y - s * 0.05)]
        a.add([("M",) + ck[0], ("L",) + ck[1], ("L",) + ck[2]], None, "#2aa020", max(2, s * 0.04))
        a.add(line(x0 + s * 0.28, y, x0 + w - s * 0.12, y), None, "#8a96b0", max(2, s * 0.04))


def g_shop(a, cx, cy, s):
    """The shop: a storefront with a striped awning."""
    x0, x1 = cx - s * 0.42, cx + s * 0.42
    a.add(box(cx - s * 0.36, cy - s * 0.08, s * 0.72, s * 0.5, s * 0.04), vlit("#fff0d8"), "#4a2a10",
          max(2, s * 0.04))
    a.add(box(cx - s * 0.12, cy + s * 0.1, s * 0.24, s * 0.32, s * 0.03), vlit("#3a8aff"), "#0a2a5a",
          max(1.5, s * 0.03))
    n = 5
    edge = cy - s * 0.12
    outline = [("M", x0, cy - s * 0.4), ("L", x1, cy - s * 0.4), ("L", x1, edge)]
    for k in range(n):
        xa = x0 + (x1 - x0) * k / n
        xb = x0 + (x1 - x0) * (k + 1) / n
        a.add([("M", xa, cy - s * 0.4), ("L", xb, cy - s * 0.4), ("L", xb, edge), ("Q", (xa + xb) / 2, cy, xa, edge),
               ("Z",)], "#ff4a4a" if k % 2 == 0 else WHITE)
    for k in range(n - 1, -1, -1):
        outline.append(("Q", x0 + (x1 - x0) * (k + 0.5) / n, cy, x0 + (x1 - x0) * k / n, edge))
    a.add(outline + [("Z",)], None, "#4a1010", max(2, s * 0.04))
    coin_face(a, cx + s * 0.28, cy + s * 0.26, s * 0.16)


def g_calendar(a, cx, cy, s, mark="check", col="#ff5a5a"):
    w, h = s * 0.8, s * 0.76
    x0, y0 = cx - w / 2, cy - h / 2 + s * 0.04
    a.add(box(x0, y0, w, h, s * 0.08), "#fffaf4", "#2a1a2a", max(2, s * 0.04))
    a.add([("M", x0, y0 + s * 0.22), ("L", x0, y0 + s * 0.08), ("Q", x0, y0, x0 + s * 0.08, y0),
           ("L", x0 + w - s * 0.08, y0), ("Q", x0 + w, y0, x0 + w, y0 + s * 0.08), ("L", x0 + w, y0 + s * 0.22),
           ("Z",)], vlit(col), "#2a1a2a", max(2, s * 0.04))
    for x in (cx - s * 0.2, cx + s * 0.2):
        a.add(box(x - s * 0.04, y0 - s * 0.08, s * 0.08, s * 0.18, s * 0.04), vlit("#d8dce8"), "#2a1a2a",
              max(1.5, s * 0.03))
    if mark == "check":
        g_check(a, cx, cy + s * 0.16, s * 0.5)
    elif mark == "star":
        g_star(a, cx, cy + s * 0.16, s * 0.44)
    else:
        for k in range(6):
            gx = x0 + w * (0.2 + 0.3 * (k % 3))
            gy = y0 + s * 0.34 + s * 0.18 * (k // 3)
            a.add(box(gx - s * 0.06, gy - s * 0.05, s * 0.12, s * 0.1, s * 0.02), "#ffb0b0" if k != 4 else col)


def g_wallet(a, cx, cy, s):
    """Cash-out: a wallet with a note and a gold coin."""
    a.add(box(cx - s * 0.3, cy - s * 0.36, s * 0.5, s * 0.34, s * 0.04), vlit("#5ad85a"), "#0e3a10",
          max(2, s * 0.035))
    a.add(box(cx - s * 0.4, cy - s * 0.18, s * 0.8, s * 0.56, s * 0.1), vlit("#c0602a"), "#3a1400", max(2, s * 0.04))
    a.add(box(cx + s * 0.1, cy - s * 0.02, s * 0.34, s * 0.24, s * 0.08), vlit("#e0803a"), "#3a1400",
          max(2, s * 0.035))
    a.add(circle(cx + s * 0.24, cy + s * 0.1, s * 0.05), "#ffd24a", "#3a1400", max(1, s * 0.02))
    coin_face(a, cx - s * 0.22, cy + s * 0.28, s * 0.17)


def g_merge(a, cx, cy, s):
    """Auto-merge: two lanes joining into one arrow pointing up, with a spark where they meet."""
    lanes = []
    for side in (1, -1):
        lanes += [("M", cx + side * s * 0.34, cy + s * 0.42), ("Q", cx + side * s * 0.34, cy + s * 0.06, cx,
                                                                 cy - s * 0.04)]
    lanes += [("M", cx, cy - s * 0.04), ("L", cx, cy - s * 0.2)]
    a.add(lanes, None, "#06304a", s * 0.2)
    a.add(lanes, None, "#4ad8ff", s * 0.12)
    head = [(cx, cy - s * 0.46), (cx + s * 0.22, cy - s * 0.18), (cx - s * 0.22, cy - s * 0.18)]
    a.add(poly(head, s * 0.03), vlit("#4ad8ff"), "#06304a", max(2, s * 0.04))
    a.add(sparkle(cx, cy + s * 0.02, s * 0.16), "#ffe66a", "#6a4a00", max(1, s * 0.015))


def g_double_attack(a, cx, cy, s):
    """Double attack speed: two bullets side by side with a lightning bolt."""
    for dx in (-0.2, 0.2):
        x = cx + dx * s
        a.add(mirrored([(x, cy - s * 0.42, 2), (x + s * 0.1, cy - s * 0.26, 4), (x + s * 0.1, cy + s * 0.16, 2),
                        (x, cy + s * 0.16)], x),
              Linear(0, 0, 1, 0, ((0, "#fff6c0"), (0.5, "#ffc83a"), (1, "#b06a00")), bbox=True), "#4a2800",
              max(2, s * 0.035))
        a.add(flame(x, cy + s * 0.17, cy + s * 0.44, s * 0.14),
              Radial(0.5, 0, 1, ((0, WHITE), (0.5, "#ffb84a"), (1, "#ff5a1a", 0)), bbox=True))
    bolt = [(cx + s * 0.06, cy - s * 0.36), (cx - s * 0.1, cy - s * 0.02), (cx + s * 0.02, cy - s * 0.02),
            (cx - s * 0.06, cy + s * 0.3), (cx + s * 0.12, cy - s * 0.08), (cx, cy - s * 0.08)]
    a.add(poly(bolt, s * 0.01), vlit("#ffe84a"), "#4a2800", max(2, s * 0.03))


def g_fighter_up(a, cx, cy, s):
    hero = battle.fighter(False)
    k = s * 0.86 / 128
    a.place(hero, cx - 64 * k - s * 0.06, cy - 64 * k, k)
    up_arrow(a, cx + s * 0.32, cy + s * 0.11, s * 0.5)


def g_limit_redpacket(a, cx, cy, s):
    envelope(a, cx - s * 0.06, cy - s * 0.02, s * 0.6, s * 0.8)
    g_clock(a, cx + s * 0.26, cy + s * 0.26, s * 0.4, "#ffb21a")


def g_luckydraw(a, cx, cy, s):
    g_phone(a, cx - s * 0.04, cy, s)
    a.add(sparkle(cx + s * 0.3, cy - s * 0.32, s * 0.14), "#ffe66a", "#6a4a00", max(1, s * 0.015))
    a.add(sparkle(cx - s * 0.32, cy + s * 0.1, s * 0.1), "#ffe66a", "#6a4a00", max(1, s * 0.015))
    g_star(a, cx + s * 0.26, cy + s * 0.28, s * 0.3)


def g_sevenday(a, cx, cy, s):
    g_calendar(a, cx - s * 0.04, cy - s * 0.04, s * 0.9, "star", "#c04aff")
    g_giftbox(a, cx + s * 0.3, cy + s * 0.3, s * 0.42)


def g_recycle(a, cx, cy, s):
    """The recycle bin: drop a ship here to sell it."""
    body = [(cx - s * 0.3, cy - s * 0.16), (cx + s * 0.3, cy - s * 0.16), (cx + s * 0.24, cy + s * 0.44),
            (cx - s * 0.24, cy + s * 0.44)]
    a.add(poly(body, s * 0.05), Linear(0, 0, 1, 0, ((0, "#b8c4d8"), (0.5, "#7a889e"), (1, "#4a566a")), bbox=True),
          "#141a24", max(2, s * 0.04))
    for dx in (-0.12, 0, 0.12):
        a.add(line(cx + dx * s, cy - s * 0.04, cx + dx * s * 0.85, cy + s * 0.34), None, "#2a3240", max(2, s * 0.035))
    a.add(rotate(box(cx - s * 0.38, cy - s * 0.3, s * 0.76, s * 0.12, s * 0.04), cx, cy, -8),
          vlit("#c8d0e0"), "#141a24", max(2, s * 0.04))
    a.add(rotate(box(cx - s * 0.1, cy - s * 0.4, s * 0.2, s * 0.1, s * 0.03), cx, cy, -8), vlit("#c8d0e0"), "#141a24",
          max(2, s * 0.035))
    coin_face(a, cx + s * 0.26, cy + s * 0.28, s * 0.16)


def g_wechat(a, cx, cy, s):
    """Two chat bubbles (the WeChat login)."""
    a.add(ellipse(cx - s * 0.08, cy - s * 0.08, s * 0.32, s * 0.26), WHITE)
    a.add(poly([(cx - s * 0.28, cy + s * 0.08), (cx - s * 0.3, cy + s * 0.24), (cx - s * 0.14, cy + s * 0.14)]), WHITE)
    for dx in (-0.18, 0.02):
        a.add(circle(cx + dx * s, cy - s * 0.12, s * 0.04), "#07c160")
    a.add(ellipse(cx + s * 0.16, cy + s * 0.14, s * 0.26, s * 0.21), "#e8fff0", "#07c160", max(1.5, s * 0.03))
    a.add(poly([(cx + s * 0.3, cy + s * 0.28), (cx + s * 0.34, cy + s * 0.4), (cx + s * 0.2, cy + s * 0.33)]),
          "#e8fff0")
    for dx in (0.07, 0.25):
        a.add(circle(cx + dx * s, cy + s * 0.1, s * 0.035), "#07c160")


def g_guest(a, cx, cy, s):
    a.add(circle(cx, cy - s * 0.14, s * 0.2), lit("#ffd8b0", 0.3), "#4a2a10", max(2, s * 0.04))
    a.add([("M", cx - s * 0.36, cy + s * 0.42), ("Q", cx - s * 0.36, cy + s * 0.06, cx, cy + s * 0.06),
           ("Q", cx + s * 0.36, cy + s * 0.06, cx + s * 0.36, cy + s * 0.42), ("Z",)], vlit("#4a8aff"), "#0a2a5a",
          max(2, s * 0.04))


def g_attack(a, cx, cy, s):
    """Cannon attack power: a big shell with a red power band."""
    a.add(mirrored([(cx, cy - s * 0.44, 3), (cx + s * 0.16, cy - s * 0.2, 6), (cx + s * 0.16, cy + s * 0.36, 3),
                    (cx, cy + s * 0.36)], cx), Linear(0, 0, 1, 0, ((0, "#fff6c0"), (0.5, "#ffc83a"), (1, "#b06a00")),
                                                      bbox=True), "#4a2800", max(2, s * 0.04))
    a.add(box(cx - s * 0.16, cy + s * 0.08, s * 0.32, s * 0.1, s * 0.02), "#ff3a3a", "#4a0800", max(1, s * 0.02))
    a.add(box(cx - s * 0.2, cy + s * 0.3, s * 0.4, s * 0.12, s * 0.03), vlit("#c07a2a"), "#4a2800", max(1.5, s * 0.03))
    a.add(ellipse(cx - s * 0.06, cy - s * 0.14, s * 0.03, s * 0.12), WHITE, None, 0, 0.8)


def g_speed(a, cx, cy, s):
    bolt = [(cx + s * 0.14, cy - s * 0.46), (cx - s * 0.26, cy + s * 0.06), (cx - s * 0.02, cy + s * 0.06),
            (cx - s * 0.14, cy + s * 0.46), (cx + s * 0.28, cy - s * 0.1), (cx + s * 0.04, cy - s * 0.1)]
    a.add(poly(bolt, s * 0.02), Linear(0, 0, 0, 1, ((0, "#fff6a0"), (0.5, "#ffd21a"), (1, "#ff9a1a")), bbox=True),
          "#4a2800", max(2, s * 0.04))


def g_discount(a, cx, cy, s):
    """Shop price discount: a price tag."""
    tag = [(cx - s * 0.08, cy - s * 0.44), (cx + s * 0.36, cy - s * 0.44), (cx + s * 0.36, cy + s * 0.0),
           (cx - s * 0.08, cy + s * 0.44), (cx - s * 0.44, cy + s * 0.08)]
    a.add(poly(tag, s * 0.06) + hole(cx + s * 0.18, cy - s * 0.26, s * 0.06), vlit("#ff5a8a"), "#4a0a20",
          max(2, s * 0.04))
    a.add(circle(cx - s * 0.08, cy - s * 0.02, s * 0.06), WHITE)
    a.add(circle(cx + s * 0.1, cy + s * 0.16, s * 0.06), WHITE)
    a.add(line(cx + s * 0.12, cy - s * 0.08, cx - s * 0.1, cy + s * 0.22), None, WHITE, max(2, s * 0.05))


def g_avatar(a, cx, cy, s):
    g_guest(a, cx, cy + s * 0.04, s * 0.9)


def g_picture(a, cx, cy, s):
    """A picture being loaded: mountains and a sun on a frame."""
    w, h = s * 0.8, s * 0.62
    x0, y0 = cx - w / 2, cy - h / 2
    a.add(box(x0, y0, w, h, s * 0.06), "#e8ecf4", "#5a6478", max(2, s * 0.035))
    a.add(poly([(x0 + s * 0.06, y0 + h - s * 0.06), (x0 + w * 0.36, y0 + h * 0.38), (x0 + w * 0.56, y0 + h * 0.62),
                (x0 + w * 0.7, y0 + h * 0.48), (x0 + w - s * 0.06, y0 + h - s * 0.06)], s * 0.02), "#a8b4c8")
    a.add(circle(x0 + w * 0.74, y0 + h * 0.28, s * 0.07), "#c8d0dc")


def g_ufo_income(a, cx, cy, s):
    """The UFO's income boost: the UFO over a coin with a rising arrow."""
    coin_face(a, cx - s * 0.1, cy + s * 0.2, s * 0.26)
    ufo = battle.ufo()
    k = s * 0.8 / 200
    a.place(ufo, cx - 100 * k, cy - s * 0.48, k)
    up_arrow(a, cx + s * 0.3, cy + s * 0.17, s * 0.5)


def g_music(a, cx, cy, s):
    o = "#1a1030"
    a.add(poly([(cx - s * 0.14, cy - s * 0.26), (cx + s * 0.34, cy - s * 0.4), (cx + s * 0.34, cy - s * 0.24),
                (cx - s * 0.14, cy - s * 0.1)], s * 0.02), vlit("#a055ff"), o, max(2, s * 0.035))
    for x, y, top in ((cx - s * 0.14, cy + s * 0.26, cy - s * 0.26), (cx + s * 0.34, cy + s * 0.14, cy - s * 0.4)):
        a.add(box(x - s * 0.045, top, s * 0.09, y - top, s * 0.02), vlit("#a055ff"), o, max(2, s * 0.035))
        a.add(rotate(ellipse(x - s * 0.1, y, s * 0.15, s * 0.11), x - s * 0.1, y, -20), lit("#a055ff", 0.3), o,
              max(2, s * 0.035))


def g_sound(a, cx, cy, s):
    o = "#0a2a5a"
    a.add(poly([(cx - s * 0.4, cy - s * 0.12), (cx - s * 0.22, cy - s * 0.12), (cx + s * 0.02, cy - s * 0.34),
                (cx + s * 0.02, cy + s * 0.34), (cx - s * 0.22, cy + s * 0.12), (cx - s * 0.4, cy + s * 0.12)],
               s * 0.04), vlit("#3a9aff"), o, max(2, s * 0.04))
    for r in (0.18, 0.32):
        a.add(arc_line(cx + s * 0.04, cy, s * r, 40, 140), None, o, s * 0.09)
        a.add(arc_line(cx + s * 0.04, cy, s * r, 40, 140), None, "#7ac8ff", s * 0.045)


def g_hand(a, cx, cy, s):
    """The tutorial's pointing hand, fingertip at the upper left."""
    skin, o = "#ffd8b0", "#5a2a10"
    palm = [(cx - s * 0.06, cy - s * 0.04), (cx + s * 0.3, cy - s * 0.06), (cx + s * 0.42, cy + s * 0.14),
            (cx + s * 0.36, cy + s * 0.42), (cx + s * 0.02, cy + s * 0.46), (cx - s * 0.16, cy + s * 0.2)]
    a.add(poly(palm, s * 0.1), vlit(skin), o, max(2, s * 0.04))
    finger = rotate(box(cx - s * 0.08, cy - s * 0.5, s * 0.16, s * 0.56, s * 0.08), cx, cy, -32)
    a.add(finger, vlit(skin), o, max(2, s * 0.04))
    for k in range(3):
        knuckle = rotate(box(cx + s * (0.02 + 0.11 * k), cy - s * 0.1, s * 0.13, s * 0.22, s * 0.06), cx, cy, -20)
        a.add(knuckle, vlit(skin), o, max(2, s * 0.035))
    a.add(box(cx - s * 0.04, cy + s * 0.4, s * 0.4, s * 0.1, s * 0.04), vlit("#3a8aff"), "#0a2a5a", max(2, s * 0.035))


def hand():
    a = Art(112, 112)
    g_hand(a, 56, 56, 100)
    return a


def focus_ring():
    s = 160
    a = Art(s, s)
    c = s / 2
    a.add(ring(c, c, 76, 56), Radial(c, c, 76, ((0, "#ffe66a", 0), (0.74, "#ffe66a", 0), (0.85, "#fff6c0", 0.95),
                                                 (1, "#ffd21a", 0))))
    a.add(circle(c, c, 66), None, WHITE, 4, 0.9)
    return a


def tip_bubble():
    w, h = 240, 120
    a = Art(w, h)
    a.add(box(3, 3, w - 6, h - 24, 26), vband(3, h - 21, 16, 16, WHITE, "#fdfdff", "#e8eef8"), "#2a3a6a", 3.5)
    a.add(poly([(40, h - 23), (70, h - 23), (44, h - 5)], 2), "#fdfdff", "#2a3a6a", 3.5)
    a.add(line(42, h - 22.5, 68, h - 22.5), None, "#fdfdff", 4)
    return a, nine(80, 36, 36, 50)


def checkbox(on):
    a = Art(44, 44)
    a.add(box(4, 4, 36, 36, 9), vband(4, 40, 10, 10, "#e8eef8", WHITE, "#f4f6fa"), "#4a5670", 3)
    if on:
        g_check(a, 23, 20, 34)
    return a


# --------------------------------------------------------------------------------------------------
# Composite pictures


def icon(glyph, size=128, **kw):
    def draw():
        a = Art(size, size)
        glyph(a, size / 2, size / 2, size * 0.84, **kw)
        return a
    return draw


BADGES = {
    "orange": "#ff9a2a", "blue": "#3a8aff", "green": "#45c83a", "purple": "#a055ff", "cyan": "#1ac8e0",
    "pink": "#ff5aa8", "teal": "#1ab89a", "red": "#ff4848", "gold": "#ffbe1a", "slate": "#6a7ca0",
}


def home_button(glyph, colour, square=False, **kw):
    """A home-screen button: a glossy round (or, for buffs, rounded-square) badge holding the glyph;
    its caption is UI text below it."""
    def draw():
        s = 112
        a = Art(s, s)
        c = s / 2
        col = BADGES[colour]
        o = ink(col)
        if square:
            a.add(box(5, 8, s - 10, s - 11, 26), dark(col, 0.4), o, 3.5)
            a.add(box(5, 4, s - 10, s - 12, 26), lit(col, 0.3), o, 3.5)
        else:
            a.add(circle(c, c + 3, 50), dark(col, 0.4), o, 3.5)
            a.add(circle(c, c, 50), lit(col, 0.3), o, 3.5)
        a.add(ellipse(c - 8, 24, 30, 11), WHITE, None, 0, 0.25)
        glyph(a, c, c, 72, **kw)
        return a
    return draw


def skill_button(glyph, colour):
    def draw():
        s = 112
        a = Art(s, s)
        c = s / 2
        col = BADGES[colour]
        a.add(circle(c, c, 52), glow(light(col, 0.3), 0.55))
        a.add(circle(c, c, 46), Radial(0.35, 0.3, 0.8, ((0, light(col, 0.5)), (0.55, col), (1, dark(col, 0.5))),
                                       bbox=True), "#0e0a20", 4)
        a.add(circle(c, c, 40), None, light(col, 0.6), 2.5, 0.9)
        glyph(a, c, c, 66)
        a.add(arc_line(c, c, 44, -60, -10), None, WHITE, 3, 0.5)
        return a
    return draw


def skill_cooldown():
    a = Art(112, 112)
    a.add(circle(56, 56, 46), "#000000", None, 0, 0.6)
    return a


def wheel_face():
    s = 480
    a = Art(s, s)
    c = s / 2
    cols = ("#ff5a6a", "#ffd84a", "#4ab4ff", "#ffa23a", "#a86aff", "#5ad85a", "#ff7ac8", "#3ad8d0")
    a.add(circle(c, c, 236), Linear(0, 0, 1, 1, ((0, "#fff0a0"), (0.5, "#ffbe1a"), (1, "#a0600a")), bbox=True),
          "#4a2400", 4)
    a.add(circle(c, c, 214), "#7a1a2a", "#4a2400", 3)
    for k in range(8):
        col = cols[k]
        a.add(sector(c, c, 206, 0, k * 45 - 22.5, k * 45 + 22.5),
              Radial(c, c, 206, ((0, light(col, 0.5)), (0.6, light(col, 0.15)), (1, col))), dark(col, 0.45), 2.5)
    for k in range(8):
        x0, y0 = polar(c, c, 206, k * 45 + 22.5)
        a.add(line(c, c, x0, y0), None, "#fff6d0", 4)
    # the lights around the rim
    for k in range(16):
        x, y = polar(c, c, 225, k * 22.5 + 11.25)
        col = WHITE if k % 2 == 0 else "#ffe66a"
        a.add(circle(x, y, 9), glow(col, 0.8))
        a.add(circle(x, y, 5.5), col, "#6a3a00", 1.5)
    a.add(circle(c, c, 36), lit("#ffd24a", 0.3), "#4a2400", 3)
    return a


def wheel_pointer():
    w, h = 80, 112
    a = Art(w, h)
    c = w / 2
    a.add([("M", c, h - 6), ("L", c - 30, 44), ("Q", c - 34, 6, c, 6), ("Q", c + 34, 6, c + 30, 44), ("Z",)],
          dlit("#ff4848"), "#3a0606", 4)
    a.add(circle(c, 38, 14), lit("#ffd24a", 0.3), "#4a2400", 3)
    a.gloss(c - 12, 24, 6, 3, 0.6)
    return a


def wheel_hub():
    s = 136
    a = Art(s, s)
    c = s / 2
    a.add(poly([(c - 22, 22), (c, 4), (c + 22, 22)], 3), dlit("#ff4848"), "#3a0606", 4)
    a.add(circle(c, c + 4, 58), dark("#ff4848", 0.4), "#3a0606", 4)
    a.add(circle(c, c, 58), lit("#ff4848", 0.3), "#3a0606", 4)
    a.add(circle(c, c, 48), None, "#ffd24a", 4)
    a.add(ellipse(c - 10, c - 30, 26, 10), WHITE, None, 0, 0.35)
    return a


def draw_slot(lit_on):
    s = 120
    a = Art(s, s)
    if lit_on:
        a.add(box(3, 3, s - 6, s - 6, 22), glow("#ffe66a", 0.8))
        a.add(box(8, 8, s - 16, s - 16, 18), None, "#ffd21a", 8)
        a.add(box(8, 8, s - 16, s - 16, 18), None, WHITE, 3)
    else:
        a.add(box(6, 9, s - 12, s - 13, 18), "#9a6a30")
        a.add(box(6, 6, s - 12, s - 14, 18), vlit("#fff4dc"), "#8a5a20", 3)
    return a


def chest(open_):
    s = 128
    a = Art(s, s)
    c = s / 2
    wood, o, gold = "#c8742a", "#3a1a04", "#ffc83a"
    if open_:
        a.add(circle(c, 56, 52), glow("#ffe66a", 0.8))
        for k in range(7):
            x0, y0 = polar(c, 66, 24, -60 + 20 * k)
            x1, y1 = polar(c, 66, 60, -60 + 20 * k)
            a.add(line(x0, y0, x1, y1), None, "#fff6c0", 4, 0.7)
        a.add(box(c - 46, 20, 92, 36, 10), vlit(dark(wood, 0.15)), o, 4)  # the raised lid
        a.add(box(c - 46, 50, 92, 12, 4), "#3a1a04", o, 3)
    a.add(box(c - 48, 60, 96, 56, 8), vlit(wood), o, 4)
    if not open_:
        a.add([("M", c - 48, 62), ("L", c - 48, 44), ("Q", c - 48, 24, c, 24), ("Q", c + 48, 24, c + 48, 44),
               ("L", c + 48, 62), ("Z",)], vlit(light(wood, 0.1)), o, 4)
    else:
        coin_face(a, c - 16, 58, 13)
        coin_face(a, c + 14, 56, 13)
        gem(a, c, 52, 12, "#ff5ac8")
    for x in (c - 30, c + 30):
        a.add(box(x - 6, 58 if open_ else 26, 12, (116 - 58) if open_ else 90, 3), vlit(gold), ink(gold), 2.5)
    a.add(box(c - 10, 56, 20, 22, 4), vlit(gold), ink(gold), 3)
    a.add(circle(c, 65, 3.5), o)
    a.add(box(c - 40, 96, 80, 6, 3), dark(wood, 0.25), None, 0, 0.6)
    return a


def big_redpacket(opened):
    w, h = 320, 420
    a = Art(w, h)
    red, o = "#f03a3a", "#4a0606"
    if opened:
        a.add(circle(w / 2, 120, 118), glow("#ffe66a", 0.7))
        # the open flap above
        a.add([("M", 20, 140), ("Q", w / 2, 6, w - 20, 140), ("Z",)], vlit(dark(red, 0.1)), o, 4)
        for x, y in ((110, 96), (160, 70), (210, 96)):
            coin_face(a, x, y, 26)
    a.add(box(12, 110 if opened else 12, w - 24, h - (122 if opened else 24), 30),
          Linear(0, 0, 0, 1, ((0, light(red, 0.25)), (0.5, red), (1, dark(red, 0.2))), bbox=True), o, 5)
    if not opened:
        a.add([("M", 14, 50), ("Q", w / 2, 250, w - 14, 50), ("L", w - 14, 40), ("Q", w - 14, 14, w - 40, 14),
               ("L", 40, 14), ("Q", 14, 14, 14, 40), ("Z",)], Linear(0, 0, 0, 1, ((0, light(red, 0.4)),
                                                                                  (1, dark(red, 0.05))), bbox=True))
        a.add([("M", 14, 54), ("Q", w / 2, 254, w - 14, 54)], None, dark(red, 0.45), 4)
    for x, y in ((40, 380), (280, 380), (40, 150 if opened else 60), (280, 150 if opened else 60)):
        a.add(sparkle(x, y, 12), "#ffd24a", None, 0, 0.8)
    a.add(box(40, h - 60, w - 80, 8, 4), "#ffd24a", None, 0, 0.6)
    return a


def open_button():
    s = 136
    a = Art(s, s)
    c = s / 2
    a.add(circle(c, c + 4, 60), dark("#ffbe1a", 0.45), "#4a2400", 4)
    a.add(circle(c, c, 60), Linear(0, 0, 1, 1, ((0, "#fff6c0"), (0.5, "#ffbe1a"), (1, "#c07a0a")), bbox=True),
          "#4a2400", 4)
    a.add(circle(c, c, 48), None, "#fff0a0", 3, 0.8)
    a.gloss(c - 22, c - 26, 14, 7, 0.6)
    return a


def day_cell(today):
    w, h = 120, 150
    a = Art(w, h)
    col = "#ffbe1a" if today else "#8ab0e8"
    a.add(box(3, 6, w - 6, h - 8, 18), dark(col, 0.35))
    a.add(box(3, 3, w - 6, h - 9, 18), vband(3, h - 6, 20, 20, light(col, 0.45), light(col, 0.7), light(col, 0.3)),
          ink(col), 3.5)
    header = [("M", 3, 38), ("L", 3, 21), ("Q", 3, 3, 21, 3), ("L", w - 21, 3), ("Q", w - 3, 3, w - 3, 21),
              ("L", w - 3, 38), ("Z",)]
    a.add(header, dark(col, 0.1) if today else col, ink(col), 3)
    return a, nine(32, 44, 32, 32)


def stamp():
    s = 96
    a = Art(s, s)
    c = s / 2
    a.add(circle(c, c, 42), "#ff3a3a", None, 0, 0.18)
    a.add(circle(c, c, 42), None, "#e0202a", 5)
    a.add(circle(c, c, 34), None, "#e0202a", 2)
    pts = [(c - 22, c), (c - 13, c - 9), (c - 5, c + 2), (c + 16, c - 20), (c + 24, c - 12), (c - 5, c + 18)]
    a.add(poly(pts, 2), "#e0202a")
    return a


def arrow_up(colour):
    w, h = 40, 48
    a = Art(w, h)
    col = "#45c83a" if colour == "green" else "#9aa2b0"
    pts = [(20, 4), (37, 22), (27, 22), (27, 44), (13, 44), (13, 22), (3, 22)]
    a.add(poly(pts, 2), vlit(col), ink(col), 3)
    return a


def tech_card(glyph, colour):
    def draw():
        w, h = 150, 190
        a = Art(w, h)
        col = BADGES[colour]
        a.add(box(4, 8, w - 8, h - 11, 20), dark(col, 0.45))
        a.add(box(4, 4, w - 8, h - 12, 20), Linear(0, 0, 0, 1, ((0, light(col, 0.4)), (0.6, col),
                                                                (1, dark(col, 0.2))), bbox=True), ink(col), 4)
        a.add(box(14, 14, w - 28, 110, 14), Radial(0.5, 0.45, 0.65, ((0, light(col, 0.85)), (1, light(col, 0.35))),
                                                   bbox=True), dark(col, 0.3), 2.5)
        glyph(a, w / 2, 69, 92)
        a.add(box(14, 132, w - 28, 38, 10), "#000000", None, 0, 0.2)
        return a
    return draw


def dot(on):
    a = Art(24, 24)
    if on:
        a.add(circle(12, 12, 9), lit("#ffbe1a", 0.3), "#5a2a00", 2.5)
    else:
        a.add(circle(12, 12, 9), "#c8d0e0", "#6a7488", 2.5)
    return a


def reward_shine():
    s = 400
    a = Art(s, s)
    c = s / 2
    a.add(circle(c, c, 196), glow("#fff0a0", 0.55))
    rays = []
    for k in range(12):
        rays += sector(c, c, 194, 0, k * 30 - 6, k * 30 + 6)
    a.add(rays, Radial(c, c, 194, ((0, "#fffbe0", 0.9), (0.5, "#ffe66a", 0.5), (1, "#ffd24a", 0))))
    return a


def emblem():
    """The welcome screen's emblem: the hero and its clones rising over a planet, with a blank plate
    for the game's title (UI text)."""
    w, h = 560, 420
    a = Art(w, h)
    c = w / 2
    a.add(circle(c, 170, 160), glow("#7ae0ff", 0.5))
    a.add(ring(c, 170, 150, 138), Radial(c, 170, 150, ((0, "#bff8ff", 0), (0.9, "#bff8ff", 0), (0.95, WHITE, 0.9),
                                                         (1, "#7ae0ff", 0))))
    planet = battle.planet(240, "#2ac8c0", ("#ffffff", "#e8fdff", "#ffffff", "#e8fdff", "#ffffff"), 21, True)
    a.place(planet, c - 150, 40, 300 / 240)
    clone = battle.fighter(True)
    for x in (c - 190, c + 90):
        a.place(clone, x, 150, 100 / 128)
    hero = battle.fighter(False)
    a.place(hero, c - 90, 40, 180 / 128)
    # the title plate
    a.add(box(24, 278, w - 48, 112, 34), dark("#ff9a2a", 0.45))
    a.add(box(24, 270, w - 48, 112, 34), vband(270, 382, 30, 30, "#ffe07a", "#ff9a2a", "#e0601a"), "#4a1a00", 5)
    a.add(box(40, 284, w - 80, 84, 24), None, "#fff0a0", 3, 0.8)
    a.add(box(54, 290, w - 108, 16, 8), WHITE, None, 0, 0.35)
    for x in (46, w - 46):
        a.add(sparkle(x, 272, 18), WHITE)
    return a


def slice_of(fn):
    """The picture half of a (picture, slicing) pair."""
    return lambda: fn()[0]


# --------------------------------------------------------------------------------------------------
# The catalogue


def S(path, size, purpose, draw, **kw):
    return Sprite(path, size, purpose, draw, **kw)


def sliced(path, size, purpose, fn, **kw):
    return Sprite(path, size, purpose, slice_of(fn), slicing=fn()[1], **kw)


SECTIONS = [
    Section("Dialog panels and ribbons", "Panels are 9-slice: stretch them to the dialog's size (the content area "
            "starts 20 px inside the outer edge).", [
                sliced("UI/panel_blue", (160, 160), "Main dialog panel: blue frame, pale content area (shop, tasks, "
                       "settings, spin wheel).", lambda: panel("blue")),
                sliced("UI/panel_cream", (160, 160), "Reward dialog panel: orange frame, cream content area "
                       "(rewards, red packets, sign-in, offline earnings).", lambda: panel("cream")),
                sliced("UI/panel_purple", (160, 160), "Special dialog panel: purple frame (lucky draw, seven-day "
                       "activity, cash-out).", lambda: panel("purple")),
                sliced("UI/panel_dark", (96, 96), "Translucent dark panel for overlays on the battle (top bar "
                       "background, tips, the welcome screen's boxes).", panel_dark),
                sliced("UI/panel_row", (96, 96), "A list row inside a dialog (task rows, shop rows, cash-out tiers).",
                       panel_row),
                sliced("UI/ribbon_title", (480, 110), "Title ribbon across the top edge of a dialog; the title text "
                       "sits on the band (y 14..84).", ribbon),
                S("UI/reward_shine", (400, 400), "Rays of light behind a reward picture (spin slowly).",
                  reward_shine),
                sliced("UI/toast_bg", (480, 88), "Toast background: black at 72 %, white text on it.", toast),
            ]),
    Section("Buttons and controls", "Buttons are 9-slice; the lip takes the lowest 10 px, so centre labels 5 px "
            "above the middle. The disabled look is `btn_grey`.", [
                sliced("UI/btn_green", (200, 84), "Confirm / claim / free action.", lambda: button(BUTTONS["green"])),
                sliced("UI/btn_yellow", (200, 84), "Main call to action (buy, double reward).",
                       lambda: button(BUTTONS["yellow"])),
                sliced("UI/btn_blue", (200, 84), "Secondary action (go, later).", lambda: button(BUTTONS["blue"])),
                sliced("UI/btn_red", (200, 84), "Warning or cancel action.", lambda: button(BUTTONS["red"])),
                sliced("UI/btn_purple", (200, 84), "Watch-a-video action (put `icon/video` on the left).",
                       lambda: button(BUTTONS["purple"])),
                sliced("UI/btn_grey", (200, 84), "Disabled, locked or already claimed.",
                       lambda: button(BUTTONS["grey"])),
                S("UI/btn_close", (72, 72), "Close button (X) at a dialog's top-right corner.", close_button),
                sliced("UI/tab_on", (176, 72), "Selected tab (its bottom edge meets the panel).",
                       lambda: tab(True)),
                sliced("UI/tab_off", (176, 72), "Unselected tab.", lambda: tab(False)),
                S("UI/toggle_on", (112, 56), "Switch on (music, sound, reminders).", lambda: toggle(True)),
                S("UI/toggle_off", (112, 56), "Switch off.", lambda: toggle(False)),
                sliced("UI/progress_frame", (400, 36), "Progress bar frame; the fill goes 4 px inside.",
                       lambda: bar_frame(400, 36)),
                sliced("UI/progress_fill", (392, 28), "Progress bar fill, green (stage, task progress).",
                       lambda: bar_fill(392, 28, "#4ad83a")),
                sliced("UI/progress_fill_yellow", (392, 28), "Progress bar fill, yellow (activity points, "
                       "cash-out progress).", lambda: bar_fill(392, 28, "#ffc21a")),
                sliced("UI/progress_fill_blue", (392, 28), "Progress bar fill, blue (ship speed and power in the "
                       "shop).", lambda: bar_fill(392, 28, "#3aa0ff")),
                sliced("UI/pill_currency", (220, 56), "Top-bar balance pill: put the currency icon (about 64 px) "
                       "over its left end and the number on it.", pill),
                S("UI/btn_plus", (48, 48), "Small plus at the right end of a balance pill.", plus_button),
                S("UI/badge_dot", (28, 28), "Red notice dot on a button's top-right corner.", red_dot),
                S("UI/arrow_up_green", (40, 48), "Upgrade arrow, available (`sprite_arrow`[0]).",
                  lambda: arrow_up("green")),
                S("UI/arrow_up_grey", (40, 48), "Upgrade arrow, locked or maxed (`sprite_arrow`[1]).",
                  lambda: arrow_up("grey")),
                S("UI/dot_on", (24, 24), "Sign-in strip dot, signed.", lambda: dot(True)),
                S("UI/dot_off", (24, 24), "Sign-in strip dot, not signed.", lambda: dot(False)),
            ]),
    Section("Welcome screen", "", [
                S("UI/Welcome/emblem", (560, 420), "The welcome screen's emblem over the backdrop; the game's title "
                  "goes on the orange plate (y 284..368) as UI text.", emblem),
                sliced("UI/btn_wechat", (480, 96), "WeChat login button (green); put `icon/wechat` left of the "
                       "caption.", lambda: login_button(True)),
                sliced("UI/btn_guest", (480, 96), "Guest play button (white, dark caption); `icon/guest` left of "
                       "it.", lambda: login_button(False)),
                sliced("UI/loading_frame", (560, 40), "Loading bar frame; the fill goes 6 px inside.",
                       loading_frame),
                sliced("UI/loading_fill", (548, 28), "Loading bar fill (cyan).",
                       lambda: bar_fill(548, 28, "#3ad8ff")),
            ]),
]

SECTIONS += [
    Section("Home screen buttons", "Round badges, 112x112, caption (UI text) below them; the buff buttons are "
            "rounded squares. Grey them with the UI grey material while locked.", [
                S("UI/Home/btn_shop", (112, 112), "Shop (`BtnShop`).", home_button(g_shop, "orange")),
                S("UI/Home/btn_settings", (112, 112), "Settings (`BtnSettings`).", home_button(g_gear, "slate")),
                S("UI/Home/btn_task", (112, 112), "Daily tasks (`BtnTask`).", home_button(g_task, "green")),
                S("UI/Home/btn_spin", (112, 112), "Free spin wheel (`BtnTurntable`).", home_button(g_spin, "purple")),
                S("UI/Home/btn_luckydraw", (112, 112), "Lucky draw for phone fragments.",
                  home_button(g_luckydraw, "cyan")),
                S("UI/Home/btn_sevenday", (112, 112), "Seven-day activity (`BtnSevenDay`); its days-left text goes "
                  "under it.", home_button(g_sevenday, "pink")),
                S("UI/Home/btn_signin", (112, 112), "Continuous-landing sign-in (`BtnContinueLanding`).",
                  home_button(g_calendar, "teal")),
                S("UI/Home/btn_fighter", (112, 112), "Fighter upgrade (`BtnCow`).", home_button(g_fighter_up, "blue")),
                S("UI/Home/btn_withdraw", (112, 112), "Cash-out (`BtnWithDraw`).", home_button(g_wallet, "gold")),
                S("UI/Home/btn_limit_redpacket", (112, 112), "Limited-time red packet (`BtnLimitRedPacket`); its "
                  "countdown goes under it.", home_button(g_limit_redpacket, "red")),
                S("UI/Home/btn_buff_automerge", (112, 112), "Auto-merge buff.",
                  home_button(g_merge, "purple", square=True)),
                S("UI/Home/btn_buff_doubleattack", (112, 112), "Double attack speed buff.",
                  home_button(g_double_attack, "orange", square=True)),
                S("UI/Home/btn_recycle", (112, 112), "Recycle bin (`btn_recycle`): drop a ship on it to sell it.",
                  home_button(g_recycle, "slate")),
                sliced("UI/Home/btn_buy_bg", (240, 110), "Quick-buy button (`BuyConnon.SpritesBG`[0]): the ship "
                       "picture (96 px) on the left, the price on the right.",
                       lambda: button(BUTTONS["green"], 240, 110)),
                sliced("UI/Home/btn_buy_recycle_bg", (240, 110), "The quick-buy button while a ship is dragged "
                       "(`SpritesBG`[1]): sell it here.", lambda: button(BUTTONS["red"], 240, 110)),
                S("Altas/img_default_user_pic_ui_tex", (112, 112), "Default avatar of a player without a picture.",
                  home_button(g_avatar, "blue")),
            ]),
    Section("Hero skill buttons", "", [
                S("UI/Skill/skill_rage", (112, 112), "Rage skill button (`fighterSkillBtns`[0]).",
                  skill_button(g_flame, "red")),
                S("UI/Skill/skill_twin", (112, 112), "Twin skill button ([1]).", skill_button(g_twin, "cyan")),
                S("UI/Skill/skill_laser", (112, 112), "Laser skill button ([2]).", skill_button(g_laser, "blue")),
                S("UI/Skill/skill_cooldown", (112, 112), "Cool-down overlay (`activeGo`/`img_progress`): radial fill "
                  "from the top, clockwise; the seconds left are UI text on it.", skill_cooldown),
            ]),
    Section("Spin wheel and lucky draw", "", [
                S("UI/Wheel/wheel_face", (480, 480), "Free spin wheel face with 8 sectors (the first centred at the "
                  "top, clockwise); put each prize icon (64 px) and caption 150 px from the centre.", wheel_face),
                S("UI/Wheel/wheel_pointer", (80, 112), "The wheel's pointer, above the wheel, tip down.",
                  wheel_pointer, pivot="bottom-centre (the tip)"),
                S("UI/Wheel/wheel_hub", (136, 136), "The spin button in the wheel's centre (its pointer up); its "
                  "caption is UI text.", wheel_hub),
                S("UI/Wheel/luckydraw_slot", (120, 120), "A prize slot of the lucky-draw board (tint it yellow or "
                  "white).", lambda: draw_slot(False)),
                S("UI/Wheel/luckydraw_slot_lit", (120, 120), "The running light over the current lucky-draw slot.",
                  lambda: draw_slot(True)),
            ]),
    Section("Rewards and activities", "", [
                S("UI/Reward/chest_closed", (128, 128), "Activity chest not yet opened.", lambda: chest(False)),
                S("UI/Reward/chest_open", (128, 128), "Activity chest opened (claimed).", lambda: chest(True)),
                S("UI/Reward/redpacket_closed", (320, 420), "Big red packet of the red-packet dialogs, closed; put "
                  "`UI/Reward/btn_open` on its seal line (y 200).", lambda: big_redpacket(False)),
                S("UI/Reward/redpacket_open", (320, 420), "Big red packet, opened, coins spilling out; the amount "
                  "is UI text on the body.", lambda: big_redpacket(True)),
                S("UI/Reward/btn_open", (136, 136), "The gold open button of a red packet (its character is UI "
                  "text).", open_button),
                sliced("UI/Reward/day_cell", (120, 150), "Sign-in day cell (day caption in the header band, reward "
                       "below).", lambda: day_cell(False)),
                sliced("UI/Reward/day_cell_today", (120, 150), "Today's sign-in day cell.", lambda: day_cell(True)),
                S("UI/Reward/stamp_signed", (96, 96), "Signed stamp over a day cell or a claimed row.", stamp),
                S("UI/Reward/tech_power", (150, 190), "Cannon tech card: attack power (tech 1001, `Cards`[0]).",
                  tech_card(g_attack, "red")),
                S("UI/Reward/tech_discount", (150, 190), "Cannon tech card: shop price discount (1003, `Cards`[1]).",
                  tech_card(g_discount, "pink")),
                S("UI/Reward/tech_speed", (150, 190), "Cannon tech card: attack speed (1002, `Cards`[2]).",
                  tech_card(g_speed, "blue")),
                S("Sprites/img_loading_UI_TEX", (128, 128), "Placeholder while a remote picture (avatar, prize) "
                  "loads.", icon(g_picture)),
            ]),
    Section("Icons", "Item and feature icons, 128x128 canvases, shown at 48..128 px (`ItemManager.GetIcon` "
            "loads \"icon/\" + name). Show the big ones at up to 160 px in reward dialogs.", [
                S("icon/coin", (128, 128), "Coins (item 1001).", icon(g_coin)),
                S("icon/diamond", (128, 128), "Diamonds (item 1002).", icon(g_diamond)),
                S("icon/img_diamond_UI_TEX", (128, 128), "Diamonds: the small icon of the reward dialog.",
                  icon(g_diamond)),
                S("icon/redpacket", (128, 128), "A red packet.", icon(g_redpacket)),
                S("icon/redpacket_coin", (128, 128), "Red-packet coins (the cash-out balance).", icon(g_redcoin)),
                S("icon/energy", (128, 128), "Energy ore (the cash-out server's ore count).", icon(g_ore)),
                S("icon/income", (128, 128), "Coin income for a time (item 1003).", icon(g_income)),
                S("icon/giftbox", (128, 128), "Gift box (item 3001).", icon(g_giftbox)),
                S("icon/biggiftbox", (128, 128), "Big gift box (item 3002).", icon(g_giftbox, big=True)),
                S("icon/spin_mul", (128, 128), "Next-prize multiplier of the spin wheel (item 3003).",
                  icon(g_spin_mul)),
                S("icon/ship", (128, 128), "A random ship (item 3004).", icon(g_ship)),
                S("icon/video", (128, 128), "Watch a video (price kind 9000; the video mark on buttons).",
                  icon(g_video)),
                S("icon/spin", (128, 128), "Free spin wheel / a free spin.", icon(g_spin)),
                S("icon/lock", (128, 128), "Locked.", icon(g_lock)),
                S("icon/check", (128, 128), "Done / claimed.", icon(g_check)),
                S("icon/clock", (128, 128), "Time, countdowns.", icon(g_clock)),
                S("icon/star", (128, 128), "Activity points, rating.", icon(g_star)),
                S("icon/phone", (128, 128), "Lucky-draw prize: a phone (`rewardSprites`[0]).", icon(g_phone)),
                S("icon/phone_piece", (128, 128), "A phone fragment of the lucky draw.", icon(g_phone_piece)),
                S("icon/tv", (128, 128), "Lucky-draw prize: a TV (`rewardSprites`[1]).", icon(g_tv)),
                S("icon/skill_rage", (128, 128), "Rage skill (hero upgrade rows, `RolebuffinfoData.Image`).",
                  icon(g_flame)),
                S("icon/skill_twin", (128, 128), "Twin skill.", icon(g_twin)),
                S("icon/skill_laser", (128, 128), "Laser skill.", icon(g_laser)),
                S("icon/fighter", (128, 128), "Hero fighter level.", icon(g_fighter_up)),
                S("icon/attack", (128, 128), "Attack power.", icon(g_attack)),
                S("icon/speed", (128, 128), "Attack speed.", icon(g_speed)),
                S("icon/discount", (128, 128), "Price discount.", icon(g_discount)),
                S("icon/automerge", (128, 128), "Auto-merge buff (buff 1001).", icon(g_merge)),
                S("icon/doubleattack", (128, 128), "Double attack speed buff (buff 1002).", icon(g_double_attack)),
                S("icon/ufo_income", (128, 128), "UFO income boost (buff 1003; UFO reward `spritesRewards`[0]).",
                  icon(g_ufo_income)),
                S("icon/music", (128, 128), "Music (settings).", icon(g_music)),
                S("icon/sound", (128, 128), "Sound effects (settings).", icon(g_sound)),
                S("icon/wechat", (128, 128), "WeChat (login and cash-out to WeChat).", icon(g_wechat)),
                S("icon/guest", (128, 128), "Guest player.", icon(g_guest)),
                S("icon/task", (128, 128), "Daily tasks.", icon(g_task)),
                S("icon/calendar", (128, 128), "Sign-in calendar.", icon(g_calendar)),
                S("icon/shop", (128, 128), "Shop.", icon(g_shop)),
                S("icon/settings", (128, 128), "Settings.", icon(g_gear)),
                S("icon/withdraw", (128, 128), "Cash-out.", icon(g_wallet)),
                S("icon/recycle", (128, 128), "Sell a ship.", icon(g_recycle)),
            ]),
]

SECTIONS += [
    Section("Tutorial and consent", "", [
                S("UI/Tutorial/hand", (112, 112), "The tutorial's pointing hand; the fingertip (pivot) is at the "
                  "upper left.", hand, pivot="the fingertip (30, 14)"),
                S("UI/Tutorial/focus_ring", (160, 160), "A glowing ring around the cell or button the tutorial "
                  "points at (pulse its scale).", focus_ring),
                sliced("UI/Tutorial/tip_bubble", (240, 120), "Speech bubble for the tutorial's message lines; the "
                       "tail points down at the lower left.", tip_bubble),
                S("UI/checkbox_on", (44, 44), "Check box ticked (privacy consent).", lambda: checkbox(True)),
                S("UI/checkbox_off", (44, 44), "Check box empty.", lambda: checkbox(False)),
            ]),
]
