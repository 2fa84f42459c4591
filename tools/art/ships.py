#!/usr/bin/env python3
"""Draws the battleship pictures, one per level 1..50, as resources/Altas/Ships/Ship100NN.svg.

The ships come in ten hull families (tiers) of five variants each. Within a tier the variants grow and
gain parts in a fixed order: a painted nose and stripes, then a turret pair, then extra fins and engines,
then a second turret and glowing trims. From tier to tier the hull changes shape, the palette climbs from
greys and blues through teal, green, red and purple to gold and a prismatic last tier, and the ship fills
more of the canvas; level 50 alone carries a golden halo.

The output is plain SVG that SDL2_image's built-in loader draws: paths and gradients only, gradients
defined before use, no text, <use>, clip paths, masks, filters or images. Ships are drawn in design units
with the nose up and are then fitted to the 256x256 canvas; stroke widths are canvas pixels, so outlines
read the same at every size.

    tools/art/ships.py            # writes the 50 files
    tools/art/ships.py --check    # exits 1 if any committed file differs from what the script draws
"""

import argparse
import math
import os
import sys

CANVAS = 256
MARGIN = 8
LEVELS = 50
PER_TIER = 5
OUT_DIR = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "Altas",
                                       "Ships"))

# --------------------------------------------------------------------------------------------------
# Colours


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = rgb(a), rgb(b)
    return hexc(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


class Palette:
    def __init__(self, body, wing, accent, glow, glass, outline, metal=("#d9dde3", "#7d8591", "#3a4049")):
        self.body = body  # (light, mid, dark)
        self.wing = wing
        self.accent = accent
        self.glow = glow
        self.glass = glass  # (light, dark)
        self.outline = outline
        self.metal = metal


PALETTES = [
    # 0 scout: bare grey steel
    Palette(("#eef1f5", "#a7afbb", "#5a626e"), ("#cfd5de", "#8a93a1", "#4b525e"), "#e2543e", "#7fd8ff",
            ("#bff0ff", "#2f86d6"), "#1b1f27"),
    # 1 interceptor: steel blue
    Palette(("#dbe8ff", "#7f9fd0", "#3b5687"), ("#b7cdee", "#6685b8", "#324a74"), "#ffc94a", "#8be3ff",
            ("#d2f6ff", "#2e9be0"), "#141c2a"),
    # 2 frigate: navy and cobalt
    Palette(("#b9dcff", "#4a8ae6", "#1b4390"), ("#98c6fa", "#3170cc", "#163a7a"), "#f4f7ff", "#5ff0ff",
            ("#e0fdff", "#27c7e8"), "#0b1836"),
    # 3 destroyer: teal with amber canopy
    Palette(("#b5f7ea", "#2bb8a6", "#0d5a55"), ("#8de6d7", "#1d978a", "#0a4843"), "#ff9a3d", "#a6fff4",
            ("#fff0b8", "#e88a12"), "#062624"),
    # 4 cruiser: green
    Palette(("#d4f7a8", "#5fbf3e", "#236b1e"), ("#b2e88a", "#45a02f", "#1b5518"), "#ffe45c", "#d4ff7a",
            ("#d8fbff", "#2bb0d8"), "#0e280b"),
    # 5 battlecruiser: crimson and brass
    Palette(("#ffc0b2", "#e04a3b", "#781712"), ("#f39a8a", "#c23228", "#5c100c"), "#ffd35a", "#ffb347",
            ("#fff2c4", "#f0a020"), "#2a0705", ("#fff0c8", "#c9a55a", "#6e5020")),
    # 6 carrier: royal purple
    Palette(("#ead2ff", "#9257e3", "#40197e"), ("#d1aef7", "#7640c8", "#321263"), "#6ff3ff", "#e88cff",
            ("#e6fdff", "#3fd2f0"), "#180833"),
    # 7 dreadnought: rose armour over dark gunmetal
    Palette(("#ffd0ef", "#dc419f", "#6c0f4e"), ("#8d83a3", "#4a4160", "#201a2d"), "#ffe27a", "#ff6fd8",
            ("#fff0fb", "#ff5cc0"), "#22051a", ("#f2e6ff", "#9c8bb5", "#3f3452")),
    # 8 flagship: gold with rubies
    Palette(("#fff8cc", "#eab830", "#8a560a"), ("#ffe99a", "#d59a1c", "#74470a"), "#d8203c", "#fff08a",
            ("#dff0ff", "#2f6df0"), "#332002", ("#fffbe6", "#d9b868", "#7a5a1a")),
    # 9 celestial: pearl and prism
    Palette(("#ffffff", "#dbe4ff", "#7e8fd6"), ("#c8fbff", "#b28cff", "#ff8fd0"), "#ffd34a", "#bff8ff",
            ("#fff0fc", "#ff4fb8"), "#1b1646", ("#ffffff", "#c9cff5", "#5d64a8")),
]

# --------------------------------------------------------------------------------------------------
# Geometry: paths are lists of commands in design units, ("M", x, y), ("L", x, y), ("Q", cx, cy, x, y),
# ("C", c1x, c1y, c2x, c2y, x, y), ("Z",).


def rounded(points):
    """Closed polygon through points (x, y) or (x, y, r); corners with r > 0 are rounded."""
    cmds = []
    n = len(points)
    for i, p in enumerate(points):
        x, y = p[0], p[1]
        r = p[2] if len(p) > 2 else 0
        op = "L" if cmds else "M"
        if r <= 0:
            cmds.append((op, x, y))
            continue
        px, py = points[i - 1][0], points[i - 1][1]
        nx, ny = points[(i + 1) % n][0], points[(i + 1) % n][1]
        lp = math.hypot(px - x, py - y)
        ln = math.hypot(nx - x, ny - y)
        rr = min(r, 0.45 * lp, 0.45 * ln)
        ax, ay = x + (px - x) * rr / lp, y + (py - y) * rr / lp
        bx, by = x + (nx - x) * rr / ln, y + (ny - y) * rr / ln
        cmds.append((op, ax, ay))
        cmds.append(("Q", x, y, bx, by))
    cmds.append(("Z",))
    return cmds


def mirror_pts(points):
    return [(-p[0],) + tuple(p[1:]) for p in points]


def sym(right):
    """A shape symmetric about x = 0 from its right half, listed from the top centre to the bottom centre."""
    left = [p for p in reversed(mirror_pts(right)) if abs(p[0]) > 1e-9]
    return rounded(list(right) + left)


def pair(points):
    """The same polygon on the right and mirrored on the left, as one path."""
    return rounded(points) + rounded(list(reversed(mirror_pts(points))))


def ellipse(cx, cy, rx, ry):
    k = 0.5523
    return [("M", cx, cy - ry), ("C", cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy),
            ("C", cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry),
            ("C", cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy),
            ("C", cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry), ("Z",)]


def reversed_ellipse(cx, cy, rx, ry):
    """An ellipse wound the other way, to cut a hole in a nonzero-filled path."""
    k = 0.5523
    return [("M", cx, cy - ry), ("C", cx - k * rx, cy - ry, cx - rx, cy - k * ry, cx - rx, cy),
            ("C", cx - rx, cy + k * ry, cx - k * rx, cy + ry, cx, cy + ry),
            ("C", cx + k * rx, cy + ry, cx + rx, cy + k * ry, cx + rx, cy),
            ("C", cx + rx, cy - k * ry, cx + k * rx, cy - ry, cx, cy - ry), ("Z",)]


def rrect(cx, cy, w, h, r):
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    return rounded([(x0, y0, r), (x1, y0, r), (x1, y1, r), (x0, y1, r)])


def polyline(points):
    return [("M" if i == 0 else "L", p[0], p[1]) for i, p in enumerate(points)]


class Sides(list):
    """Separate paths for the two sides of the ship (or one on the axis)."""


def both(path_fn, x, *args):
    """path_fn at x and at -x (once when x is 0)."""
    if abs(x) < 1e-9:
        return Sides([path_fn(0, *args)])
    return Sides([path_fn(x, *args), path_fn(-x, *args)])


def path_points(cmds):
    for c in cmds:
        for i in range(1, len(c), 2):
            yield c[i], c[i + 1]


# --------------------------------------------------------------------------------------------------
# Paint


class Linear:
    """A linear gradient; with bbox=True its ends are fractions of the shape's box, else design units."""

    def __init__(self, x1, y1, x2, y2, stops, bbox=False):
        self.ends = (x1, y1, x2, y2)
        self.stops = tuple(stops)  # (offset, colour[, opacity])
        self.bbox = bbox


class Radial:
    def __init__(self, cx, cy, r, stops, bbox=False):
        self.centre = (cx, cy, r)
        self.stops = tuple(stops)
        self.bbox = bbox


def glow_stops(colour, core="#ffffff"):
    return ((0, core, 1), (0.25, mix(colour, core, 0.35), 1), (0.6, colour, 0.7), (1, colour, 0))


# --------------------------------------------------------------------------------------------------
# The drawing: elements in painter's order, fitted to the canvas when written.


class Drawing:
    LAYERS = ("aura", "flame", "back", "wing", "engine", "hull", "paint", "detail", "turret", "trim")

    def __init__(self):
        self.layers = {name: [] for name in self.LAYERS}

    def add(self, layer, cmds, fill=None, stroke=None, width=0.0, opacity=1.0, fit=True):
        if isinstance(cmds, Sides):
            # A gradient laid over the shape's own box must see each side alone.
            if getattr(fill, "bbox", False):
                for side in cmds:
                    self.layers[layer].append((side, fill, stroke, width, opacity, fit))
                return
            cmds = [c for side in cmds for c in side]
        self.layers[layer].append((cmds, fill, stroke, width, opacity, fit))

    def bounds(self, layers=LAYERS):
        xs, ys = [], []
        for layer in layers:
            for cmds, _, _, _, _, fit in self.layers[layer]:
                if not fit:
                    continue
                for x, y in path_points(cmds):
                    xs.append(x)
                    ys.append(y)
        return min(xs), min(ys), max(xs), max(ys)

    def fit(self, size_fraction):
        """The scale from design units to canvas pixels that makes the ship fill size_fraction of the canvas."""
        # The solid parts set the size; the flames only have to fit.
        b0, b1, b2, b3 = self.bounds([name for name in self.LAYERS if name != "flame"])
        x0, y0, x1, y1 = self.bounds()
        usable = CANVAS - 2 * MARGIN
        w, h = b2 - b0, b3 - b1
        # Half by the longer side, half by the area, so slim hulls do not look smaller than stubby ones.
        extent = 0.5 * max(w, h) + 0.5 * math.sqrt(w * h)
        return min(usable * size_fraction / extent, usable / max(x1 - x0, y1 - y0))

    def svg(self, k):
        x0, y0, x1, y1 = self.bounds()
        # Centre on the x axis of symmetry; centre the box vertically.
        ox = CANVAS / 2
        oy = CANVAS / 2 - (y0 + y1) / 2 * k
        # Outlines stay inside the margin.
        half_w = max(x1, -x0) * k
        assert half_w + 3 <= CANVAS / 2 - 1 and (y1 - y0) * k + 6 <= CANVAS - 2, "ship leaves the canvas"

        def tx(x):
            return x * k + ox

        def ty(y):
            return y * k + oy

        gradients = Gradients(tx, ty, k)
        paint = gradients.paint
        defs = gradients.defs

        body = []
        for layer in self.LAYERS:
            for cmds, fill, stroke, width, opacity, fit in self.layers[layer]:
                if fit:
                    d = path_data(cmds, tx, ty)
                else:
                    d = path_data(cmds, lambda x: x, lambda y: y)
                attrs = ["d=\"%s\"" % d]
                if fill is not None:
                    attrs.append("fill=\"%s\"" % paint(fill))
                if stroke is not None:
                    attrs.append("stroke=\"%s\" stroke-width=\"%s\"" % (paint(stroke), num(width)))
                if opacity < 1:
                    attrs.append("opacity=\"%s\"" % num(opacity, 2))
                body.append("<path %s/>" % " ".join(attrs))
        return ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n"
                "<defs>%s</defs>\n"
                "<g fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n%s\n</g>\n</svg>\n"
                % (CANVAS, CANVAS, CANVAS, CANVAS, "".join(defs), "\n".join(body)))


