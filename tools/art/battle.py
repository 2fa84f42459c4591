"""The battle field's pictures: the backdrop, the planet under attack, drifting stones and planets, the
board's cells and firing slots, the monsters and bosses (seen from above, coming down toward the planet),
the hero fighter and its clone, bullets, effects, drops, gift boxes, the UFO and the life bars.

Imported by game_art.py, which writes the files and the catalogue.
"""

from artkit import (WHITE, Art, Linear, Radial, Rng, Section, Sprite, arc_line, bezier, blob, box, circle, coin_face,
                    dark, dlit, ellipse, envelope, eye, flame, gem, glow, ink, light, line, lit, mirrored, ngon, poly,
                    polar, ring, rotate, scale, sector, sparkle, star, taper, vlit)

# --------------------------------------------------------------------------------------------------
# Backdrop and planets


def backdrop():
    w, h = 720, 1280
    a = Art(w, h, bleed=True)
    a.add(box(-2, -2, w + 4, h + 4), Linear(0, 0, 0, h, ((0, "#070a26"), (0.35, "#1a1050"), (0.62, "#2b1258"),
                                                           (0.85, "#122a66"), (1, "#0a1840"))))
    # nebula clouds, soft and wide
    clouds = [(160, 260, 340, 220, -25, "#ff4fb8", 0.34), (560, 420, 300, 200, 30, "#3fd7ff", 0.26),
              (300, 640, 420, 190, -10, "#8f5bff", 0.34), (620, 120, 220, 160, 15, "#5b7bff", 0.3),
              (90, 900, 300, 200, 20, "#2fb8ff", 0.22), (520, 1030, 360, 210, -20, "#ff6fa0", 0.2),
              (380, 330, 160, 110, 40, "#ffb0f0", 0.22), (200, 520, 180, 90, 15, "#64f0ff", 0.16)]
    for cx, cy, rx, ry, deg, col, s in clouds:
        a.add(rotate(ellipse(cx, cy, rx, ry), cx, cy, deg), glow(col, s))
    # a faint band of the galaxy across the field
    a.add(rotate(ellipse(360, 560, 620, 120), 360, 560, -32), glow("#d8c8ff", 0.16))
    rng = Rng(7)
    groups = {}
    for _ in range(230):
        x, y = rng.uniform(4, w - 4), rng.uniform(4, h - 4)
        size = rng.random()
        col = "#ffffff" if rng.random() < 0.7 else ("#bfe6ff" if rng.random() < 0.6 else "#ffe6a8")
        r = 0.8 if size < 0.55 else (1.3 if size < 0.87 else 2.0)
        groups.setdefault((col, r), []).extend(circle(x, y, r))
    for (col, r), cmds in sorted(groups.items()):
        a.add(cmds, col, None, 0, 0.55 if r < 1 else 0.9)
    # a few bright twinkles with halos
    for _ in range(16):
        x, y, r = rng.uniform(20, w - 20), rng.uniform(20, h - 20), rng.uniform(5, 10)
        a.add(circle(x, y, r * 1.6), glow("#bfe6ff", 0.5))
        a.add(sparkle(x, y, r, 0.16), WHITE, None, 0, 0.95)
    return a


def earth():
    """The top of the home planet, the line the monsters must not reach."""
    w, h = 720, 260
    a = Art(w, h, bleed=True)
    cx, cy, r = 360, 860, 800
    # atmosphere glow around the rim
    a.add(circle(cx, cy, r + 56), Radial(cx, cy, r + 56, ((0, "#7fe8ff", 0), ((r - 24) / (r + 56), "#7fe8ff", 0),
                                                            (r / (r + 56), "#aef6ff", 0.9),
                                                            ((r + 16) / (r + 56), "#56b8ff", 0.4), (1, "#3a7bff", 0))))
    a.add(circle(cx, cy, r), Radial(220, 40, 760, ((0, "#8ae0ff"), (0.22, "#2f9ef0"), (0.55, "#1760c4"),
                                                   (1, "#0b2f7a"))), "#0a1f4f", 5)
    rng = Rng(11)
    land = Linear(0, 0, 1, 1, ((0, "#c6f58a"), (0.45, "#5cc843"), (1, "#2a7f2c")), bbox=True)
    for lx, ly, lr in ((110, 150, 70), (150, 205, 46), (330, 118, 40), (560, 150, 82), (610, 215, 50),
                       (400, 230, 34), (20, 250, 40), (705, 190, 30)):
        a.add(blob(lx, ly, lr, 13, 0.32, rng, rng.uniform(0, 30)), land, "#1d5a22", 3)
        a.add(blob(lx - lr * 0.2, ly - lr * 0.2, lr * 0.35, 9, 0.3, rng), "#e8f8b0", None, 0, 0.4)
    # puffy clouds
    for px, py, n, size in ((230, 100, 4, 14), (470, 92, 5, 13), (650, 118, 3, 12), (60, 170, 4, 13),
                            (300, 190, 4, 15), (500, 235, 5, 14), (200, 250, 3, 12)):
        puff = []
        for k in range(n):
            dy = (3 if k % 2 else -2) * size * 0.18
            puff += circle(px + k * size * 1.1, py + dy, size * (1.1 - 0.12 * abs(k - n / 2)))
        a.add(puff, WHITE, None, 0, 0.8)
    # night side shading toward the lower right, and the lit rim
    a.add(circle(cx, cy, r), Radial(180, 0, 900, ((0, "#000000", 0), (0.6, "#000000", 0), (1, "#02051a", 0.5))))
    a.add(arc_line(cx, cy, r - 5, -30, 30), None, "#e6fbff", 5, 0.6)
    return a


def stone_rock(base, crater, seed, size=200):
    a = Art(size, size)
    c = size / 2
    rng = Rng(seed)
    shape = blob(c, c, size * 0.4, 10, 0.14, rng, rot=rng.uniform(0, 36))
    a.add(shape, Radial(0.32, 0.28, 0.85, ((0, light(base, 0.45)), (0.5, base), (1, dark(base, 0.45))), bbox=True),
          ink(base), 5)
    for _ in range(6):
        d, ang, rr = rng.uniform(0, size * 0.24), rng.uniform(0, 360), rng.uniform(size * 0.05, size * 0.1)
        x, y = polar(c, c, d, ang)
        a.add(circle(x, y, rr), Linear(0, 0, 1, 1, ((0, dark(crater, 0.35)), (1, light(crater, 0.25))), bbox=True),
              dark(base, 0.45), 2)
    a.add(ellipse(c - size * 0.14, c - size * 0.18, size * 0.1, size * 0.05), WHITE, None, 0, 0.35)
    return a


def stone_ringed():
    size = 240
    a = Art(size, size)
    c = size / 2
    ring_paint = Linear(0, 0, 1, 0, ((0, "#ffe3b0"), (0.5, "#e6a45c"), (1, "#a8643a")), bbox=True)

    def ring_half(a0, a1):
        return rotate(scale(sector(c, c, 112, 84, a0, a1), c, c, 1, 0.3), c, c, -18)
    a.add(ring_half(-90, 90), ring_paint, "#5a2f1a", 3)
    planet = circle(c, c, 64)
    a.add(planet, Radial(0.3, 0.28, 0.85, ((0, "#ffd6c8"), (0.45, "#f08a6a"), (1, "#8a3048")), bbox=True),
          "#4a1426", 4)
    for dy, wdt, col in ((-30, 10, "#ffc0a0"), (-6, 8, "#c8506a"), (20, 12, "#ffb08a"), (40, 6, "#b84060")):
        half = (64 ** 2 - dy ** 2) ** 0.5 - 6
        a.add(rotate(line(c - half, c + dy, c + half, c + dy), c, c, -18), None, col, wdt, 0.55)
    a.add(ring_half(90, 270), ring_paint, "#5a2f1a", 3)
    a.add(ellipse(c - 24, c - 28, 16, 9), WHITE, None, 0, 0.4)
    return a


def stone_lava():
    size = 200
    a = Art(size, size)
    c = size / 2
    rng = Rng(31)
    a.add(circle(c, c, 92), glow("#ff6a2a", 0.45))
    a.add(blob(c, c, 76, 11, 0.12, rng), Radial(0.3, 0.28, 0.85, ((0, "#7a5a6a"), (0.5, "#3f2a3a"), (1, "#1b0f1a")),
                                                 bbox=True), "#12070e", 5)
    for pts in (((60, 70), (84, 92), (78, 118), (100, 140)), ((120, 56), (112, 84), (138, 100)),
                ((96, 96), (124, 120), (150, 118)), ((66, 130), (86, 128))):
        crack = [("M",) + pts[0]] + [("L",) + p for p in pts[1:]]
        a.add(crack, None, "#ff5a1a", 7)
        a.add(crack, None, "#ffd24a", 2.5)
    a.add(ellipse(c - 28, c - 32, 16, 8), WHITE, None, 0, 0.25)
    return a


