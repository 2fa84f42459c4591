"""Shared drawing kit for the game's pictures (everything but the ships, which tools/art/ships.py draws).

A picture is an `Art`: a canvas of w x h reference pixels (the sprite's native size is its display size)
holding paths in painter's order. Shapes are built with the geometry helpers of ships.py (same command
lists: ("M", x, y), ("L", x, y), ("Q", ...), ("C", ...), ("Z",)) in canvas pixels, and written as plain SVG
that SDL2_image's built-in loader draws: paths and linear/radial gradients only, every gradient defined in
<defs> before the first shape, no text, <use>, clip paths, masks, filters, styles, patterns or images.

The house style: seen from above, light from the upper left, dark outlines tinted with the object's own
colour, soft gradients, a white gloss spot, bright saturated colours.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from ships import (Gradients, Linear, Radial, ellipse, mix, num, path_data, reversed_ellipse, rounded, rrect,  # noqa: E402
                   stop_xml, sym)

WHITE = "#ffffff"
BLACK = "#000000"

# --------------------------------------------------------------------------------------------------
# Colours


def light(c, t=0.45):
    return mix(c, WHITE, t)


def dark(c, t=0.35):
    return mix(c, BLACK, t)


def ink(c):
    """The outline colour for a body of colour c: very dark, keeping a hint of its hue."""
    return mix(c, "#0c0a1a", 0.78)


def lit(c, spot=0.3):
    """Radial body paint lit from the upper left, over the shape's own box."""
    return Radial(spot, spot, 0.85, ((0, light(c, 0.6)), (0.45, c), (1, dark(c, 0.3))), bbox=True)


def vlit(c):
    """Vertical body paint: light on top, shaded below, over the shape's own box."""
    return Linear(0, 0, 0, 1, ((0, light(c, 0.45)), (0.5, c), (1, dark(c, 0.28))), bbox=True)


def dlit(c):
    """Diagonal body paint from the upper left, over the shape's own box."""
    return Linear(0, 0, 1, 1, ((0, light(c, 0.5)), (0.5, c), (1, dark(c, 0.3))), bbox=True)


def glow(c, strength=1.0, core=None):
    """A soft round glow that fades out at the shape's edge."""
    if core is None:
        return Radial(0.5, 0.5, 0.5, ((0, c, strength), (0.5, c, strength * 0.45), (1, c, 0)), bbox=True)
    return Radial(0.5, 0.5, 0.5, ((0, core, strength), (0.3, mix(c, core, 0.4), strength * 0.8),
                                  (0.65, c, strength * 0.35), (1, c, 0)), bbox=True)


# --------------------------------------------------------------------------------------------------
# Geometry in canvas pixels


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def hole(cx, cy, r):
    """A circle wound the other way: appended to a path it cuts a hole."""
    return reversed_ellipse(cx, cy, r, r)


def box(x, y, w, h, r=0):
    """A rounded rectangle by its top-left corner."""
    if r <= 0:
        return [("M", x, y), ("L", x + w, y), ("L", x + w, y + h), ("L", x, y + h), ("Z",)]
    return rrect(x + w / 2, y + h / 2, w, h, r)


def poly(points, r=0):
    """A closed polygon, every corner rounded by r (a point's own third value overrides it)."""
    return rounded([(p[0], p[1], p[2] if len(p) > 2 else r) for p in points])


def polar(cx, cy, r, deg):
    """The point at angle deg (0 = up, clockwise) and distance r from (cx, cy)."""
    a = math.radians(deg)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def star(cx, cy, r_out, r_in, n=5, rot=0.0, r=0):
    pts = []
    for i in range(2 * n):
        rr = r_out if i % 2 == 0 else r_in
        pts.append(polar(cx, cy, rr, rot + 180.0 * i / n))
    return poly(pts, r)


def ngon(cx, cy, radius, n, rot=0.0, r=0):
    return poly([polar(cx, cy, radius, rot + 360.0 * i / n) for i in range(n)], r)