def num(v, digits=1):
    s = ("%." + str(digits) + "f") % v
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s in ("-0", ""):
        s = "0"
    return s


def stop_xml(s):
    offset, colour = s[0], s[1]
    opacity = s[2] if len(s) > 2 else 1
    extra = "" if opacity >= 1 else " stop-opacity=\"%s\"" % num(opacity, 2)
    return "<stop offset=\"%s\" stop-color=\"%s\"%s/>" % (num(offset, 3), colour, extra)


class Gradients:
    """The <defs> of one picture: each distinct gradient is written once, before its first use.

    Gradients in user space are mapped through tx, ty (and radii scaled by k) into the canvas."""

    def __init__(self, tx=lambda x: x, ty=lambda y: y, k=1):
        self.tx, self.ty, self.k = tx, ty, k
        self.ids = {}
        self.defs = []

    def paint(self, p):
        if p is None:
            return "none"
        if isinstance(p, str):
            return p
        tx, ty = self.tx, self.ty
        if isinstance(p, Linear):
            if p.bbox:
                ends = "x1=\"%s%%\" y1=\"%s%%\" x2=\"%s%%\" y2=\"%s%%\"" % tuple(num(v * 100) for v in p.ends)
            else:
                e = p.ends
                ends = "gradientUnits=\"userSpaceOnUse\" x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\"" % (
                    num(tx(e[0])), num(ty(e[1])), num(tx(e[2])), num(ty(e[3])))
            head = "linearGradient"
        else:
            if p.bbox:
                ends = "cx=\"%s%%\" cy=\"%s%%\" r=\"%s%%\"" % tuple(num(v * 100) for v in p.centre)
            else:
                c = p.centre
                ends = "gradientUnits=\"userSpaceOnUse\" cx=\"%s\" cy=\"%s\" r=\"%s\"" % (
                    num(tx(c[0])), num(ty(c[1])), num(c[2] * self.k))
            head = "radialGradient"
        stops = "".join(stop_xml(s) for s in p.stops)
        key = (head, ends, stops)
        if key not in self.ids:
            gid = "g%d" % len(self.ids)
            self.ids[key] = gid
            self.defs.append("<%s id=\"%s\" %s>%s</%s>" % (head, gid, ends, stops, head))
        return "url(#%s)" % self.ids[key]