def planet(size, base, bands, seed, clouds=False):
    a = Art(size, size)
    c = size / 2
    r = size * 0.4
    a.add(circle(c, c, size * 0.48), glow(light(base, 0.3), 0.35))
    a.add(circle(c, c, r), Radial(0.3, 0.28, 0.9, ((0, light(base, 0.55)), (0.45, base), (1, dark(base, 0.5))),
                                  bbox=True), ink(base), max(3, size * 0.02))
    rng = Rng(seed)
    for i, col in enumerate(bands):
        dy = -r * 0.6 + i * r * 1.2 / max(1, len(bands) - 1)
        half = (r * r - dy * dy) ** 0.5 - r * 0.1
        if half <= 2:
            continue
        if clouds:
            x0 = c + rng.uniform(-half * 0.9, 0)
            a.add(line(x0, c + dy, x0 + half * rng.uniform(0.5, 0.9), c + dy), None, col, r * 0.09, 0.7)
        else:
            a.add(line(c - half, c + dy, c + half, c + dy), None, col, r * 0.14, 0.5)
    a.add(circle(c, c, r), Radial(0.25, 0.2, 1.0, ((0, "#000000", 0), (0.6, "#000000", 0), (1, "#05041a", 0.45)),
                                  bbox=True))
    a.add(ellipse(c - r * 0.4, c - r * 0.45, r * 0.25, r * 0.13), WHITE, None, 0, 0.45)
    return a


# --------------------------------------------------------------------------------------------------
# Board cells and level dots


def slot(active):
    """A firing slot: a round launch pad; the empty one shows a plus, the taken one glows."""
    s = 128
    a = Art(s, s)
    c = s / 2
    rim = "#ffb23a" if active else "#4fd8ff"
    a.add(ngon(c, c, 60, 8, 22.5, 10), Linear(0, 0, 0, 1, ((0, "#5a6c9a"), (0.5, "#34406a"), (1, "#1c2444")),
                                                 bbox=True), "#0b1230", 4)
    a.add(ngon(c, c, 50, 8, 22.5, 8), None, rim if active else "#6f86b8", 3, 0.9 if active else 0.6)
    a.add(circle(c, c, 40), Radial(0.5, 0.5, 0.5, ((0, light(rim, 0.3), 0.55 if active else 0.25),
                                                    (0.75, rim, 0.25 if active else 0.08), (1, rim, 0)), bbox=True))
    a.add(circle(c, c, 38), None, rim, 3, 0.85)
    for deg in (45, 135, 225, 315):
        x, y = polar(c, c, 51, deg)
        a.add(circle(x, y, 3.5), light(rim, 0.4) if active else "#8aa0d0")
    if not active:
        plus = [(-7, -24), (7, -24), (7, -7), (24, -7), (24, 7), (7, 7), (7, 24), (-7, 24), (-7, 7), (-24, 7),
                (-24, -7), (-7, -7)]
        a.add(poly([(c + x, c + y) for x, y in plus], 3), Linear(0, 0, 0, 1, ((0, "#c8f6ff"), (1, "#4fd8ff")),
                                                                  bbox=True), "#0d4a6a", 3)
    else:
        a.add(circle(c, c, 22), None, light(rim, 0.35), 2.5, 0.7)
    a.add(arc_line(c, c, 56, -70, -20), None, WHITE, 3, 0.35)
    return a


def platform(taken):
    """A storage cell of the board: a rounded tile, brighter while it holds something."""
    s = 128
    a = Art(s, s)
    top = "#4a66b8" if taken else "#2a3a78"
    a.add(box(5, 8, 118, 116, 22), "#0e1638", None, 0, 0.75)
    a.add(box(5, 4, 118, 114, 22), Linear(0, 0, 0, 1, ((0, light(top, 0.2)), (1, dark(top, 0.25))), bbox=True),
          "#0e1638", 3.5)
    a.add(box(14, 12, 100, 96, 16), Radial(0.5, 0.45, 0.6, ((0, light(top, 0.35 if taken else 0.12)), (1, top)),
                                           bbox=True), "#8fb0ff" if taken else "#4e64a8", 2, 0.9)
    a.add([("M", 18, 30), ("Q", 18, 16, 32, 16), ("L", 70, 16)], None, WHITE, 3, 0.35 if taken else 0.15)
    return a


def level_dot(active):
    s = 28
    a = Art(s, s)
    if active:
        a.add(circle(14, 14, 13), glow("#ffd24a", 0.6))
        a.add(circle(14, 14, 9), lit("#ffc02a", 0.3), "#7a3a00", 2.5)
        a.add(circle(11, 11, 2.6), WHITE, None, 0, 0.85)
    else:
        a.add(circle(14, 14, 9), Linear(0, 0, 0, 1, ((0, "#5a6488"), (1, "#2a3050")), bbox=True), "#10142a", 2.5)
        a.add(circle(14, 14, 4), "#1c2140")
    return a


def board_deck():
    """The deck the board stands on, under the battle field."""
    w, h = 720, 560
    a = Art(w, h, bleed=True)
    a.add(box(-2, -2, w + 4, h + 4), Linear(0, 0, 0, h, ((0, "#2a3470"), (0.08, "#1e2758"), (1, "#121838"))))
    # a lit lip along the top edge
    a.add(box(-2, -2, w + 4, 14), Linear(0, 0, 0, 14, ((0, "#9fd8ff"), (1, "#3a5cb0"))))
    a.add(line(-2, 13, w + 2, 13), None, "#0a0f28", 3)
    # faint panel seams
    for x in (180, 360, 540):
        a.add(line(x, 24, x, h + 2), None, "#0c1230", 2, 0.6)
        a.add(line(x + 2, 24, x + 2, h + 2), None, "#3a4a90", 1, 0.35)
    for y in (200, 380):
        a.add(line(-2, y, w + 2, y), None, "#0c1230", 2, 0.5)
    rng = Rng(5)
    dots = []
    for _ in range(40):
        dots.extend(circle(rng.uniform(10, w - 10), rng.uniform(30, h - 10), 1.6))
    a.add(dots, "#5a70c0", None, 0, 0.35)
    return a


# --------------------------------------------------------------------------------------------------
# Monsters: normal ones face down (toward the planet); their trailing parts point up.


def monster_slime():
    s = 100
    a = Art(s, s)
    g = "#6ee03a"
    for x, top in ((26, 10), (44, 6), (58, 8), (74, 12)):
        a.add(poly([(x - 6, 40), (x, top), (x + 6, 40)], 4), dlit(g), ink(g), 3)
    a.add(poly([(12, 52), (20, 24), (50, 16), (80, 24), (88, 52), (84, 80), (68, 92), (50, 88), (32, 92),
                (16, 80)], 14), lit(g), ink(g), 4)
    a.add(ellipse(36, 70, 6, 4), dark(g, 0.2), None, 0, 0.5)
    a.add(ellipse(70, 74, 5, 3), dark(g, 0.2), None, 0, 0.5)
    eye(a, 50, 52, 17, "#ff4f6a", 0.0, ink(g), (0, 0.35))
    a.add([("M", 40, 78), ("Q", 50, 86, 60, 78)], None, ink(g), 3)
    a.gloss(30, 34, 9, 5)
    return a


def monster_beetle():
    s = 110
    a = Art(s, s)
    c = s / 2
    v = "#9b59ff"
    o = ink(v)
    for side in (1, -1):
        for y, reach in ((40, 44), (56, 46), (72, 42)):
            leg = [("M", c + side * 22, y), ("L", c + side * reach, y + 6), ("L", c + side * (reach + 4), y + 18)]
            a.add(leg, None, o, 6)
            a.add(leg, None, "#c9a6ff", 2.5)
    # mandibles toward the planet
    for side in (1, -1):
        a.add(poly([(c + side * 8, 84), (c + side * 20, 92), (c + side * 14, 106), (c + side * 6, 98)], 3),
              dlit("#ffcf4a"), ink("#ffcf4a"), 3)
    a.add(mirrored([(c, 10, 8), (c + 24, 18, 12), (c + 32, 48, 14), (c + 26, 78, 12), (c + 12, 94, 6),
                    (c, 96)], c), lit(v), o, 4)
    # wing case seam and spots
    a.add(line(c, 16, c, 70), None, o, 3)
    for x, y, r in ((c - 14, 34, 5), (c + 14, 34, 5), (c - 18, 54, 4), (c + 18, 54, 4)):
        a.add(circle(x, y, r), "#e8d2ff", None, 0, 0.8)
    a.add(mirrored([(c, 68, 4), (c + 20, 72, 6), (c + 18, 90, 6), (c, 96)], c), lit(dark(v, 0.15)), o, 3)
    eye(a, c - 9, 82, 6, "#ff3a3a", 0.6, o, (0, 0.3))
    eye(a, c + 9, 82, 6, "#ff3a3a", 0.6, o, (0, 0.3))
    a.gloss(c - 14, 24, 7, 4)
    return a