def arc_cmds(cx, cy, r, a0, a1):
    """Cubic segments along a circle from angle a0 to a1 (degrees, 0 = up, clockwise), without the move."""
    out = []
    steps = max(1, int(math.ceil(abs(a1 - a0) / 45.0)))
    da = (a1 - a0) / steps
    k = 4.0 / 3.0 * math.tan(math.radians(da) / 4.0)
    for i in range(steps):
        s, e = a0 + da * i, a0 + da * (i + 1)
        sx, sy = polar(cx, cy, r, s)
        ex, ey = polar(cx, cy, r, e)
        # tangent of the clockwise-from-up parametrisation: d/da (sin a, -cos a) = (cos a, sin a)
        ts = (math.cos(math.radians(s)), math.sin(math.radians(s)))
        te = (math.cos(math.radians(e)), math.sin(math.radians(e)))
        out.append(("C", sx + k * r * ts[0], sy + k * r * ts[1], ex - k * r * te[0], ey - k * r * te[1], ex, ey))
    return out


def sector(cx, cy, r_out, r_in, a0, a1):
    """A ring sector (a pie slice when r_in is 0) between the angles a0 and a1."""
    sx, sy = polar(cx, cy, r_out, a0)
    cmds = [("M", sx, sy)] + arc_cmds(cx, cy, r_out, a0, a1)
    if r_in <= 0:
        cmds += [("L", cx, cy), ("Z",)]
    else:
        ex, ey = polar(cx, cy, r_in, a1)
        cmds += [("L", ex, ey)] + arc_cmds(cx, cy, r_in, a1, a0) + [("Z",)]
    return cmds


def ring(cx, cy, r_out, r_in):
    return circle(cx, cy, r_out) + hole(cx, cy, r_in)


def arc_line(cx, cy, r, a0, a1):
    """An open arc, for strokes."""
    sx, sy = polar(cx, cy, r, a0)
    return [("M", sx, sy)] + arc_cmds(cx, cy, r, a0, a1)


def xform(cmds, fn):
    """The path with every point mapped through fn(x, y) -> (x, y)."""
    out = []
    for c in cmds:
        if c[0] == "Z":
            out.append(c)
            continue
        vals = []
        for i in range(1, len(c), 2):
            vals.extend(fn(c[i], c[i + 1]))
        out.append((c[0],) + tuple(vals))
    return out


def rotate(cmds, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return xform(cmds, lambda x, y: (cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca))


def move(cmds, dx, dy):
    return xform(cmds, lambda x, y: (x + dx, y + dy))


def scale(cmds, cx, cy, sx, sy=None):
    sy = sx if sy is None else sy
    return xform(cmds, lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * sy))


def flip_x(cmds, cx):
    return xform(cmds, lambda x, y: (2 * cx - x, y))


def mirrored(points, cx):
    """A symmetric polygon about x = cx from its right half listed top to bottom (x >= cx)."""
    right = [(p[0] - cx,) + tuple(p[1:]) for p in points]
    return move(sym(right), cx, 0)


def line(x0, y0, x1, y1):
    return [("M", x0, y0), ("L", x1, y1)]


def points_of(cmds):
    for c in cmds:
        for i in range(1, len(c), 2):
            yield c[i], c[i + 1]


# --------------------------------------------------------------------------------------------------
# The picture


