"""The small world at her feet, in picture units. Whatever can be stood on is given by the middle of its top."""

import random

from .. import svg
from ..footwear.pen import along, sliver, spots
from ..svg import INK, light, shade
from .brush import WHITE, band, billow, folds, form, symmetric

STONE, ROCK, TURF = "#d8ccb8", "#a08c86", "#86b45a"
DUST = "#f1ebe0"

PINE = svg.path("M-3 0V-10H-20L-8 -30H-14L0 -60L14 -30H8L20 -10H3V0Z", "#357a52", 3)
COTTAGE = (
    svg.rect(-22, -26, 44, 26, "#f7ecd2", 3) + svg.path("M-29 -24L-16 -46H16L29 -24Z", "#c8503a", 3)
    + svg.path("M-13 0V-16H-4V0ZM5 -18H14V-10H5Z", INK)
)
BIRD = svg.path("M-22 -6Q-9 -14 0 2Q9 -16 24 -10Q10 -7 0 8Q-9 -5 -22 -6Z", WHITE, 2.5)


def hamlet(x, y):
    houses = spots(PINE, (-78, -6), (-104, 6, 0.8), (84, 0, 1.1)) + spots(COTTAGE, (-34, 0), (32, -6, 0.85), (4, 26))
    return svg.place(houses, x=x, y=y)


def crag(x, y, ground):
    """A pillar of rock with a turf cap."""
    height = ground - y
    foot = 190 + height * 0.12
    ledges = [(-168, 0), (168, 0), (186, height * 0.22), (160, height * 0.3), (foot - 40, height * 0.62),
              (foot - 6, height * 0.68), (foot + 30, height), (0, height + 26), (-foot - 30, height),
              (20 - foot, height * 0.58), (-166, height * 0.5), (-188, height * 0.16)]
    cracks = folds(*(f"M{a} {height * t:.0f}L{a + 22} {height * (t + 0.2):.0f}L{a + 4} {height * (t + 0.45):.0f}"
                     for a, t in ((-110, 0.1), (-20, 0.4), (70, 0.08), (-150, 0.55), (110, 0.5))), width=16)
    cap = form("M-186 8Q-180 -22 0 -22Q180 -22 186 8Q160 52 120 30Q70 66 20 34Q-40 64 -90 32Q-150 56 -186 8Z", TURF)
    trees = spots(PINE, (-foot, height + 10, 1.3), (50 - foot, height + 24), (foot - 20, height + 18, 1.2))
    strata = (sliver(f"M-330 {at}Q0 {at + 70} 330 {at - 20}", 46, light(ROCK), 0.5) for at in range(90, height, 130))
    shelf = form("M-70 0Q0 -16 70 0Q40 44 0 50Q-40 40 -70 0Z", ROCK) + band("M-66 -2Q0 -14 66 -2", TURF, 10)
    shelf += spots(COTTAGE, (-16, -10, 0.9)) + spots(PINE, (36, -8, 0.9))
    shelves = spots(shelf, *((90 - row % 2 * 190, at) for row, at in enumerate(range(200, height - 90, 210))))
    pillar = form(svg.polygon(ledges), ROCK, *strata, cracks, depth=56, outline=5)
    return svg.place(pillar, shelves, cap, trees, x=x, y=y)