def monster_squid():
    s = 104
    a = Art(s, s)
    c = s / 2
    p = "#ff5fb0"
    o = ink(p)
    # trailing tentacles (upward)
    for x, bend in ((c - 24, -10), (c - 10, -6), (c + 10, 6), (c + 24, 10)):
        t = [("M", x - 5, 50), ("Q", x + bend - 4, 26, x + bend * 0.3, 6), ("Q", x + bend + 6, 26, x + 5, 50),
             ("Z",)]
        a.add(t, dlit(light(p, 0.15)), o, 3)
    a.add(mirrored([(c, 30, 12), (c + 30, 40, 16), (c + 36, 64, 16), (c + 26, 88, 14), (c, 98)], c),
          lit(p), o, 4)
    for x, y in ((c - 20, 54), (c + 22, 60), (c - 6, 44), (c + 8, 86)):
        a.add(circle(x, y, 3.5), light(p, 0.55), None, 0, 0.8)
    eye(a, c - 12, 70, 10, "#4ff0ff", 0.0, o, (0, 0.35))
    eye(a, c + 12, 70, 10, "#4ff0ff", 0.0, o, (0, 0.35))
    a.gloss(c - 16, 44, 8, 4)
    return a


def monster_drone():
    s = 108
    a = Art(s, s)
    c = s / 2
    m = "#b8c4d8"
    o = "#1a2232"
    # spikes around the rim
    for k in range(8):
        deg = 22.5 + 45 * k
        x0, y0 = polar(c, c, 40, deg - 8)
        x1, y1 = polar(c, c, 51, deg)
        x2, y2 = polar(c, c, 40, deg + 8)
        a.add(poly([(x0, y0), (x1, y1), (x2, y2)], 1.5), dlit("#ff8a3a"), ink("#ff8a3a"), 2.5)
    a.add(circle(c, c, 42), Radial(0.32, 0.3, 0.85, ((0, "#ffffff"), (0.3, m), (1, "#4a566c")), bbox=True), o, 4)
    a.add(circle(c, c, 30), None, "#5a667e", 3)
    for k in range(6):
        x, y = polar(c, c, 36, 30 + 60 * k)
        a.add(circle(x, y, 3.2), "#ffd24a", o, 1.5)
    # the red eye looks down
    a.add(circle(c, c + 2, 20), Radial(0.5, 0.5, 0.5, ((0, "#ff8a8a"), (0.5, "#ff2a2a"), (1, "#7a0010")),
                                       bbox=True), o, 3.5)
    a.add(circle(c, c + 9, 8), "#2a0008")
    a.add(circle(c + 2, c + 10, 3), "#ffd0d0")
    a.add(circle(c - 7, c - 6, 4.5), WHITE, None, 0, 0.85)
    a.gloss(c - 20, c - 22, 9, 4)
    return a


def monster_manta():
    s = 118
    a = Art(s, s)
    c = s / 2
    t = "#28d8d0"
    o = ink(t)
    # tail trailing up
    a.add([("M", c - 4, 40), ("Q", c - 2, 18, c + 8, 4), ("Q", c + 6, 22, c + 4, 40), ("Z",)], dlit(t), o, 3)
    a.add(mirrored([(c, 26, 10), (c + 20, 34, 10), (c + 54, 62, 6), (c + 50, 72, 6), (c + 24, 70, 10),
                    (c + 16, 96, 8), (c, 106)], c), lit(t), o, 4)
    for side in (1, -1):
        a.add([("M", c + side * 22, 48), ("Q", c + side * 36, 58, c + side * 46, 64)], None, light(t, 0.5), 3,
              0.7)
    # head fins reaching down
    for side in (1, -1):
        a.add(poly([(c + side * 8, 92), (c + side * 20, 90), (c + side * 16, 110)], 3), dlit(dark(t, 0.1)), o, 3)
    eye(a, c - 11, 78, 7, "#ffe04a", 0.5, o, (0, 0.3))
    eye(a, c + 11, 78, 7, "#ffe04a", 0.5, o, (0, 0.3))
    a.gloss(c - 14, 40, 8, 4)
    return a


def monster_urchin():
    s = 104
    a = Art(s, s)
    c = s / 2
    r = "#ff3d4f"
    o = ink(r)
    a.add(star(c, c, 50, 30, 12, 15, 3), Linear(0, 0, 1, 1, ((0, "#ffb0a0"), (0.5, "#ff5a4a"), (1, "#9a1020")),
                                                 bbox=True), o, 3.5)
    a.add(circle(c, c, 32), lit(r), o, 4)
    eye(a, c, c + 2, 16, "#ffe04a", 0.55, o, (0, 0.4))
    a.add([("M", c - 10, c + 24), ("L", c - 5, c + 20), ("L", c, c + 24), ("L", c + 5, c + 20), ("L", c + 10, c + 24)],
          None, o, 2.5)
    a.gloss(c - 16, c - 18, 7, 4)
    return a


def monster_crab():
    s = 116
    a = Art(s, s)
    c = s / 2
    r = "#ff8a2a"
    o = ink(r)
    for side in (1, -1):
        for y, reach in ((42, 46), (54, 48), (66, 46)):
            a.add([("M", c + side * 24, y), ("L", c + side * reach, y - 10), ("L", c + side * (reach + 2), y - 22)],
                  None, o, 6)
            a.add([("M", c + side * 24, y), ("L", c + side * reach, y - 10), ("L", c + side * (reach + 2), y - 22)],
                  None, light(r, 0.3), 2.5)
        # arms and big claws in front (down)
        a.add([("M", c + side * 20, 74), ("Q", c + side * 38, 80, c + side * 34, 92)], None, o, 8)
        a.add([("M", c + side * 20, 74), ("Q", c + side * 38, 80, c + side * 34, 92)], None, r, 4)
        claw = [("M", c + side * 26, 96), ("Q", c + side * 22, 84, c + side * 34, 82),
                ("Q", c + side * 48, 84, c + side * 46, 100), ("Q", c + side * 44, 112, c + side * 34, 112),
                ("L", c + side * 36, 102), ("L", c + side * 28, 108), ("Z",)]
        a.add(claw, dlit(light(r, 0.1)), o, 3)
    a.add(mirrored([(c, 22, 10), (c + 30, 28, 14), (c + 38, 54, 14), (c + 24, 80, 10), (c, 84)], c), lit(r), o, 4)
    for x, y in ((c - 14, 36), (c + 12, 40), (c, 30), (c - 4, 52), (c + 18, 58)):
        a.add(circle(x, y, 2.6), light(r, 0.5), None, 0, 0.8)
    for side in (1, -1):
        a.add(line(c + side * 8, 78, c + side * 10, 88), None, o, 3)
        eye(a, c + side * 10, 90, 6, "#3a2a1a", 0.0, o, (0, 0.3))
    a.gloss(c - 16, 36, 8, 4)
    return a


def monster_wasp():
    s = 112
    a = Art(s, s)
    c = s / 2
    y = "#ffd23a"
    o = "#241a06"
    # translucent wings
    for side in (1, -1):
        wing = [("M", c + side * 10, 44), ("Q", c + side * 50, 14, c + side * 48, 44), ("Q", c + side * 44, 62,
                                                                                      c + side * 12, 54), ("Z",)]
        a.add(wing, Linear(0, 0, 1, 1, ((0, "#f2fdff"), (1, "#9fe0ff")), bbox=True), "#3a6a8a", 2.5, 0.85)
        a.add([("M", c + side * 14, 48), ("Q", c + side * 34, 34, c + side * 46, 40)], None, "#6aa8c8", 1.5)
    # abdomen trails up, striped
    abd = mirrored([(c, 4, 6), (c + 13, 12, 10), (c + 16, 30, 10), (c + 10, 46, 6), (c, 48)], c)
    a.add(abd, lit(y), o, 3.5)
    for yy, half in ((18, 14), (30, 15)):
        a.add(box(c - half, yy, 2 * half, 6, 2), "#2a2010")
    a.add(poly([(c - 3, 6), (c, -0.0 + 2), (c + 3, 6)]), o)
    a.add(mirrored([(c, 44, 6), (c + 16, 50, 8), (c + 16, 66, 8), (c, 70)], c), lit("#3a3020"), o, 3)
    a.add(mirrored([(c, 66, 8), (c + 18, 72, 10), (c + 16, 94, 8), (c, 100)], c), lit(y), o, 3.5)
    for side in (1, -1):
        a.add([("M", c + side * 6, 98), ("Q", c + side * 8, 108, c + side * 16, 108)], None, o, 3)
        eye(a, c + side * 9, 82, 7, "#ff2a6a", 0.4, o, (0, 0.35))
    a.gloss(c - 8, 16, 4, 3)
    return a