def path_data(cmds, tx, ty):
    out = []
    for c in cmds:
        if c[0] == "Z":
            out.append("Z")
            continue
        text = c[0]
        for i in range(1, len(c)):
            v = num(tx(c[i]) if i % 2 else ty(c[i]))
            if i > 1 and not v.startswith("-"):
                text += " "
            text += v
        out.append(text)
    return "".join(out)


# --------------------------------------------------------------------------------------------------
# Parts shared by all hulls


class Ship:
    """Builds one ship: the hull families describe their shape, the parts here give it a common look."""

    def __init__(self, tier, variant):
        self.tier = tier
        self.v = variant
        self.pal = PALETTES[tier]
        self.d = Drawing()
        self.hull_right = []

    # Lighting: light from the upper left; the hull has a hard ridge down its middle.
    def hull_paint(self, half_width):
        b = self.pal.body
        return Linear(-half_width, 0, half_width, 0,
                      ((0, b[0]), (0.499, mix(b[0], b[1], 0.55)), (0.501, b[1]), (1, b[2])))

    def wing_paint(self, half_span, top, bottom):
        w = self.pal.wing
        return Linear(-half_span, top, half_span, bottom, ((0, w[0]), (0.5, w[1]), (1, mix(w[2], w[1], 0.3))))

    def hull(self, right, layer="hull"):
        hw = max(p[0] for p in right)
        self.d.add(layer, sym(right), self.hull_paint(hw), self.pal.outline, 4)
        self.hull_right = right

    def nose_cap(self, fraction=0.2):
        """Paints the front of the hull in the accent colour, down to `fraction` of its length."""
        right = self.hull_right
        top, bottom = right[0][1], right[-1][1]
        cut = top + (bottom - top) * fraction
        cap = [right[0]]
        for a, b in zip(right, right[1:]):
            if b[1] >= cut:
                t = (cut - a[1]) / (b[1] - a[1])
                cap.append((a[0] + (b[0] - a[0]) * t, cut))
                break
            cap.append(b)
        cap.append((0, cut))
        hw = max(p[0] for p in cap)
        a = self.pal.accent
        paint = Linear(-hw, 0, hw, 0, ((0, mix(a, "#ffffff", 0.45)), (0.499, mix(a, "#ffffff", 0.15)), (0.501, a),
                                       (1, mix(a, "#000000", 0.35))))
        self.d.add("paint", sym(cap), paint, self.pal.outline, 3)

    def wings(self, right, layer="wing", paint=None):
        ys = [p[1] for p in right]
        fill = paint or self.wing_paint(max(p[0] for p in right), min(ys), max(ys))
        self.d.add(layer, pair(right), fill, self.pal.outline, 4)

    def stripe(self, right, colour=None, opacity=1.0):
        self.d.add("paint", pair(right), colour or self.pal.accent, None, 0, opacity)

    def panel_lines(self, segments, opacity=0.45):
        cmds = []
        for (ax, ay), (bx, by) in segments:
            cmds += [("M", ax, ay), ("L", bx, by)]
            if ax != 0 or bx != 0:
                cmds += [("M", -ax, ay), ("L", -bx, by)]
        self.d.add("detail", cmds, None, self.pal.outline, 1.6, opacity)

    def cockpit(self, y, rx, ry):
        g = self.pal.glass
        glass = Radial(0.35, 0.3, 0.75, ((0, "#ffffff"), (0.25, g[0]), (1, g[1])), bbox=True)
        self.d.add("detail", sym([(0, y - ry, rx * 0.5), (rx, y - ry * 0.15, rx * 0.8),
                                  (rx * 0.8, y + ry * 0.7, rx * 0.6),
                                  (0, y + ry)]), glass, self.pal.outline, 3)
        self.d.add("detail", ellipse(-rx * 0.35, y - ry * 0.3, rx * 0.22, ry * 0.38), "#ffffff", None, 0, 0.7)

    def engine(self, x, y, w, h, flame):
        """A nacelle with its nozzle at y + h / 2 and a flame of length `flame` below it."""
        m = self.pal.metal
        metal = Linear(0, 0, 1, 0, ((0, m[0]), (0.5, m[1]), (1, m[2])), bbox=True)
        fire = Radial(0.5, 0, 1, glow_stops(self.pal.glow), bbox=True)
        ny = y + h / 2
        flame *= 1.35

        def flame_path(cx):
            hw = w * 0.48
            return [("M", cx - hw, ny - 2), ("Q", cx - hw, ny + flame * 0.55, cx, ny + flame),
                    ("Q", cx + hw, ny + flame * 0.55, cx + hw, ny - 2), ("Z",)]

        halo = Radial(0.5, 0.3, 0.6, ((0, self.pal.glow, 0.55), (1, self.pal.glow, 0)), bbox=True)
        self.d.add("flame", both(lambda cx: ellipse(cx, ny + flame * 0.3, w * 1.1, flame * 0.6), x), halo)
        self.d.add("flame", both(flame_path, x), fire)
        self.d.add("engine", both(lambda cx: rrect(cx, y, w, h, w * 0.3), x), metal, self.pal.outline, 3.5)
        self.d.add("engine", both(lambda cx: rrect(cx, ny - h * 0.08, w * 0.7, h * 0.18, w * 0.08), x),
                   self.pal.outline, None, 0, 0.85)

    def turret(self, x, y, r, barrels=1):
        r *= 1 + 0.04 * self.tier  # bigger hulls carry bigger guns, and they must still read at icon size
        m = self.pal.metal
        dome = Radial(0.35, 0.3, 0.85, ((0, "#ffffff"), (0.15, m[0]), (0.6, m[1]), (1, m[2])), bbox=True)
        gun = Linear(0, 0, 1, 0, ((0, m[0]), (0.5, m[1]), (1, m[2])), bbox=True)
        bw = r * 0.44
        offsets = [0] if barrels == 1 else [-r * 0.3, r * 0.3]

        def barrels_path(cx):
            out = []
            for off in offsets:
                out += rrect(cx + off, y - r * 1.25, bw, r * 2.1, bw * 0.3)
            return out

        self.d.add("turret", both(barrels_path, x), gun, self.pal.outline, 2.5)
        self.d.add("turret", both(lambda cx: ellipse(cx, y, r, r), x), dome, self.pal.outline, 2.5)
        self.d.add("turret", both(lambda cx: ellipse(cx, y + r * 0.1, r * 0.36, r * 0.36), x), self.pal.accent)

    def missiles(self, x, y, length):
        """A missile (and its mirror) slung under a wing, nose up."""
        w = max(4.0, length * 0.16)
        body = Linear(0, 0, 1, 0, ((0, "#ffffff"), (0.5, self.pal.metal[0]), (1, self.pal.metal[1])), bbox=True)

        def shape(cx):
            return rounded([(cx, y - length / 2, 1), (cx + w / 2, y - length / 2 + w, 1),
                            (cx + w / 2, y + length / 2, 1),
                            (cx - w / 2, y + length / 2, 1), (cx - w / 2, y - length / 2 + w, 1)])

        def tip(cx):
            return rounded([(cx, y - length / 2, 1), (cx + w / 2, y - length / 2 + w, 0),
                            (cx + w / 2, y - length / 2 + w * 1.6, 0), (cx - w / 2, y - length / 2 + w * 1.6, 0),
                            (cx - w / 2, y - length / 2 + w, 0)])

        self.d.add("turret", both(shape, x), body, self.pal.outline, 2.5)
        self.d.add("turret", both(tip, x), self.pal.accent)

    def trim(self, points, width=2.2):
        """A glowing line (and its mirror) with a soft halo."""
        cmds = polyline(points)
        if any(abs(p[0]) > 1e-9 for p in points):
            cmds += polyline(mirror_pts(points))
        self.d.add("trim", cmds, None, self.pal.glow, width * 3.2, 0.3)
        self.d.add("trim", cmds, None, mix(self.pal.glow, "#ffffff", 0.55), width)

    def light(self, x, y, r):
        """A small glowing light (and its mirror)."""
        halo = Radial(0.5, 0.5, 0.5, glow_stops(self.pal.glow), bbox=True)
        self.d.add("trim", both(lambda cx: ellipse(cx, y, r * 2.4, r * 2.4), x), halo)
        self.d.add("trim", both(lambda cx: ellipse(cx, y, r, r), x), "#ffffff")

    def aura(self, strength, colour=None):
        c = colour or self.pal.glow
        glow = Radial(0.5, 0.5, 0.5, ((0, c, strength), (0.55, c, strength * 0.55), (1, c, 0)), bbox=True)
        self.d.add("aura", ellipse(CANVAS / 2, CANVAS / 2, CANVAS / 2 - 4, CANVAS / 2 - 4), glow, fit=False)