def tower(x, y, ground):
    """A watchtower whose top she has knocked in."""
    height = ground - y
    courses = "".join(f"M{-60 + row % 3 * 34} {row * 44}h40" for row in range(1, height // 44))
    windows = (svg.path(f"M-13 {top}v-30a13 15 0 0 1 26 0v30Z", "#4a3c58", 3) for top in range(190, height - 60, 170))
    wall = form(f"M-62 60H62L84 {height}Q0 {height + 24} -84 {height}Z", STONE,
                svg.path(courses, None, 4, shade(STONE)), *windows, depth=30, outline=5)
    top = form("M-92 -36H-60V-8L-34 -12L-10 14L22 -4L40 10L62 -10V-40L94 -32L90 50L62 84H-62L-90 50Z", STONE,
               sliver("M-10 14L6 46L-8 82", 7, INK), depth=18, outline=5)
    chips = spots(svg.rect(-13, -9, 26, 18, STONE, 3.5), (-112, -70, 1, 30), (120, -84, 0.8, -20), (134, 30, 1, 50))
    return svg.place(wall, top, chips, hamlet(0, height + 4), x=x, y=y)


def hill(x, y, ground, top=190):
    """A broad, flat-topped hill."""
    height = ground - y
    foot = top + 140 + height * 0.9
    d = symmetric(f"M0 -26L{top} -16C{top + 230} 0 {foot - 170} {height - 40} {foot} {height}"
                  f"Q{foot / 2} {height + 50} 0 {height + 50}")
    draw = random.Random(x).uniform
    rows = sorted(draw(0.35, 1) for _ in range(16))
    woods = spots(PINE, *((draw(-0.75, 0.75) * foot * row, height * row + 20, draw(0.8, 1.2)) for row in rows))
    lane = sliver(f"M40 30C-160 {height * 0.4} 220 {height * 0.6} -40 {height + 70}", 34, "#e6d2a0")
    slope = f"M{-foot} {height * 0.8}Q{-foot * 0.3} {height * 0.25} {foot} {height * 0.95}"
    fields = (
        sliver(slope, height * 0.3, "#b4cc6a")
        + svg.place(sliver(slope, height * 0.2, "#62984e"), x=90, y=height * 0.36)
    )
    hedge = along(slope, 26, svg.circle(0, -height * 0.1, 9, "#4a8448"), svg.circle(0, -height * 0.1, 6, "#4a8448"))
    return svg.place(
        form(d, TURF, fields, hedge, lane, depth=40, outline=5), woods, hamlet(-foot * 0.45, height - 10), x=x, y=y
    )


def ridge(x, y, ground):
    """A hill with room for both feet."""
    return hill(x, y, ground, top=380)


def dent(x, y, _ground=None):
    """Ground cracked by a boot."""
    cracks = ("M-120 4L-200 -6L-270 18", "M120 6L210 22L290 8", "M-60 16L-120 52L-200 62", "M50 18L90 56L180 72")
    hollow = svg.ellipse(0, 0, 200, 34, INK, opacity=0.3)
    return svg.place(hollow, *(sliver(d, 10, INK, 0.7) for d in cracks), x=x, y=y)


def flock(x, y):
    return svg.place(spots(BIRD, (0, 0), (66, -38, 0.8, 10), (112, 16, 0.7, -12), (-50, -62, 0.6)), x=x, y=y)


def dust(x, y):
    """Puffs and pebbles to both sides of a sole, leaving its middle clear."""
    puff = billow([(0, 0, 26), (40, -14, 40), (92, -8, 32), (128, 6, 20), (64, 12, 26)], DUST, 3.5, "#8a8088")
    pebbles = spots(
        svg.path("M-9 4L-5 -8L8 -7L10 6Z", "#cfc8c0", 3), (40, -86), (104, -74, 0.7, 40), (160, -40, 0.9, 80)
    )
    side = svg.place(puff, pebbles, x=170)
    return svg.place(side, svg.place(side, mirror=True, scale=0.9), x=x, y=y)


def cage(x, y):
    """A cage of bones dropped over the runner, who stands at (x, y)."""
    bars = "".join(f"M{at} 40Q{at * 1.15} -76 0 -92" for at in (-66, -30, 30, 66))
    glow = svg.circle(0, -16, 150, svg.radial((0, "#7df2c0", 0.1), (0.5, "#7df2c0", 0.35), (1, "#7df2c0", 0)))
    frame = band(bars + "M-72 40Q0 54 72 40", "#e6dfc8", 6) + svg.circle(0, -108, 14, None, 6)
    return svg.place(glow, frame, x=x, y=y)