# --------------------------------------------------------------------------------------------------
# Bosses: bigger, armoured, angry.


def boss_hive():
    s = 260
    a = Art(s, s)
    c = s / 2
    g = "#7ad83a"
    p = "#a040ff"
    o = "#140a24"
    a.add(circle(c, c, 126), glow("#b070ff", 0.35))
    # trailing organic pods (up)
    for x, top, r in ((c - 70, 30, 20), (c + 70, 30, 20), (c - 34, 14, 16), (c + 34, 14, 16), (c, 8, 14)):
        a.add(ellipse(x, top + r, r * 0.8, r * 1.2), lit(p), o, 4)
        a.add(circle(x, top + r * 1.2, r * 0.35), "#ffe04a", None, 0, 0.9)
    # spiked shell
    spikes = []
    for k in range(14):
        deg = 180 + (k - 6.5) * 20
        spikes.append(polar(c, c + 20, 112 if k % 2 == 0 else 96, deg + 90))
    a.add(mirrored([(c, 40, 30), (c + 70, 54, 30), (c + 112, 110, 20), (c + 100, 170, 24), (c + 60, 214, 20),
                    (c, 230)], c), lit(p), o, 5)
    a.add(mirrored([(c, 70, 24), (c + 56, 82, 24), (c + 86, 122, 20), (c + 74, 170, 20), (c + 40, 196, 16),
                    (c, 204)], c), lit(g), o, 4)
    for side in (1, -1):
        for dx, dy, r in ((44, 110, 9), (62, 148, 8), (30, 172, 7)):
            a.add(circle(c + side * dx, dy, r), dark(g, 0.35), None, 0, 0.6)
        a.add(poly([(c + side * 96, 140), (c + side * 126, 168), (c + side * 100, 176)], 4), dlit("#ffd24a"),
              ink("#ffd24a"), 3)
        a.add(poly([(c + side * 84, 190), (c + side * 104, 222), (c + side * 74, 214)], 4), dlit("#ffd24a"),
              ink("#ffd24a"), 3)
    # a row of angry eyes
    eye(a, c, 150, 24, "#ff3030", 0.6, o, (0, 0.35))
    for side in (1, -1):
        eye(a, c + side * 46, 132, 14, "#ff3030", 0.6, o, (0, 0.35))
    # fanged mouth
    a.add(mirrored([(c, 188, 4), (c + 34, 186, 8), (c + 26, 208, 8), (c, 214)], c), "#3a0a1a", o, 4)
    for x in (c - 20, c - 7, c + 7, c + 20):
        a.add(poly([(x - 5, 189), (x + 5, 189), (x, 201)], 1), WHITE)
    a.gloss(c - 60, 84, 20, 9)
    return a


def boss_kraken():
    s = 280
    a = Art(s, s)
    c = s / 2
    r = "#ff3a4a"
    o = ink(r)
    a.add(circle(c, c, 136), glow("#ff5a3a", 0.3))
    # eight tentacles from under the head, trailing up and out, their tips curling
    for side in (1, -1):
        for k, (sx, sy, tx, ty, curl) in enumerate(((28, 214, 128, 150, 18), (36, 196, 124, 86, 22),
                                                    (34, 170, 102, 34, 20), (18, 150, 44, 22, 14))):
            pts = bezier((c + side * sx, sy), (c + side * (sx + 70), sy + 10), (c + side * (tx - 30), ty + 40),
                         (c + side * tx, ty), 14)
            pts.append((c + side * (tx - curl * 0.4), ty - curl * 0.6))
            t = taper(pts, 28 - 3 * k, 7)
            a.add(t, dlit(light(r, 0.05)), o, 4)
            for f in (0.3, 0.5, 0.7):
                px, py = pts[int(f * 14)]
                a.add(circle(px, py, 5 * (1.2 - f)), "#ffd0c8", None, 0, 0.85)
    # mantle and head (toward the planet)
    a.add(mirrored([(c, 52, 30), (c + 44, 70, 30), (c + 62, 140, 26), (c + 58, 210, 24), (c + 30, 250, 14),
                    (c, 258)], c), lit(r), o, 5)
    for x, y, rr in ((c - 30, 110, 9), (c + 28, 104, 11), (c, 88, 7), (c - 44, 160, 7), (c + 46, 168, 8)):
        a.add(circle(x, y, rr), dark(r, 0.3), None, 0, 0.55)
    # a glowing third eye on the brow
    a.add(circle(c, 148, 24), glow("#c04aff", 0.8))
    a.add(mirrored([(c, 138, 2), (c + 20, 148, 12), (c, 158, 2)], c), Radial(0.5, 0.5, 0.6, (
        (0, WHITE), (0.4, "#f0c0ff"), (1, "#9a2aff")), bbox=True), o, 3)
    a.add(ellipse(c, 148, 3, 8), "#2a0640")
    for side in (1, -1):
        a.add([("M", c + side * 16, 128), ("Q", c + side * 40, 120, c + side * 50, 138)], None, dark(r, 0.45), 5)
    for side in (1, -1):
        eye(a, c + side * 30, 190, 17, "#ffe04a", 0.75, o, (0, 0.4))
    a.add(mirrored([(c, 224, 4), (c + 20, 226, 6), (c + 12, 244, 6), (c, 246)], c), "#3a0614", o, 3.5)
    for x in (c - 10, c, c + 10):
        a.add(poly([(x - 4, 226), (x + 4, 226), (x, 236)], 1), WHITE)
    a.gloss(c - 40, 100, 18, 8)
    return a


def boss_warship():
    s = 280
    a = Art(s, s)
    c = s / 2
    hull = "#5a4a8a"
    o = "#0e0820"
    a.add(circle(c, c, 136), glow("#ff3ac8", 0.3))
    # engine glow at the back (top)
    for x in (c - 50, c, c + 50):
        a.add(ellipse(x, 24, 16, 22), glow("#ff5ae0", 0.9, WHITE))
    # swept wings with spikes
    a.add(mirrored([(c, 40, 10), (c + 56, 30, 8), (c + 128, 70, 6), (c + 120, 110, 8), (c + 80, 120, 10),
                    (c + 100, 176, 6), (c + 60, 170, 10), (c + 40, 210, 8), (c, 200)], c),
          Linear(0, 0, 1, 1, ((0, "#a896d8"), (0.5, hull), (1, "#241a40")), bbox=True), o, 5)
    for side in (1, -1):
        a.add(poly([(c + side * 104, 80), (c + side * 134, 150), (c + side * 92, 112)], 3), dlit("#d0c4f0"), o, 3)
        a.add(line(c + side * 40, 70, c + side * 110, 96), None, "#ff4ad8", 4, 0.9)
        a.add(line(c + side * 40, 70, c + side * 110, 96), None, "#ffd0f6", 1.5)
        # cannon pods pointing down
        a.add(box(c + side * 70 - 8, 128, 16, 54, 5), dlit("#8a8aa8"), o, 3)
        a.add(box(c + side * 70 - 5, 176, 10, 12, 2), "#ff4ad8", o, 2)
    a.add(box(c - 60, 22, 20, 30, 6), dlit("#6a6a8a"), o, 3)
    a.add(box(c - 10, 18, 20, 34, 6), dlit("#6a6a8a"), o, 3)
    a.add(box(c + 40, 22, 20, 30, 6), dlit("#6a6a8a"), o, 3)
    # central hull: a prow pointing down at the planet
    a.add(mirrored([(c, 30, 10), (c + 34, 50, 12), (c + 44, 150, 12), (c + 22, 236, 6), (c, 262)], c),
          Linear(0, 0, 1, 0, ((0, "#b8aae8"), (0.49, "#7a68b0"), (0.51, "#5a4a8a"), (1, "#2a1e4a")), bbox=True), o, 5)
    a.add(mirrored([(c, 200, 4), (c + 14, 214, 4), (c, 254)], c), "#ff3ac8", o, 3)
    # the bridge: a glowing angry visor
    a.add(mirrored([(c, 96, 8), (c + 28, 106, 8), (c + 24, 138, 8), (c, 146)], c), "#1a1030", o, 4)
    for side in (1, -1):
        a.add(poly([(c + side * 4, 122), (c + side * 24, 112), (c + side * 20, 128), (c + side * 6, 132)], 2),
              "#ff2a6a")
        a.add(poly([(c + side * 8, 122), (c + side * 20, 116), (c + side * 18, 124)], 1), "#ffd0e0")
    a.add(line(c, 160, c, 196), None, "#ff4ad8", 5)
    a.add(line(c, 160, c, 196), None, "#ffe0fa", 2)
    a.gloss(c - 20, 70, 12, 5)
    return a