# --------------------------------------------------------------------------------------------------
# Hull families. Design units: the nose points to -y (the top of the picture); x = 0 is the axis.


def scout(s):
    v = s.v
    sp = 54 + 7 * v
    if v >= 3:
        s.wings([(10, 36), (34, 60, 2), (32, 68, 2), (8, 62)], layer="back")
    s.wings([(14, -26), (sp, 26, 4), (sp - 2, 42, 3), (16, 40)])
    s.hull([(0, -90, 6), (12, -66, 8), (19, -30, 8), (21, 24, 6), (15, 54, 3), (0, 58)])
    if v >= 1:
        s.stripe([(sp - 16, 24), (sp - 6, 28), (sp - 5, 40), (sp - 16, 40)])
    s.panel_lines([((14, 0), (4, 8)), ((16, 30), (4, 34))])
    if v >= 3:
        s.engine(9, 56, 12, 20, 24 + 3 * v)
    else:
        s.engine(0, 56, 16 + 2 * v, 20, 26 + 3 * v)
    s.cockpit(-44, 10, 17)
    if v >= 2:
        s.turret(sp * 0.56, 22, 8)
    if v >= 4:
        s.turret(0, 4, 8.5)
        s.trim([(16, -22), (sp - 2, 24)])


def lance(s):
    v = s.v
    sp = 64 + 5 * v
    s.wings([(9, -72), (28, -52, 2), (28, -44, 2), (11, -46)], layer="back")
    if v >= 3:
        s.wings([(14, 40), (36, 78, 2), (32, 86, 2), (12, 80)], layer="back")
    s.wings([(12, -24), (30, 6, 3), (sp, 46, 3), (sp - 2, 62, 2), (20, 62)])
    s.hull([(0, -112, 2), (7, -84, 5), (12, -40, 6), (18, 12, 6), (20, 56, 5), (14, 78, 3), (0, 80)])
    if v >= 1:
        s.stripe([(28, 14), (36, 16), (sp - 6, 50), (sp - 12, 56)])
        s.missiles(sp + 2, 44, 34)
    s.panel_lines([((10, -30), (4, -24)), ((14, 20), (4, 26)), ((16, 52), (5, 56))])
    s.engine(10, 78, 12, 18, 26 + 3 * v)
    if v >= 3:
        s.engine(0, 84, 10, 14, 22 + 3 * v)
    s.cockpit(-50, 7, 18)
    if v >= 2:
        s.turret(sp * 0.58, 40, 7.5)
    if v >= 4:
        s.turret(20, 0, 7)
        s.trim([(14, -20), (32, 6), (sp - 2, 44)])


