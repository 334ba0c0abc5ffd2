"""Small things sewn, pinned or growing on boots. Each is drawn around its own origin."""

import math

from .. import svg
from ..svg import INK, light, shade
from .pen import FINE, GLEAM, MEDIUM, SHADOW, along, around, beside, cord, disc, line, piece, polyline
from .pen import sliver, spots, star, stitches


def stud(colour, radius=3):
    """A rivet, nail, button or pearl."""
    return (
        svg.circle(0, 0, radius, shade(colour, 0.35), min(MEDIUM, 0.3 + radius * 0.13))
        + svg.circle(-radius * 0.14, -radius * 0.16, radius * 0.68, colour)
        + svg.circle(-radius * 0.32, -radius * 0.36, radius * 0.26, GLEAM)
    )


def buckle(colour, size=16):
    outer, inner = (f"M{-s * 0.85} {-s}H{s * 0.85}V{s}H{-s * 0.85}Z" for s in (size, size * 0.6))
    frame = f"M{-size * 0.7} {-size * 0.8}H{size * 0.7}V{size * 0.8}H{-size * 0.7}Z"
    return (
        svg.path(inner, SHADOW, fill_opacity=0.3)
        + svg.place(line(outer, SHADOW, 3, 0.25), x=1, y=2)
        + cord(frame, colour, size * 0.36)
        + cord(f"M{-size * 0.7} 0H{size * 0.45}", light(colour), size * 0.17)
    )


def gem(colour, setting, radius=16):
    facets = around(line(f"M0 {-radius * 0.5}V{-radius}", shade(colour, 0.55)), 8)
    table = svg.path(star(4, radius * 0.55, radius * 0.55), light(colour, 0.25), FINE, shade(colour, 0.55))
    return (
        piece(star(8, radius * 1.65, radius * 1.2), setting, depth=2)
        + piece(star(4, radius, radius), colour, facets, table, depth=radius / 4)
        + svg.place(sparkle(GLEAM, radius * 0.45), x=-radius * 0.35, y=-radius * 0.4)
    )


def sparkle(colour, radius=6):
    return svg.path(star(4, radius, radius * 0.26), colour)


def bubble(radius=4):
    skin = svg.circle(0, 0, radius, GLEAM, 0.6, GLEAM, fill_opacity=0.18, stroke_opacity=0.8)
    return skin + svg.circle(-radius * 0.35, -radius * 0.35, radius * 0.22, GLEAM)


def lacing(edge, facing, lace, eyelet):
    """Crossed laces on a stitched facing, up a stretch of the boot's front edge."""
    strip = beside(edge, -17)
    cross = cord("M-13 -22L11 1", shade(lace, 0.18), 3.4) + cord("M13 -22L-11 1", lace, 3.4)
    ring = svg.place(stud(eyelet, 4.6), svg.circle(0, 0, 2.1, INK), x=-13, y=-22)
    return (
        line(strip, INK, 35)
        + line(strip, facing, 32)
        + line(beside(edge, -6), shade(facing, 0.55), 11)
        + stitches(beside(edge, -30), lace)
        + along(edge, 26, ring + svg.place(ring, x=26))
        + along(edge, 26, cross)
    )


def bow(colour, stripe):
    loop = piece(
        "M0 0C14 -30 50 -40 54 -16C58 10 48 26 0 0Z",
        colour,
        line("M40 -34Q52 -6 38 20", stripe, 4),
        sliver("M2 0Q18 -10 32 -10", 5, SHADOW, 0.45),
    )
    tail = piece("M-2 0Q8 34 22 62L28 46L44 48Q22 24 8 -2Z", shade(colour, 0.12), line("M10 46L40 32", stripe, 4))
    return (
        tail
        + loop
        + svg.place(tail, loop, mirror=True)
        + piece("M-9 -11Q0 -15 9 -11Q13 0 9 11Q0 15 -9 11Q-13 0 -9 -11Z", colour)
    )