def boss_scorpion():
    s = 300
    a = Art(s, s)
    c = s / 2
    g = "#ffb020"
    o = "#2a1400"
    a.add(circle(c, c, 146), glow("#ffcf3a", 0.28))
    # legs
    for side in (1, -1):
        for y, reach in ((120, 100), (146, 110), (172, 104), (196, 92)):
            leg = [("M", c + side * 40, y), ("L", c + side * reach, y - 16), ("L", c + side * (reach + 16), y + 12)]
            a.add(leg, None, o, 10)
            a.add(leg, None, "#c07a10", 5)
    # tail curling up behind, with a glowing stinger
    tail = [(c, 92), (c - 10, 70), (c - 4, 48), (c + 14, 32), (c + 34, 28)]
    for i, (x, y) in enumerate(tail):
        r = 20 - i * 2.4
        a.add(circle(x, y, r), lit(g), o, 4)
    a.add(poly([(c + 40, 14), (c + 66, 30), (c + 42, 44)], 5), dlit("#ff3ab0"), ink("#ff3ab0"), 4)
    a.add(circle(c + 50, 30, 9), glow("#ff6ad0", 0.9, WHITE))
    # pincers in front, reaching toward the planet
    for side in (1, -1):
        a.add([("M", c + side * 34, 210), ("Q", c + side * 74, 220, c + side * 70, 246)], None, o, 16)
        a.add([("M", c + side * 34, 210), ("Q", c + side * 74, 220, c + side * 70, 246)], None, g, 9)
        pincer = [("M", c + side * 56, 250), ("Q", c + side * 48, 226, c + side * 72, 226),
                  ("Q", c + side * 102, 230, c + side * 96, 262), ("Q", c + side * 92, 290, c + side * 70, 290),
                  ("L", c + side * 76, 270), ("L", c + side * 60, 280), ("Z",)]
        a.add(pincer, dlit(light(g, 0.1)), o, 4)
    # armoured body segments
    for y0, half, hgt in ((86, 46, 40), (118, 54, 40), (150, 56, 42)):
        a.add(box(c - half, y0, 2 * half, hgt, 18), vlit(g), o, 4)
        a.add(line(c - half + 12, y0 + 8, c + half - 12, y0 + 8), None, light(g, 0.55), 3, 0.7)
    # crowned head
    a.add(mirrored([(c, 176, 16), (c + 48, 186, 16), (c + 40, 226, 14), (c, 240)], c), lit("#ff7a1a"), o, 5)
    for side in (1, -1):
        a.add(poly([(c + side * 14, 184), (c + side * 30, 162), (c + side * 34, 188)], 3), dlit("#fff0a0"), o, 3)
        eye(a, c + side * 18, 206, 11, "#9a2aff", 0.8, o, (0, 0.4))
    a.add(poly([(c - 10, 228), (c, 238), (c + 10, 228)], 2), "#3a0a00", o, 2.5)
    a.gloss(c - 28, 98, 14, 6)
    return a


# --------------------------------------------------------------------------------------------------
# The hero


def fighter(clone=False):
    s = 128
    a = Art(s, s)
    c = s / 2
    if clone:
        hull, wing, o, alpha = "#8af4ff", "#3ac8ff", "#0a4a7a", 0.8
    else:
        hull, wing, o, alpha = "#ffffff", "#ff5a3a", "#1a1a30", 1.0
    glow_col = "#7ff0ff" if clone else "#ffb84a"
    if clone:
        a.add(circle(c, c, 62), glow("#5ae0ff", 0.4))
    for x in (c - 14, c + 14):
        a.add(ellipse(x, 112, 9, 14), glow(glow_col, 0.8))
        a.add(flame(x, 100, 124, 11), Radial(0.5, 0, 1, ((0, WHITE), (0.4, light(glow_col, 0.3)), (1, glow_col, 0)),
                                            bbox=True))
    # forward-swept wings
    wing_paint = Linear(0, 0, 1, 1, ((0, light(wing, 0.45), alpha), (0.5, wing, alpha), (1, dark(wing, 0.3), alpha)),
                        bbox=True)
    a.add(mirrored([(c, 52), (c + 30, 58, 4), (c + 56, 84, 4), (c + 54, 96, 3), (c + 22, 92, 4), (c, 94)], c),
          wing_paint, o, 3.5)
    for side in (1, -1):
        a.add(poly([(c + side * 50, 70), (c + side * 54, 60), (c + side * 58, 72), (c + side * 56, 90)], 2),
              light(hull, 0.2) if not clone else "#c8faff", o, 2.5)
        a.add(line(c + side * 24, 68, c + side * 48, 86), None, WHITE, 2, 0.6)
    # tail fins
    a.add(mirrored([(c, 76), (c + 22, 92, 3), (c + 24, 104, 2), (c + 10, 102), (c, 100)], c),
          dlit(dark(hull, 0.15) if not clone else wing), o, 3)
    # fuselage
    body_paint = (Linear(0, 0, 1, 0, ((0, "#ffffff"), (0.49, "#eef2fa"), (0.51, "#c8d0e0"), (1, "#8a94ac")),
                         bbox=True) if not clone else
                  Linear(0, 0, 1, 0, ((0, "#e8fdff", alpha), (0.5, hull, alpha), (1, "#2ab0e8", alpha)), bbox=True))
    a.add(mirrored([(c, 4, 2), (c + 8, 22, 6), (c + 14, 58, 6), (c + 16, 96, 5), (c + 10, 106, 3), (c, 108)], c),
          body_paint, o, 3.5)
    stripe = "#ff5a3a" if not clone else WHITE
    a.add(mirrored([(c, 10), (c + 5, 20), (c + 2, 22), (c, 16)], c), stripe, None)
    for side in (1, -1):
        a.add(line(c + side * 9, 60, c + side * 12, 92), None, stripe, 3, 0.9)
    a.add(mirrored([(c, 28, 4), (c + 7, 38, 5), (c + 6, 54, 4), (c, 58)], c),
          Radial(0.35, 0.3, 0.8, ((0, WHITE), (0.3, "#8ae8ff"), (1, "#1a6ad8")), bbox=True), o, 2.5)
    a.add(ellipse(c - 2.5, 38, 1.8, 5), WHITE, None, 0, 0.8)
    # wing-tip guns
    for side in (1, -1):
        a.add(box(c + side * 36 - 2.5, 50, 5, 22, 2), "#d8dce8" if not clone else "#c8faff", o, 2)
    return a


def rage_aura():
    s = 200
    a = Art(s, s)
    c = s / 2
    a.add(circle(c, c, 96), Radial(c, c, 96, ((0, "#ff4a1a", 0.12), (0.5, "#ff4a1a", 0.3), (0.7, "#ff6a1a", 0.55),
                                               (1, "#ff4a1a", 0))))
    flames = []
    for k in range(14):
        deg = k * 360 / 14
        x0, y0 = polar(c, c, 56, deg - 12)
        x1, y1 = polar(c, c, 92 if k % 2 == 0 else 80, deg + 6)
        x2, y2 = polar(c, c, 56, deg + 12)
        mx, my = polar(c, c, 74, deg - 8)
        flames += [("M", x0, y0), ("Q", mx, my, x1, y1), ("L", x2, y2), ("Z",)]
    a.add(flames, Radial(c, c, 94, ((0, "#ffe07a"), (0.6, "#ff9a2a"), (1, "#ff3a1a"))), "#a01a00", 2, 0.85)
    a.add(ring(c, c, 62, 48), Radial(c, c, 62, ((0, "#ff6a2a", 0), (0.8, "#ffd24a", 0.9), (1, "#ff8a2a", 0.2))))
    a.add(circle(c, c, 54), None, "#fff0a0", 3, 0.7)
    return a


def laser_beam():
    """A vertical segment of the hero's laser; every row is the same, so it stretches to any length."""
    w, h = 96, 256
    a = Art(w, h, bleed=True)
    a.add(box(0, -2, w, h + 4), Linear(0, 0, w, 0, ((0, "#3af0ff", 0), (0.18, "#3ad8ff", 0.35), (0.34, "#5af4ff", 0.85),
                                                     (0.44, "#d8fdff"), (0.5, WHITE), (0.56, "#d8fdff"),
                                                     (0.66, "#5af4ff", 0.85), (0.82, "#3ad8ff", 0.35),
                                                     (1, "#3af0ff", 0))))
    return a