def twin(s):
    v = s.v
    bx = 44 + 3 * v
    sp = bx + 26 + 5 * v
    if v >= 3:
        s.wings([(bx + 8, 6), (sp, 36, 3), (sp - 2, 48, 2), (bx + 8, 40)], layer="back")
    s.wings([(14, -12), (bx, -22), (bx, 30), (16, 34)])
    # side booms
    boom = [(bx - 9, -56 - 2 * v, 8), (bx, -76 - 3 * v, 2), (bx + 9, -56 - 2 * v, 8), (bx + 10, 46, 4),
            (bx - 10, 46, 4)]
    s.d.add("wing", pair(boom), s.hull_paint(bx + 12), s.pal.outline, 4)
    s.hull([(0, -92, 3), (12, -64, 7), (19, -14, 8), (18, 38, 5), (10, 54, 3), (0, 56)])
    if v >= 1:
        s.stripe([(bx - 8, -44), (bx + 8, -44), (bx + 8, -36), (bx - 8, -36)])
        s.stripe([(bx - 8, -30), (bx + 8, -30), (bx + 8, -26), (bx - 8, -26)])
    s.panel_lines([((bx, -20), (bx, 28)), ((12, 6), (4, 10))], 0.35)
    s.engine(bx, 50, 16, 16, 26 + 3 * v)
    if v >= 3:
        s.engine(0, 56, 12, 12, 20 + 2 * v)
    s.cockpit(-40, 9, 18)
    if v >= 2:
        s.turret(bx * 0.55, 6, 7)
    if v >= 4:
        s.turret(bx, -8, 6)
        s.trim([(bx, -74 - 3 * v), (bx + 8, -56 - 2 * v), (bx + 9, 40)])