class Art:
    """One picture on a w x h canvas. With bleed=True shapes may run over the canvas edge (backdrops,
    tiling strips); otherwise every shape, with half its outline, must stay at least a pixel inside."""

    def __init__(self, w, h, bleed=False):
        self.w, self.h = w, h
        self.bleed = bleed
        self.items = []

    def add(self, cmds, fill=None, stroke=None, width=0.0, opacity=1.0, evenodd=False, cap=None):
        if not cmds:
            return self
        self.items.append((list(cmds), fill, stroke, width, opacity, evenodd, cap))
        return self

    def body(self, cmds, colour, width=4.0, paint=None, outline=None):
        """A solid part in the house style: lit fill and a dark outline of its own hue."""
        return self.add(cmds, paint or lit(colour), outline or ink(colour), width)

    def place(self, other, dx, dy, k=1.0):
        """Copies another picture's shapes in, scaled by k about its origin and moved by (dx, dy)."""
        def pt(x, y):
            return dx + x * k, dy + y * k

        def paint(p):
            if isinstance(p, Linear) and not p.bbox:
                x1, y1 = pt(*p.ends[:2])
                x2, y2 = pt(*p.ends[2:])
                return Linear(x1, y1, x2, y2, p.stops)
            if isinstance(p, Radial) and not p.bbox:
                cx, cy = pt(*p.centre[:2])
                return Radial(cx, cy, p.centre[2] * k, p.stops)
            return p

        for cmds, fill, stroke, width, opacity, evenodd, cap in other.items:
            self.items.append((xform(cmds, pt), paint(fill), paint(stroke), width * k, opacity, evenodd, cap))
        return self

    def gloss(self, cx, cy, rx, ry, opacity=0.75, deg=-30):
        """The white shine spot of a glossy surface."""
        return self.add(rotate(ellipse(cx, cy, rx, ry), cx, cy, deg), WHITE, None, 0, opacity)

    def check_bounds(self):
        if self.bleed:
            return
        for cmds, _, stroke, width, _, _, _ in self.items:
            pad = (width / 2 if stroke is not None else 0) + 1
            for x, y in points_of(cmds):
                if not (pad - 0.01 <= x <= self.w - pad + 0.01 and pad - 0.01 <= y <= self.h - pad + 0.01):
                    raise ValueError("shape leaves the %dx%d canvas at (%.1f, %.1f)" % (self.w, self.h, x, y))

    def svg(self):
        self.check_bounds()
        gradients = Gradients()
        paint = gradients.paint
        defs = gradients.defs

        body = []
        for cmds, fill, stroke, width, opacity, evenodd, cap in self.items:
            attrs = ["d=\"%s\"" % path_data(cmds, lambda x: x, lambda y: y)]
            if fill is not None:
                attrs.append("fill=\"%s\"" % paint(fill))
            if evenodd:
                attrs.append("fill-rule=\"evenodd\"")
            if stroke is not None:
                attrs.append("stroke=\"%s\" stroke-width=\"%s\"" % (paint(stroke), num(width)))
                if cap:
                    attrs.append("stroke-linecap=\"%s\"" % cap)
            if opacity < 1:
                attrs.append("opacity=\"%s\"" % num(opacity, 2))
            body.append("<path %s/>" % " ".join(attrs))
        return ("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n"
                "<defs>%s</defs>\n"
                "<g fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n%s\n</g>\n</svg>\n"
                % (self.w, self.h, self.w, self.h, "".join(defs), "\n".join(body)))


# --------------------------------------------------------------------------------------------------
# The catalogue


class Sprite:
    """One picture of the game: its resource path (without extension), size, how to place it, what it is
    for, and the function that draws it (returning an Art of exactly that size)."""

    def __init__(self, path, size, purpose, draw, pivot="centre", slicing="-"):
        self.path = path
        self.w, self.h = size
        self.purpose = purpose
        self.draw = draw
        self.pivot = pivot
        self.slicing = slicing

    def render(self):
        art = self.draw()
        if (art.w, art.h) != (self.w, self.h):
            raise ValueError("%s: drawn %dx%d, catalogued %dx%d" % (self.path, art.w, art.h, self.w, self.h))
        try:
            return art.svg()
        except ValueError as e:
            raise ValueError("%s: %s" % (self.path, e)) from None


def nine(left, top, right, bottom):
    return "9-slice %d,%d,%d,%d" % (left, top, right, bottom)