def laser_flare():
    s = 160
    a = Art(s, s)
    c = s / 2
    a.add(circle(c, c, 78), glow("#3ad8ff", 0.7, WHITE))
    a.add(star(c, c, 76, 10, 4, 0), Radial(0.5, 0.5, 0.5, ((0, WHITE), (0.5, "#bff8ff", 0.8), (1, "#3ad8ff", 0)),
                                          bbox=True))
    a.add(star(c, c, 44, 8, 4, 45), Radial(0.5, 0.5, 0.5, ((0, WHITE), (1, "#7ff0ff", 0)), bbox=True))
    a.add(circle(c, c, 16), WHITE)
    return a


# --------------------------------------------------------------------------------------------------
# Bullets (nose up)


def bullet_shell():
    a = Art(20, 40)
    a.add(ellipse(10, 30, 8, 9), glow("#ffb020", 0.7))
    a.add(mirrored([(10, 3, 2), (16, 12, 6), (16, 30, 2), (10, 33)], 10),
          Linear(0, 0, 1, 0, ((0, "#fff6c0"), (0.5, "#ffd030"), (1, "#c07800")), bbox=True), "#5a3400", 2.5)
    a.add(line(5, 24, 15, 24), None, "#7a4a00", 2)
    a.add(ellipse(8, 13, 1.8, 5), WHITE, None, 0, 0.85)
    return a


def bullet_plasma():
    a = Art(24, 48)
    a.add(ellipse(12, 24, 11, 22), glow("#3a8aff", 0.6))
    a.add([("M", 12, 5), ("Q", 20, 16, 19, 26), ("Q", 18, 40, 12, 44), ("Q", 6, 40, 5, 26), ("Q", 4, 16, 12, 5),
           ("Z",)], Radial(0.5, 0.35, 0.7, ((0, WHITE), (0.4, "#9fe0ff"), (1, "#2a6aff")), bbox=True), "#0a2a8a", 2)
    a.add(ellipse(12, 18, 3, 7), WHITE, None, 0, 0.9)
    return a


def bullet_needle():
    a = Art(12, 48)
    a.add(box(1.5, 2, 9, 44, 4.5), glow("#3aff7a", 0.8))
    a.add(box(4, 3, 4, 42, 2), Linear(0, 0, 0, 1, ((0, WHITE), (0.5, "#c8ffd0"), (1, "#3aff7a", 0.3)), bbox=True))
    return a


def bullet_missile():
    a = Art(24, 56)
    a.add(flame(12, 38, 54, 8), Radial(0.5, 0, 1, ((0, WHITE), (0.4, "#ffd24a"), (1, "#ff5a1a", 0)), bbox=True))
    for side in (1, -1):
        a.add(poly([(12 + side * 4, 28), (12 + side * 10, 38), (12 + side * 10, 42), (12 + side * 4, 40)], 1),
              "#c8202a", "#3a0608", 2)
    a.add(mirrored([(12, 3, 2), (16, 12, 3), (16, 40, 2), (12, 40)], 12),
          Linear(0, 0, 1, 0, ((0, WHITE), (0.5, "#d8dce8"), (1, "#7a8298")), bbox=True), "#1a1e2a", 2)
    a.add(mirrored([(12, 3, 2), (16, 12, 1), (16, 16), (12, 16)], 12), "#ff3a3a")
    return a


def bullet_orb():
    a = Art(32, 32)
    a.add(circle(16, 16, 15), glow("#c04aff", 0.7))
    a.add(circle(16, 16, 9), Radial(0.4, 0.35, 0.7, ((0, WHITE), (0.35, "#f0b0ff"), (1, "#8a1aff")), bbox=True),
          "#3a0a6a", 2)
    a.add(circle(13, 13, 2.5), WHITE, None, 0, 0.9)
    return a


def bullet_star():
    a = Art(32, 32)
    a.add(circle(16, 16, 15), glow("#ff7ac8", 0.6))
    a.add(star(16, 16, 13, 5.5, 5, 0, 1), Linear(0, 0, 1, 1, ((0, "#fff0fa"), (0.5, "#ff8ad0"), (1, "#d02a8a")),
                                                 bbox=True), "#5a0a3a", 2)
    a.add(circle(16, 16, 2.5), WHITE, None, 0, 0.9)
    return a


# --------------------------------------------------------------------------------------------------
# Effects


def boom(frame):
    s = 160
    a = Art(s, s)
    c = s / 2
    rng = Rng(40 + frame)
    if frame == 1:
        a.add(circle(c, c, 44), glow("#ffd24a", 0.9, WHITE))
        a.add(star(c, c, 40, 12, 8, 10), Radial(0.5, 0.5, 0.5, ((0, WHITE), (0.6, "#fff0a0"), (1, "#ffb020", 0.4)),
                                               bbox=True))
        a.add(circle(c, c, 14), WHITE)
    elif frame == 2:
        a.add(circle(c, c, 70), glow("#ff8a2a", 0.8))
        a.add(star(c, c, 64, 36, 12, 5, 6), Radial(0.5, 0.5, 0.5, ((0, "#fffbe0"), (0.35, "#ffd24a"),
                                                                    (0.8, "#ff7a1a"), (1, "#e0401a")), bbox=True),
              "#8a2000", 2.5)
        a.add(circle(c, c, 26), glow("#ffffff", 1.0))
    elif frame == 3:
        a.add(circle(c, c, 76), glow("#ff5a1a", 0.5))
        puffs = []
        for k in range(9):
            x, y = polar(c, c, 46, k * 40 + rng.uniform(-8, 8))
            puffs.append((x, y, rng.uniform(18, 25)))
        for x, y, r in puffs:
            a.add(circle(x, y, r), Radial(0.4, 0.35, 0.7, ((0, "#ffe07a"), (0.5, "#ff8a2a"), (1, "#c0301a")),
                                          bbox=True), "#6a1a08", 2.5)
        a.add(circle(c, c, 30), Radial(0.5, 0.5, 0.5, ((0, "#fffbe0"), (0.7, "#ffc03a"), (1, "#ff8a2a")),
                                       bbox=True))
    else:
        for k in range(8):
            x, y = polar(c, c, 52, k * 45 + rng.uniform(-10, 10))
            r = rng.uniform(14, 22)
            a.add(circle(x, y, r), Radial(0.4, 0.35, 0.7, ((0, "#b8b0c8"), (0.6, "#6a6080"), (1, "#3a3450")),
                                          bbox=True), "#241e34", 2, 0.75)
        for k in range(10):
            x, y = polar(c, c, rng.uniform(20, 70), rng.uniform(0, 360))
            a.add(circle(x, y, rng.uniform(2, 4)), "#ffd24a")
        a.add(circle(c, c, 24), glow("#ff8a2a", 0.5))
    return a


def hit_spark():
    s = 56
    a = Art(s, s)
    c = s / 2
    a.add(circle(c, c, 26), glow("#ffd24a", 0.7))
    a.add(star(c, c, 25, 6, 6, 15), Radial(0.5, 0.5, 0.5, ((0, WHITE), (0.6, "#fff0a0"), (1, "#ffb020", 0.6)),
                                          bbox=True))
    a.add(circle(c, c, 6), WHITE)
    return a


def merge_flash():
    """The flash where two ships merge into the next level."""
    s = 160
    a = Art(s, s)
    c = s / 2
    a.add(circle(c, c, 78), glow("#6af0ff", 0.7, WHITE))
    a.add(ring(c, c, 62, 52), Radial(c, c, 62, ((0, "#bff8ff", 0), (0.82, "#bff8ff", 0), (0.9, WHITE, 0.95),
                                                 (1, "#6af0ff", 0))))
    a.add(star(c, c, 58, 9, 4, 0), Radial(0.5, 0.5, 0.5, ((0, WHITE), (0.6, "#dffcff", 0.8), (1, "#6af0ff", 0)),
                                          bbox=True))
    a.add(star(c, c, 34, 7, 4, 45), Radial(0.5, 0.5, 0.5, ((0, WHITE), (1, "#aef6ff", 0.2)), bbox=True))
    for deg, d, r in ((30, 50, 7), (150, 46, 6), (250, 54, 8), (320, 40, 5)):
        x, y = polar(c, c, d, deg)
        a.add(sparkle(x, y, r), WHITE)
    return a


def drop_coin():
    a = Art(44, 44)
    coin_face(a, 22, 22, 19)
    return a


def drop_diamond():
    a = Art(44, 44)
    gem(a, 22, 22, 19, "#3fd0ff")
    return a


def drop_redpacket():
    a = Art(44, 52)
    envelope(a, 22, 26, 36, 46)
    return a