def manta(s):
    v = s.v
    sp = 92 + 5 * v
    s.wings([(22, -46), (60, -10, 18), (sp, 34, 6), (sp - 6, 48, 4), (68, 40, 10), (44, 50, 6), (18, 46)])
    if v >= 3:
        s.wings([(sp - 30, 22), (sp - 4, -8, 2), (sp + 2, -4, 2), (sp - 8, 30)], layer="back")
    s.hull([(0, -96, 4), (16, -74, 8), (28, -30, 10), (32, 16, 8), (24, 52, 4), (0, 58)])
    if v >= 1:
        s.stripe([(sp - 30, 24), (sp - 8, 36), (sp - 10, 42), (sp - 34, 32)])
    s.panel_lines([((30, -10), (58, 18)), ((20, 30), (6, 36))], 0.35)
    s.engine(14, 54, 13, 16, 26 + 3 * v)
    if v >= 3:
        s.engine(52, 46, 12, 14, 22 + 3 * v)
    s.cockpit(-48, 10, 18)
    if v >= 2:
        s.turret(46, 16, 7)
    if v >= 4:
        s.turret(0, 8, 8)
        s.trim([(24, -44), (58, -12), (sp - 2, 32)])


def gunship(s):
    v = s.v
    sp = 94 + 5 * v
    px = 52 + 2 * v  # the wing pods with their long forward guns
    s.wings([(18, 50), (44, 72, 3), (40, 82, 2), (16, 72)], layer="back")
    if v >= 3:
        s.wings([(16, -56), (40, -44, 3), (40, -36, 2), (18, -34)], layer="back")
        s.wings([(sp - 8, 14), (sp, -12, 2), (sp + 6, -10, 2), (sp + 4, 38)], layer="back")
    s.wings([(24, -10), (sp, 20, 4), (sp, 38, 3), (sp - 14, 44, 3), (26, 44)])
    cannon = Linear(0, 0, 1, 0, ((0, s.pal.metal[0]), (0.5, s.pal.metal[1]), (1, s.pal.metal[2])), bbox=True)
    s.d.add("wing", both(lambda cx: rrect(cx, -40, 7, 46, 2), px), cannon, s.pal.outline, 3)
    s.d.add("wing", pair([(px - 8, -6, 6), (px, -24, 3), (px + 8, -6, 6), (px + 8, 46, 4), (px - 8, 46, 4)]),
            s.hull_paint(px + 8), s.pal.outline, 4)
    s.hull([(0, -98, 6), (13, -86, 8), (20, -52, 8), (27, -12, 8), (27, 40, 6), (20, 66, 4), (0, 70)])
    if v >= 1:
        s.stripe([(px - 7, -8), (px, -20), (px + 7, -8), (px + 7, -2), (px - 7, -2)])
        s.stripe([(sp - 12, 22), (sp - 2, 24), (sp - 2, 38), (sp - 12, 40)])
    s.panel_lines([((30, 0), (6, 4)), ((28, 30), (6, 34)), ((px, 4), (px, 40))], 0.35)
    s.engine(12, 68, 14, 18, 28 + 3 * v)
    s.engine(px, 48, 12, 12, 22 + 3 * v)
    if v >= 3:
        s.engine(0, 74, 10, 14, 24 + 3 * v)
    s.cockpit(-60, 11, 20)
    if v >= 2:
        s.turret((px + sp) / 2 + 2, 26, 8, 2)
    if v >= 4:
        s.turret(0, 14, 8.5, 2)
        s.trim([(px + 9, 1), (sp - 2, 18)])
        s.light(px, -62, 2.6)


def falcon(s):
    v = s.v
    sp = 88 + 5 * v
    s.wings([(22, 48), (54, 80, 3), (50, 90, 2), (20, 80)], layer="back")
    s.wings([(24, 16), (sp - 6, -34, 4), (sp + 4, -26, 3), (sp - 8, 4, 6), (30, 56)])
    if v >= 3:
        s.wings([(20, -44), (46, -38, 3), (46, -30, 2), (22, -24)], layer="back")
    s.hull([(0, -104, 3), (14, -74, 6), (22, -30, 8), (28, 22, 8), (24, 70, 5), (12, 88, 3), (0, 90)])
    if v >= 1:
        s.stripe([(sp - 18, -22), (sp - 6, -32), (sp - 2, -26), (sp - 16, -14)])
        s.stripe([(34, 40), (56, 16), (62, 18), (38, 46)], opacity=0.9)
    s.panel_lines([((20, -20), (6, -14)), ((26, 30), (6, 34)), ((24, 60), (6, 62))], 0.4)
    s.engine(13, 86, 15, 20, 30 + 3 * v)
    if v >= 3:
        s.engine(40, 78, 11, 14, 22 + 3 * v)
    s.cockpit(-56, 10, 20)
    if v >= 2:
        s.turret(56, 4, 8, 2)
    if v >= 4:
        s.turret(0, 6, 9, 2)
        s.trim([(26, 12), (sp - 6, -32)])
        s.light(sp + 2, -26, 3)