class Section:
    def __init__(self, title, intro, sprites):
        self.title = title
        self.intro = intro
        self.sprites = sprites


# --------------------------------------------------------------------------------------------------
# Common parts


class Rng:
    """A small deterministic generator, so the pictures never change between runs or Python versions."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def random(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.random()


def blob(cx, cy, r, n, wobble, rng, rot=0.0):
    """A smooth irregular round shape: n points on a circle pushed in and out by up to `wobble`."""
    pts = [polar(cx, cy, r * (1 + rng.uniform(-wobble, wobble)), rot + 360.0 * i / n) for i in range(n)]
    return poly(pts, r)


def eye(art, x, y, r, iris="#39c1ff", angry=0.0, outline="#1a1030", look=(0, 0.25)):
    """A cartoon eye looking toward `look` (fractions of r); `angry` > 0 slants a lid over it, the
    inner corner (toward the picture's centre line at art.w / 2) lowest."""
    art.add(circle(x, y, r), lit("#ffffff", 0.3), outline, max(1.5, r * 0.18))
    ix, iy = x + look[0] * r, y + look[1] * r
    art.add(circle(ix, iy, r * 0.58), lit(iris, 0.35))
    art.add(circle(ix, iy, r * 0.3), "#120a1e")
    art.add(circle(ix - r * 0.2, iy - r * 0.22, r * 0.14), WHITE)
    if angry > 0:
        inner = -1 if x > art.w / 2 else 1
        x_in, x_out = x + inner * r * 1.15, x - inner * r * 1.15
        drop = r * angry
        art.add(poly([(x_out, y - r * 1.15), (x_in, y - r * 1.15), (x_in, y - r + drop * 1.5),
                      (x_out, y - r * 0.55)], 1), outline)


def sparkle(cx, cy, r, thin=0.22, rot=0.0):
    """A four-pointed twinkle."""
    return star(cx, cy, r, r * thin, 4, rot)


def flame(cx, top, bottom, w):
    """A flame hanging from y = top down to y = bottom (an engine exhaust), w wide at its root."""
    hw = w / 2
    length = bottom - top
    return [("M", cx - hw, top), ("Q", cx - hw, top + length * 0.55, cx, bottom),
            ("Q", cx + hw, top + length * 0.55, cx + hw, top), ("Z",)]


def coin_face(art, cx, cy, r, face="#ffc83a", rim=None, mark=True):
    """A gold coin seen from the front with a star stamped in it."""
    rim = rim or dark(face, 0.25)
    o = ink(face)
    art.add(circle(cx, cy, r), Linear(0, 0, 1, 1, ((0, light(face, 0.55)), (0.55, face), (1, rim)), bbox=True),
            o, max(2, r * 0.12))
    art.add(circle(cx, cy, r * 0.74), Linear(0, 0, 1, 1, ((0, rim), (0.5, face), (1, light(face, 0.5))), bbox=True),
            dark(face, 0.35), max(1, r * 0.05))
    if mark:
        art.add(star(cx, cy + r * 0.03, r * 0.46, r * 0.2, 5, 0, r * 0.03),
                Linear(0, 0, 1, 1, ((0, WHITE), (0.5, light(face, 0.6)), (1, face)), bbox=True), dark(face, 0.4),
                max(1, r * 0.05))
    art.gloss(cx - r * 0.42, cy - r * 0.45, r * 0.22, r * 0.12, 0.8)


def gem(art, cx, cy, r, colour="#3fd0ff"):
    """A cut diamond, table up, facets lit from the upper left."""
    o = ink(colour)
    top, girdle, bottom = cy - r * 0.72, cy - r * 0.22, cy + r * 0.85
    w = r
    outline_pts = [(cx - w * 0.55, top), (cx + w * 0.55, top), (cx + w, girdle), (cx, bottom), (cx - w, girdle)]
    art.add(poly(outline_pts, r * 0.04), colour, o, max(2, r * 0.12))
    # crown facets
    art.add(poly([(cx - w * 0.55, top), (cx - w * 0.2, top), (cx - w * 0.45, girdle), (cx - w, girdle)]),
            light(colour, 0.55))
    art.add(poly([(cx - w * 0.2, top), (cx + w * 0.2, top), (cx + w * 0.45, girdle), (cx - w * 0.45, girdle)]),
            light(colour, 0.8))
    art.add(poly([(cx + w * 0.2, top), (cx + w * 0.55, top), (cx + w, girdle), (cx + w * 0.45, girdle)]),
            light(colour, 0.2))
    # pavilion facets
    art.add(poly([(cx - w, girdle), (cx - w * 0.45, girdle), (cx, bottom)]), light(colour, 0.3))
    art.add(poly([(cx - w * 0.45, girdle), (cx + w * 0.45, girdle), (cx, bottom)]), colour)
    art.add(poly([(cx + w * 0.45, girdle), (cx + w, girdle), (cx, bottom)]), dark(colour, 0.3))
    art.add(poly(outline_pts, r * 0.04), None, o, max(2, r * 0.12))
    art.add(sparkle(cx - w * 0.42, top + r * 0.2, r * 0.32), WHITE, None, 0, 0.95)


def envelope(art, cx, cy, w, h, red="#f0383a", gold="#ffd24a", seal=True):
    """A red packet (hongbao) standing upright, flap closed, with a round gold seal."""
    o = ink(red)
    x0, y0 = cx - w / 2, cy - h / 2
    art.add(box(x0, y0, w, h, w * 0.12), Linear(0, 0, 1, 1, ((0, light(red, 0.3)), (0.6, red), (1, dark(red, 0.25))),
                                                   bbox=True), o, max(2, w * 0.05))
    fy = y0 + h * 0.42
    art.add([("M", x0 + w * 0.06, y0 + h * 0.06), ("Q", cx, fy + h * 0.16, x0 + w * 0.94, y0 + h * 0.06),
             ("L", x0 + w * 0.94, y0 + w * 0.1), ("Q", x0 + w * 0.94, y0 + h * 0.03, x0 + w * 0.8, y0 + h * 0.03),
             ("L", x0 + w * 0.2, y0 + h * 0.03), ("Q", x0 + w * 0.06, y0 + h * 0.03, x0 + w * 0.06, y0 + w * 0.1),
             ("Z",)], Linear(0, 0, 0, 1, ((0, light(red, 0.4)), (1, dark(red, 0.12))), bbox=True))
    art.add([("M", x0 + w * 0.04, y0 + h * 0.1), ("Q", cx, fy + h * 0.16, x0 + w * 0.96, y0 + h * 0.1)], None,
            dark(red, 0.4), max(1.5, w * 0.035))
    if seal:
        sr = w * 0.2
        art.add(circle(cx, fy + h * 0.05, sr), lit(gold, 0.3), ink(gold), max(1.5, w * 0.04))
        art.add(star(cx, fy + h * 0.05, sr * 0.55, sr * 0.24, 5), light(gold, 0.5))
    art.gloss(x0 + w * 0.22, y0 + h * 0.58, w * 0.08, h * 0.16, 0.35, 0)


def bezier(p0, p1, p2, p3, n=12):
    """n + 1 points along a cubic curve."""
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return out


def taper(centre, w0, w1):
    """A filled tube along the centre points, w0 wide at the first point narrowing to w1 at the last."""
    left, right = [], []
    n = len(centre)
    for i, (x, y) in enumerate(centre):
        ax, ay = centre[max(0, i - 1)]
        bx, by = centre[min(n - 1, i + 1)]
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy) or 1
        half = (w0 + (w1 - w0) * i / (n - 1)) / 2
        left.append((x - dy / ln * half, y + dx / ln * half))
        right.append((x + dy / ln * half, y - dx / ln * half))
    return poly(left + list(reversed(right)), min(w0, w1) * 0.5 + 1)