def gift_box(big):
    s = 120
    a = Art(s, s)
    c = s / 2
    body = "#ffc020" if big else "#4aa8ff"
    rib = "#ff3a4a" if big else "#ff5ac8"
    o = ink(body)
    if big:
        a.add(circle(c, c + 2, 56), glow("#ffe07a", 0.55))
    top, bw = (40, 92) if big else (46, 80)
    # box
    a.add(box(c - bw / 2, top + 14, bw, 112 - top - 14 - 2, 8), vlit(body), o, 4)
    a.add(box(c - bw / 2 - 5, top, bw + 10, 22, 7), vlit(light(body, 0.1)), o, 4)
    a.add(box(c - 9, top, 18, 112 - top - 2, 3), vlit(rib), ink(rib), 3)
    # bow
    for side in (1, -1):
        loop = [("M", c, top + 2), ("Q", c + side * 6, top - 30, c + side * 34, top - 22),
                ("Q", c + side * 40, top - 4, c, top + 2), ("Z",)]
        a.add(loop, dlit(rib), ink(rib), 3.5)
        a.add([("M", c + side * 4, top - 2), ("Q", c + side * 14, top - 18, c + side * 28, top - 16)], None,
              light(rib, 0.5), 2.5, 0.8)
    a.add(ellipse(c, top + 1, 9, 7), lit(rib), ink(rib), 3)
    if big:
        for x, y in ((c - 30, 76), (c + 30, 76), (c - 30, 100), (c + 30, 100)):
            a.add(circle(x, y, 3.5), "#fff6c0", ink(body), 1.5)
        a.add(sparkle(18, 30, 11), WHITE, None, 0, 0.95)
        a.add(sparkle(104, 50, 8), WHITE, None, 0, 0.9)
    a.gloss(c - bw / 2 + 14, top + 30, 8, 4, 0.5)
    return a


def ufo():
    w, h = 200, 128
    a = Art(w, h)
    c = w / 2
    a.add(ellipse(c, 78, 96, 44), glow("#7af0ff", 0.35))
    a.add(ellipse(c, 78, 92, 28), Linear(0, 0, 0, 1, ((0, "#f4f8ff"), (0.45, "#b8c4dc"), (1, "#5a6680")),
                                         bbox=True), "#1a2030", 4)
    a.add(ellipse(c, 86, 60, 14), Linear(0, 0, 0, 1, ((0, "#3a4460"), (1, "#1a2034")), bbox=True), "#1a2030", 3)
    colours = ("#ff4a6a", "#ffd24a", "#4aff8a", "#4ad8ff", "#c04aff")
    for k, x in enumerate((c - 76, c - 40, c, c + 40, c + 76)):
        y = 80 + (8 if k in (1, 2, 3) else 0) - (2 if k == 2 else 0)
        a.add(circle(x, y, 7), glow(colours[k], 0.9))
        a.add(circle(x, y, 4), colours[k], "#1a2030", 1.5)
    # the glass dome
    a.add([("M", c - 46, 66), ("Q", c - 46, 14, c, 14), ("Q", c + 46, 14, c + 46, 66), ("Z",)],
          Radial(0.35, 0.3, 0.8, ((0, WHITE), (0.3, "#c8f6ff"), (1, "#3aa8e8")), bbox=True), "#0a3a6a", 4, 0.95)
    # a little alien pilot
    a.add(ellipse(c, 48, 16, 17), lit("#7ae05a"), "#1a4a10", 2.5)
    for side in (1, -1):
        a.add(ellipse(c + side * 7, 46, 4.5, 6), "#101a10")
        a.add(circle(c + side * 6, 44, 1.6), WHITE)
        a.add(line(c + side * 8, 34, c + side * 14, 24), None, "#1a4a10", 2.5)
        a.add(circle(c + side * 14, 23, 3.2), "#ffd24a", "#1a4a10", 1.5)
    a.add([("M", c - 34, 40), ("Q", c - 30, 24, c - 14, 22)], None, WHITE, 5, 0.7)
    return a


# --------------------------------------------------------------------------------------------------
# Life bars and the boss warning


def bar_frame(w, h, rim, border):
    a = Art(w, h)
    r = (h - 6) / 2
    a.add(box(3, 3, w - 6, h - 6, r), Linear(0, 2, 0, h - 2, ((0, light(rim, 0.5)), (0.5, rim), (1, dark(rim, 0.4)))),
          ink(rim), 3)
    a.add(box(border, border, w - 2 * border, h - 2 * border, (h - 2 * border) / 2), "#1a0e22", dark(rim, 0.5), 2)
    return a


def bar_fill(w, h, col):
    a = Art(w, h)
    r = (h - 2) / 2
    a.add(box(1, 1, w - 2, h - 2, r), Linear(0, 1, 0, h - 1, ((0, light(col, 0.55)), (0.45, col),
                                                             (1, dark(col, 0.3)))))
    a.add(box(r * 0.8, h * 0.2, w - r * 1.6, h * 0.22, h * 0.11), WHITE, None, 0, 0.45)
    return a


def boss_icon():
    s = 64
    a = Art(s, s)
    c = s / 2
    a.add(circle(c, c, 28), lit("#a02a3a", 0.3), "#2a0610", 3.5)
    for side in (1, -1):
        a.add(poly([(c + side * 10, 18), (c + side * 24, 4), (c + side * 20, 22)], 2), dlit("#ffe6b0"), "#2a0610",
              2.5)
    a.add(mirrored([(c, 16, 4), (c + 14, 20, 6), (c + 16, 36, 5), (c + 8, 46, 3), (c, 48)], c), lit("#f4f0ea"),
          "#2a0610", 2.5)
    for side in (1, -1):
        a.add(poly([(c + side * 3, 30), (c + side * 13, 26), (c + side * 11, 36), (c + side * 4, 36)], 2), "#ff2a3a")
    a.add(poly([(c - 2, 38), (c + 2, 38), (c, 42)]), "#2a0610")
    return a


def boss_banner():
    w, h = 720, 180
    a = Art(w, h)
    c = w / 2
    band = [(4, 40), (w - 4, 40), (w - 30, 90), (w - 4, 140), (4, 140), (30, 90)]
    a.add(poly(band, 4), Linear(0, 40, 0, 140, ((0, "#ff5a4a", 0.92), (0.5, "#c0101a", 0.92), (1, "#6a0010", 0.92))),
          "#2a0004", 4)
    for y in (50, 130):
        a.add(line(40, y, w - 40, y), None, "#ffd24a", 3, 0.9)
    # hazard chevrons toward both ends
    for side in (1, -1):
        for k in range(4):
            x = c + side * (250 + k * 24)
            a.add(poly([(x, 64), (x + side * 12, 64), (x + side * 28, 90), (x + side * 12, 116), (x, 116),
                        (x + side * 16, 90)], 1), "#ffd24a", "#3a0a00", 2)
    # a horned skull emblem on each side of the caption
    for side in (1, -1):
        x = c + side * 200
        a.add(circle(x, 90, 32), glow("#ff8a3a", 0.7))
        for s2 in (1, -1):
            a.add(poly([(x + s2 * 10, 74), (x + s2 * 26, 56), (x + s2 * 22, 80)], 2), "#fff0c8", "#2a0004", 2.5)
        a.add(mirrored([(x, 70, 4), (x + 16, 76, 6), (x + 17, 94, 5), (x + 9, 106, 3), (x, 108)], x),
              lit("#fff6ea", 0.3), "#2a0004", 2.5)
        for s2 in (1, -1):
            a.add(ellipse(x + s2 * 7, 88, 4.5, 5), "#c0101a")
        a.add(poly([(x - 2, 97), (x + 2, 97), (x, 101)]), "#2a0004")
    return a


# --------------------------------------------------------------------------------------------------
# The catalogue


def S(path, size, purpose, draw, **kw):
    return Sprite(path, size, purpose, draw, **kw)