def trident(s):
    v = s.v
    sp = 100 + 5 * v
    s.wings([(56, -16), (sp, 26, 5), (sp - 2, 44, 4), (60, 46)])
    if v >= 3:
        s.wings([(50, 46), (78, 72, 3), (72, 82, 2), (44, 70)], layer="back")
    # prongs beside the central spear
    prong = [(38, -74, 6), (46, -96, 2), (56, -74, 6), (60, 40, 5), (34, 40, 5)]
    s.d.add("wing", pair(prong), s.hull_paint(62), s.pal.outline, 4)
    s.hull([(0, -112, 3), (10, -88, 5), (14, -50, 6), (40, -34, 6), (44, 30, 6), (36, 62, 5), (16, 76, 4), (0, 78)])
    if v >= 1:
        s.stripe([(40, -66), (54, -66), (55, -56), (40, -56)])
        s.stripe([(sp - 24, 28), (sp - 6, 30), (sp - 6, 40), (sp - 24, 40)])
    s.panel_lines([((14, -34), (40, -20)), ((12, 10), (38, 10)), ((40, 44), (20, 56))], 0.35)
    s.engine(18, 74, 14, 18, 30 + 3 * v)
    s.engine(47, 42, 12, 14, 24 + 3 * v)
    if v >= 3:
        s.engine(0, 80, 10, 14, 24 + 3 * v)
    s.cockpit(-60, 8, 18)
    # flight deck with its guide lights
    s.d.add("detail", rrect(0, 14, 22, 56, 4), s.pal.wing[2], s.pal.outline, 2.5)
    for ly in (-4, 10, 24, 38):
        s.light(0, ly, 2.2)
    if v >= 2:
        s.turret(sp * 0.72, 24, 8, 2)
    if v >= 4:
        s.turret(47, -30, 7.5, 2)
        s.trim([(46, -94), (56, -74), (60, 36)])
        s.light(sp - 4, 42, 3)


def scythe(s):
    v = s.v
    sp = 98 + 4 * v
    tip = -66 - 5 * v
    s.wings([(22, -6), (60, -4, 12), (sp - 12, -30, 10), (sp - 4, tip, 2), (sp + 8, -40, 10), (sp, 14, 12),
             (74, 44, 10), (26, 52)])
    if v >= 3:
        s.wings([(20, 52), (56, 76, 3), (50, 86, 2), (18, 76)], layer="back")
    s.hull([(0, -96, 4), (16, -66, 8), (26, -16, 8), (30, 40, 8), (20, 78, 4), (0, 84)])
    if v >= 1:
        s.stripe([(sp - 10, -34), (sp - 4, tip + 6), (sp + 2, -38), (sp - 2, -20)])
    s.panel_lines([((30, 0), (62, 6)), ((28, 20), (70, 30)), ((22, -10), (6, -4))], 0.4)
    s.engine(14, 80, 14, 20, 30 + 3 * v)
    if v >= 3:
        s.engine(44, 56, 12, 14, 24 + 3 * v)
    s.cockpit(-50, 10, 20)
    s.trim([(sp - 4, tip + 4), (sp + 6, -40), (sp - 2, 12)])
    if v >= 2:
        s.turret(64, 14, 8, 2)
    if v >= 4:
        s.turret(0, 10, 9.5, 2)
        s.trim([(24, -4), (58, -6), (sp - 14, -30)])
        s.light(sp - 4, tip + 2, 3.5)


def sovereign(s):
    v = s.v
    sp = 104 + 4 * v
    s.wings([(28, 46), (70, 76, 4), (64, 88, 3), (24, 78)], layer="back")
    s.wings([(30, -40), (72, -28, 6), (76, -16, 4), (32, -10)], layer="back")
    s.wings([(30, -8), (sp, 28, 6), (sp + 2, 46, 4), (sp - 24, 50, 6), (32, 46)])
    if v >= 3:
        s.wings([(sp - 14, 24), (sp - 2, -12, 3), (sp + 6, -8, 3), (sp + 4, 36)], layer="back")
    s.hull([(0, -116, 3), (12, -92, 6), (18, -56, 6), (32, -40, 8), (34, 24, 8), (26, 72, 6), (14, 92, 4), (0, 94)])
    if v >= 1:
        s.stripe([(sp - 34, 30), (sp - 4, 34), (sp - 4, 42), (sp - 34, 42)], "#ffffff", 0.75)
    s.panel_lines([((32, -30), (6, -26)), ((32, 10), (6, 14)), ((28, 54), (6, 58)), ((34, 0), (sp - 8, 36))], 0.35)
    s.engine(16, 90, 16, 20, 32 + 3 * v)
    s.engine(48, 78, 12, 14, 24 + 3 * v)
    if v >= 3:
        s.engine(0, 96, 10, 14, 26 + 3 * v)
    s.cockpit(-66, 9, 20)
    # ruby gems down the spine
    gem = Radial(0.35, 0.3, 0.8, ((0, "#ffffff"), (0.3, mix(s.pal.accent, "#ffffff", 0.4)), (1, s.pal.accent)),
                 bbox=True)
    for gy in (-24, 2, 28)[:2 + (v >= 2)]:
        s.d.add("detail", rounded([(0, gy - 9, 1), (7, gy, 1), (0, gy + 9, 1), (-7, gy, 1)]), gem, s.pal.outline, 2)
    s.trim([(18, -56), (32, -40), (34, 20)])
    if v >= 2:
        s.turret(sp * 0.62, 24, 9, 2)
    if v >= 4:
        s.turret(54, -24, 8, 2)
        s.trim([(32, -6), (sp - 2, 28)])
        s.light(sp, 44, 3.5)