def leaf(colour):
    """Hangs from its stalk, 60 long."""
    veins = "M0 2V52" + "".join(f"M-10 {y + 9}L0 {y}L10 {y + 9}" for y in (11, 22, 33))
    blade = "M0 0C22 10 20 38 0 60C-20 38 -22 10 0 0Z"
    return piece(blade, colour, line(veins, shade(colour, 0.45), 0.8), depth=3, outline=1.2)


def lobed_leaf(colour):
    side = [(4, 8), (20, 4), (16, 18), (30, 24), (17, 32), (21, 46), (8, 44)]
    blade = svg.polygon([(0, 0), *side, (0, 62), *((-x, y) for x, y in side[::-1])])
    veins = "M0 0V54M-22 24L0 17L22 24M-15 41L0 27L15 41"
    return piece(blade, colour, line(veins, shade(colour, 0.5), 0.9), depth=3, outline=1.2)


def flower(colour, heart, petals=6):
    petal = svg.path("M0 0C-12 -9 -9 -22 0 -22C9 -22 12 -9 0 0Z", colour, 1)
    petal += sliver("M0 -4L0 -17", 3.2, shade(colour, 0.25)) + sliver("M-5 -13Q-5 -19 1 -20", 1.6, GLEAM, 0.7)
    return around(petal, petals) + stud(heart, 6) + around(svg.circle(0, -3.6, 0.55, shade(heart, 0.6)), 7)


def spiral(radius, turns=1.7):
    """Path data for a coil that starts below the origin and winds in to it."""
    steps = [step / 48 for step in range(49)]
    coil = ((t * turns * math.tau, radius * (1 - 0.88 * t)) for t in steps)
    return polyline((math.sin(turn) * reach, math.cos(turn) * reach) for turn, reach in coil)


def scroll(colour):
    """One link of a filigree vine, 44 long."""
    bud = svg.path("M0 0Q7 -5 2 -14Q-5 -7 0 0Z", colour, FINE)
    vine = cord("M-32 -6Q-20 11 0 11L" + spiral(11)[1:], colour, 2.2)
    return spots(bud, (-20, 5, 1, 10), (-13, 9, 0.8, -130)) + vine + stud(colour, 2.3)


def fur(edge, colour, width):
    """A shaggy roll along a line."""
    lock = "M-9 -9Q-14 6 -3 19Q-2 13 1 11Q2 15 7 17Q14 2 9 -9Q0 -17 -9 -9Z"
    size = width / 34
    rows = ((0.22, shade(colour, 0.14), 12), (-0.2, colour, -14))
    ink, wool = "", ""
    for offset, tone, lean in rows:
        row = beside(edge, offset * width)
        tuft = svg.path(lock, tone) + line("M-8 8Q-7 14 -3 19Q-2 13 1 11Q2 15 7 17", shade(colour, 0.4), 0.7)
        poses = [(0, 0, size, lean), (0, -size * 2, size * 1.12, -lean)]
        ink += along(row, size * 15, *(spots(line(lock, INK, 3.4 / size), place) for place in poses))
        wool += along(row, size * 15, *(spots(tuft, place) for place in poses))
    return ink + wool


def lace_edge(edge, colour, size=9):
    """Scallops of lace that hang to the right of a line."""
    holes = "".join(
        svg.place(svg.circle(0, size * 0.62, size * 0.12, shade(colour, 0.6)), angle=a) for a in (-50, 0, 50)
    )
    scallop = svg.path(f"M{-size} 0A{size} {size * 1.1} 0 0 0 {size} 0Z", colour, 0.9) + holes
    return along(edge, size * 1.9, scallop)


def boss(colour, radius, *emblem):
    """A round, riveted metal plate."""
    rivets = around(svg.place(stud(colour, radius * 0.07), y=-radius * 0.84), 12)
    return piece(disc(radius), colour, rivets, line(disc(radius * 0.7), shade(colour, 0.55), 1), *emblem)