SECTIONS = [
    Section("Battle field", "The battle field fills the upper part of the screen above the board; the backdrop "
            "covers the whole screen behind both.", [
                S("Background/bg_battle", (720, 1280), "Deep-space backdrop of the battle and the home screen: "
                  "nebulae and stars.", backdrop, pivot="centre (the screen)", slicing="full-bleed"),
                S("Background/img_earth", (720, 260), "The home planet (`hud/earth`): its lit top edge is the line "
                  "the monsters must not reach; place it at the bottom of the battle field, full width.", earth,
                  pivot="bottom-centre", slicing="bleed-bottom"),
                S("Background/img_board_bg", (720, 560), "The deck under the merge board (the lower part of the "
                  "screen); its lit lip is the top edge.", board_deck, pivot="top-centre", slicing="full-bleed"),
                S("Background/img_stone_1_UI_TEX", (200, 200), "Drifting stone for planet types above 75: a brown "
                  "cratered asteroid (shown at scale 0.2..1).", lambda: stone_rock("#a8784a", "#6a4a2a", 3)),
                S("Background/img_stone_2_UI_TEX", (200, 200), "Drifting stone for planet types below 26: a grey-blue "
                  "cratered moon.", lambda: stone_rock("#8a9ac8", "#5a6a98", 9)),
                S("Background/img_stone_3_UI_TEX", (240, 240), "Drifting stone for planet types 26..50: a ringed "
                  "pink gas planet.", stone_ringed),
                S("Background/img_stone_4_UI_TEX", (200, 200), "Drifting stone for planet types 51..75: a dark rock "
                  "with glowing lava cracks.", stone_lava),
                S("Background/img_planet_1", (160, 160), "Decoration: a small teal ocean planet with clouds.",
                  lambda: planet(160, "#2ac8c0", ("#ffffff", "#e8fdff", "#ffffff", "#e8fdff", "#ffffff"), 21, True)),
                S("Background/img_planet_2", (240, 240), "Decoration: a large violet banded gas giant.",
                  lambda: planet(240, "#8a5ae8", ("#c8a8ff", "#5a2ab8", "#e0c8ff", "#6a3ac8", "#b890ff"), 22)),
                S("Background/img_planet_3", (96, 96), "Decoration: a little rose moon.",
                  lambda: planet(96, "#ff8aa8", ("#ffd0dc", "#e0607a"), 23)),
            ]),
    Section("Board", "Board cells and firing slots are 128x128; a ship (shown at 120x120) or a gift box stands on "
            "the centre.", [
                S("Background/img_place_add_UI_TEX", (128, 128), "Firing slot while empty: a dim launch pad with a "
                  "plus.", lambda: slot(False)),
                S("Background/img_place_bg_UI_TEX", (128, 128), "Firing slot while a ship stands on it: the pad "
                  "glowing orange.", lambda: slot(True)),
                S("Background/img_platform_UI_TEX", (128, 128), "Storage cell of the board while empty: a dark "
                  "tile.", lambda: platform(False)),
                S("Background/img_platform_bg_UI_TEX", (128, 128), "Storage cell while it holds an item: a lit "
                  "tile.", lambda: platform(True)),
                S("Altas/Items/giftbox", (120, 120), "Gift box on the board (item 3001; `Icons`[0]).",
                  lambda: gift_box(False)),
                S("Altas/Items/biggiftbox", (120, 120), "Big gift box on the board (item 3002; `Icons`[1]): gold, "
                  "glowing.", lambda: gift_box(True)),
            ]),
    Section("Home progress dots", "", [
                S("Background/img_hongbao_prosses_point_ui_tex", (28, 28), "Level dot of the stage progress, not "
                  "reached yet.", lambda: level_dot(False)),
                S("Background/img_hongbao_prosses_point_active_ui_tex", (28, 28), "Level dot of the stage progress, "
                  "reached.", lambda: level_dot(True)),
            ]),
    Section("Monsters", "Seen from above, heading down toward the planet (their front is at the bottom of the "
            "picture, trailing parts at the top). Normal monsters are shown at native size (the game sizes the "
            "body to the sprite); `MonsterData.Image` names them (`monster_01`..). Bosses are shown at native size "
            "down the centre line.", [
                S("Altas/Monsters/monster_01", (100, 100), "Green one-eyed slime.", monster_slime),
                S("Altas/Monsters/monster_02", (110, 110), "Violet armoured beetle with golden mandibles.",
                  monster_beetle),
                S("Altas/Monsters/monster_03", (104, 104), "Pink squid, tentacles trailing.", monster_squid),
                S("Altas/Monsters/monster_04", (108, 108), "Silver spiked drone with a red eye.", monster_drone),
                S("Altas/Monsters/monster_05", (118, 118), "Teal manta ray with a whip tail.", monster_manta),
                S("Altas/Monsters/monster_06", (104, 104), "Red spiny urchin with an angry eye.", monster_urchin),
                S("Altas/Monsters/monster_07", (116, 116), "Orange crab, claws forward.", monster_crab),
                S("Altas/Monsters/monster_08", (112, 112), "Yellow-black wasp with glassy wings.", monster_wasp),
                S("Altas/Monsters/boss_01", (260, 260), "Boss: the hive mother, a spiked purple-green carrier with "
                  "five eyes.", boss_hive),
                S("Altas/Monsters/boss_02", (280, 280), "Boss: the red kraken, eight tentacles trailing.",
                  boss_kraken),
                S("Altas/Monsters/boss_03", (280, 280), "Boss: the dread warship, a violet alien cruiser with a "
                  "glowing visor.", boss_warship),
                S("Altas/Monsters/boss_04", (300, 300), "Boss: the golden scorpion queen, pincers forward, stinger "
                  "raised.", boss_scorpion),
            ]),
    Section("Hero", "The player's fighter points up. The laser beam rises from the hero to the top of the "
            "field.", [
                S("Altas/Fighter/fighter", (128, 128), "The hero fighter: white and red, forward-swept wings.",
                  fighter),
                S("Altas/Fighter/fighter_clone", (128, 128), "A twin-skill clone: the hero as a cyan hologram.",
                  lambda: fighter(True)),
                S("Altas/Fighter/rage_aura", (200, 200), "Rage skill aura, drawn behind the hero while rage runs.",
                  rage_aura),
                S("Altas/Fighter/laser_beam", (96, 256), "Laser skill beam segment: stretch it vertically from the "
                  "hero to the top of the field.", laser_beam, pivot="bottom-centre", slicing="tile-y"),
                S("Altas/Fighter/laser_flare", (160, 160), "Laser skill muzzle flare at the foot of the beam.",
                  laser_flare),
            ]),
    Section("Bullets", "Nose up; rotate with the flight direction. Ship rows pick one by `BulletImage`.", [
                S("Altas/Bullets/bullet_01", (20, 40), "Yellow shell.", bullet_shell),
                S("Altas/Bullets/bullet_02", (24, 48), "Blue plasma bolt.", bullet_plasma),
                S("Altas/Bullets/bullet_03", (12, 48), "Green laser needle.", bullet_needle),
                S("Altas/Bullets/bullet_04", (24, 56), "Red-tipped missile with its flame.", bullet_missile),
                S("Altas/Bullets/bullet_05", (32, 32), "Purple energy orb.", bullet_orb),
                S("Altas/Bullets/bullet_06", (32, 32), "Pink star shot.", bullet_star),
            ]),
    Section("Effects and drops", "The explosion is four frames played in order (about 0.08 s each) at the dead "
            "monster; scale it up 2x for a boss.", [
                S("Altas/Effects/boom_1", (160, 160), "Explosion frame 1: the white flash.", lambda: boom(1)),
                S("Altas/Effects/boom_2", (160, 160), "Explosion frame 2: the fireball.", lambda: boom(2)),
                S("Altas/Effects/boom_3", (160, 160), "Explosion frame 3: the fire ring.", lambda: boom(3)),
                S("Altas/Effects/boom_4", (160, 160), "Explosion frame 4: smoke and embers.", lambda: boom(4)),
                S("Altas/Effects/hit_spark", (56, 56), "Bullet impact spark (`bulletExplode`).", hit_spark),
                S("Altas/Effects/merge_flash", (160, 160), "Flash over a board cell where two ships merge (scale "
                  "it up from 0.5 while fading out).", merge_flash),
                S("Altas/Drops/coin", (44, 44), "A coin of a kill drop, flying to the coin counter.", drop_coin),
                S("Altas/Drops/diamond", (44, 44), "A diamond drop.", drop_diamond),
                S("Altas/Drops/redpacket", (44, 52), "A red-packet drop.", drop_redpacket),
                S("Altas/UFO/ufo", (200, 128), "The bonus UFO crossing the screen.", ufo),
            ]),
    Section("Life bars and boss warning", "Frames and fills: centre the fill in the frame.", [
                S("Altas/Bars/boss_bar_frame", (480, 44), "Boss life bar frame (home screen); the fill goes 12 px "
                  "inside on the left and right, 10 px from top and bottom.",
                  lambda: bar_frame(480, 44, "#d8a040", 9), slicing="3-slice-x 24,24"),
                S("Altas/Bars/boss_bar_fill", (456, 24), "Boss life bar fill (red); horizontal fill amount.",
                  lambda: bar_fill(456, 24, "#ff3040"), slicing="3-slice-x 12,12"),
                S("Altas/Bars/boss_bar_icon", (64, 64), "Horned skull at the left end of the boss bar.", boss_icon),
                S("Altas/Bars/life_bar_bg", (72, 14), "Monster life bar background, 35 px below the monster.",
                  lambda: bar_frame(72, 14, "#4a4a60", 3), slicing="3-slice-x 7,7"),
                S("Altas/Bars/life_bar_fill", (66, 8), "Monster life bar fill (green); horizontal fill amount, 3 px "
                  "inside the background.", lambda: bar_fill(66, 8, "#4ae03a"), slicing="3-slice-x 4,4"),
                S("Altas/Bars/boss_coming", (720, 180), "Boss warning banner (`BossComingAnim`) across the screen; "
                  "the caption goes in the middle 300 px.", boss_banner),
            ]),
]