def celestial(s):
    v = s.v
    sp = 108 + 3 * v
    prism = Linear(-sp * 0.3, -90, sp * 0.3, 90, ((0, "#c4fcff"), (0.3, "#a98bff"), (0.6, "#ff9ad5"), (0.85, "#ffe07a"),
                                                  (1, "#ffc070")))
    s.aura(0.18 + 0.07 * v)
    gold = Linear(0, 0, 1, 1, ((0, "#fff6c0"), (0.5, "#ffd34a"), (1, "#c98a12")), bbox=True)
    if v == 4:
        # the last ship of all: a golden starburst and halo ring behind it
        c = CANVAS / 2
        rays = []
        for i in range(24):
            a = math.pi * i / 12
            rr = (124 if i % 4 == 0 else 104) if i % 2 == 0 else 58
            rays.append((c + rr * math.sin(a), c - rr * math.cos(a)))
        burst = Radial(0.5, 0.5, 0.5, ((0, "#fff6c0", 0.95), (0.6, "#ffd34a", 0.7), (1, "#ffb020", 0.1)), bbox=True)
        s.d.add("aura", rounded(rays), burst, fit=False)
        ring = ellipse(c, c, 110, 110) + reversed_ellipse(c, c, 102, 102)
        s.d.add("aura", ring, gold, s.pal.outline, 2, 0.9, fit=False)
        s.wings([(24, 18), (100, 54, 3), (94, 68, 2), (26, 56)], layer="back", paint=gold)
    s.wings([(20, 52), (64, 90, 3), (54, 98, 2), (18, 84)], layer="back", paint=prism)
    s.wings([(30, -30), (sp - 10, -76, 2), (76, -14, 6), (sp, 24, 2), (62, 40, 6), (28, 40)], paint=prism)
    if v >= 3:
        s.wings([(26, -56), (58, -96, 2), (44, -44, 4), (28, -40)], layer="back", paint=prism)
    s.hull([(0, -120, 2), (12, -92, 5), (18, -56, 6), (34, -20, 8), (30, 40, 8), (20, 80, 5), (0, 92)])
    s.stripe([(sp - 22, -62), (sp - 12, -72), (74, -18), (66, -20)], "#ffffff", 0.6)
    s.panel_lines([((34, -10), (6, -6)), ((30, 28), (6, 32))], 0.3)
    s.engine(14, 86, 15, 20, 34 + 3 * v)
    s.engine(42, 38, 11, 14, 24 + 3 * v)
    if v >= 3:
        s.engine(0, 94, 10, 14, 28 + 3 * v)
    s.cockpit(-70, 9, 20)
    # glowing core
    core = Radial(0.5, 0.5, 0.5, ((0, "#ffffff"), (0.35, "#fff3b0"), (0.7, s.pal.accent), (1, "#e07a10")), bbox=True)
    s.d.add("detail", ellipse(0, 2, 13, 13), core, s.pal.outline, 3)
    s.light(0, 2, 4)
    s.trim([(18, -56), (34, -20), (30, 36)])
    s.trim([(30, -28), (sp - 10, -74), (76, -14), (sp - 2, 22)])
    if v >= 1:
        s.light(sp - 10, -74, 3.5)
    if v >= 2:
        s.turret(56, 6, 9, 2)
    if v >= 4:
        s.turret(0, 48, 9.5, 2)
        s.light(sp - 2, 22, 3.5)


FAMILIES = [scout, lance, twin, manta, gunship, falcon, trident, scythe, sovereign, celestial]


def size_fraction(level):
    """How much of the usable canvas the ship fills: bigger ships for higher levels."""
    t = (level - 1) / (LEVELS - 1)
    return 0.62 + 0.38 * t ** 0.85


def build(tier, variant):
    ship = Ship(tier, variant)
    FAMILIES[tier](ship)
    if variant >= 1:
        ship.nose_cap()
    return ship.d


def draw(level):
    """The SVG text of one level's ship."""
    tier, variant = divmod(level - 1, PER_TIER)
    # One scale per tier, set by its largest variant, so the smaller variants look smaller and a
    # variant's added parts never shrink the rest of the ship.
    top = tier * PER_TIER + PER_TIER
    k = build(tier, PER_TIER - 1).fit(size_fraction(top))
    return build(tier, variant).svg(k * (0.96 + 0.01 * variant))


def file_name(level):
    return "Ship%d.svg" % (10000 + level)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=OUT_DIR, help="folder for the SVG files")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk instead of writing")
    args = parser.parse_args()
    stale = []
    if not args.check:
        os.makedirs(args.out, exist_ok=True)
    for level in range(1, LEVELS + 1):
        text = draw(level)
        path = os.path.join(args.out, file_name(level))
        if args.check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    if f.read() != text:
                        stale.append(path)
            except OSError:
                stale.append(path)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if stale:
        print("out of date (run tools/art/ships.py):\n  " + "\n  ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
