"""Cel-shaded shapes for figures. Lengths are head units: a face is 200 wide."""

import math

from .. import svg
from ..footwear.pen import SHADOW, flatten, sliver
from ..svg import INK, light, shade

OUTLINE = 3.6
WHITE = "#fffaf0"
GOLD = "#f0bc3c"


def form(d, colour, *details, depth=10, outline=OUTLINE):
    """An outlined shape, shadowed along its lower right. The details are cut to it."""
    beyond = svg.path(f"M-3000 -3000H3000V3000H-3000Z{d}", SHADOW, fill_rule="evenodd", fill_opacity=0.22)
    inside = svg.clipped(d, *details, svg.place(beyond, x=-depth, y=-depth * 0.6))
    return (
        svg.path(d, svg.linear(light(colour, 0.12), colour, shade(colour, 0.08)))
        + inside
        + svg.path(d, None, outline)
    )


def both(*parts):
    """The parts and their mirror image."""
    return svg.place(*parts, mirror=True) + "".join(parts)


def symmetric(d):
    """Closes the right half of an outline, given from top to bottom, with its mirror image."""
    half = flatten(d)
    return svg.polygon(half + [(-x, y) for x, y in reversed(half)])


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx} {y}A{rx} {ry} 0 1 1 {x + rx} {y}A{rx} {ry} 0 1 1 {x - rx} {y}Z"


def ball(x, y, radius, colour):
    gleam = svg.circle(x - radius * 0.33, y - radius * 0.35, radius * 0.24, WHITE, opacity=0.7)
    return svg.circle(x, y, radius, colour, min(3, radius * 0.28)) + gleam


def folds(*lines, width=7):
    return "".join(sliver(d, width, SHADOW, 0.3) for d in lines)


def band(d, colour, width):
    return svg.path(d, None, width + 6) + svg.path(d, None, width, colour)


def between(a, b, share):
    return a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share


def heading(a, b):
    """The turn that points a hanging picture from `a` to `b`."""
    return math.degrees(math.atan2(a[0] - b[0], b[1] - a[1]))


def limb(joints, widths, colour):
    """Rounded segments from joint to joint under one outline, with the given half width at each joint."""
    edges = fills = ""
    folded = math.dist(joints[0], joints[-1]) < math.dist(*joints[:2]) * 0.6
    for start, end, top, bottom in zip(joints, joints[1:], widths, widths[1:]):
        length, belly = round(math.dist(start, end)), max(top, bottom) * 1.1
        d = symmetric(
            f"M0 {-top}Q{top} {-top} {top} 0Q{belly} {length * 0.4} {bottom} {length}"
            f"Q{bottom} {length + bottom} 0 {length + bottom}"
        )
        shadow = sliver(f"M{top} {-top}Q{belly * 0.7} {length / 2} {bottom} {length + bottom}", top * 1.1, SHADOW, 0.2)
        gleam = sliver(f"M{-top * 0.5} 0Q{-belly * 0.6} {length / 2} {-bottom * 0.5} {length}", top * 0.3, WHITE, 0.2)
        crease = folds(f"M{-bottom} {length - 34}Q0 {length - 14} {bottom * 0.5} {length - 26}", width=5)
        turn = heading(start, end)
        where = dict(x=start[0], y=start[1], angle=turn, mirror=abs(turn) > 90)
        edges += svg.place(svg.path(d, None, OUTLINE * 2), **where)
        fills += svg.place(svg.path(d, colour, OUTLINE * folded), svg.clipped(d, shadow, gleam, crease), **where)
    return edges + fills


def billow(discs, colour, outline=OUTLINE, ink=INK):
    """Overlapping discs (x, y, radius) under one outline: fur, cloud or foliage."""
    edge = "".join(svg.circle(x, y, r + outline, ink) for x, y, r in discs)
    under = "".join(svg.circle(x, y, r, shade(colour, 0.18)) for x, y, r in discs)
    return edge + under + "".join(svg.circle(x - r * 0.1, y - r * 0.14, r * 0.82, colour) for x, y, r in discs)


def twinkle(colour, size=12):
    return svg.path(f"M0 {-size}Q1 -1 {size} 0Q1 1 0 {size}Q-1 1 {-size} 0Q-1 -1 0 {-size}Z", colour)


def blossom(colour, size=9):
    petals = "".join(svg.place(svg.circle(0, -size, size * 0.75, colour, 1.6), angle=72 * turn) for turn in range(5))
    return petals + svg.circle(0, 0, size * 0.6, GOLD, 1.6)


def frond(colour):
    return svg.path("M0 0Q19 16 0 44Q-19 16 0 0Z", colour, 2.2) + svg.path("M0 4V32", None, 1.6, shade(colour, 0.4))
