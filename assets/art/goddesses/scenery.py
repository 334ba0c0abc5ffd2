"""What she treads on or strikes, in picture units. All of it must look at home on any stage, indoors too.

A perch is a function of its height. It hangs from the middle of its top, where the splat goes.
"""

import math

from .. import svg
from ..footwear.pen import glow, polyline, sliver, spots, star, strewn
from ..stages.furniture import BINDINGS, book
from ..svg import INK, light, shade
from .brush import GOLD, WHITE, band, between, billow, both, folds, form, oval, symmetric, twinkle

STONE = "#d8ccb8"
DUST = "#f1ebe0"


def _solid(d, colour, *details):
    return form(d, colour, *details, depth=34, outline=5)


def _lid(radius, colour, *details):
    return form(oval(0, 0, radius, radius // 6), colour, *details, depth=4, outline=5)


def tower(height, stone=STONE, window="#4a3c58"):
    """A watchtower whose top she has knocked in."""
    courses = "".join(f"M{-60 + row % 3 * 34} {row * 44}h40" for row in range(1, height // 44))
    windows = (svg.path(f"M-13 {top}v-30a13 15 0 0 1 26 0v30Z", window, 3) for top in range(190, height - 110, 170))
    door = svg.path(f"M-24 {height + 20}v-60a24 26 0 0 1 48 0v60Z", "#7a4e2d", 3)
    wall = _solid(f"M-62 60H62L84 {height}Q0 {height + 24} -84 {height}Z", stone,
                  svg.path(courses, None, 4, shade(stone)), *windows, door)
    top = _solid("M-92 -36H-60V-8L-34 -12L-10 14L22 -4L40 10L62 -10V-40L94 -32L90 50L62 84H-62L-90 50Z", stone,
                 sliver("M-10 14L6 46L-8 82", 7, INK))
    chips = (-112, -70, 1, 30), (120, -84, 0.8, -20), (134, 30, 1, 50), (-110, height + 6, 1.2, 10), (116, height)
    return wall + top + spots(svg.rect(-13, -9, 26, 18, stone, 3.5), *chips)


def column(height, stone="#f1e6d0", paint="#2f86c9", radius=120):
    flutes = folds(*(f"M{x} 40L{x} {height}" for x in range(30 - radius, radius, 36)), width=14)
    rings = "".join(band(f"M{-radius} {y}H{radius}", paint, 20) for y in (84, height - 84))
    slabs = (svg.rect(-radius - 36, y, 2 * radius + 72, 50, stone, 5, rx=8) for y in (-4, height - 44))
    return _solid(f"M{-radius} 30H{radius}V{height}H{-radius}Z", stone, flutes, rings) + "".join(slabs)


def stump(height, bark="#8a5a3a"):
    d = symmetric(f"M0 0L160 0Q140 {height * 0.75} 240 {height}Q170 {height + 16} 120 {height - 14}"
                  f"Q70 {height + 40} 0 {height + 14}")
    grain = folds(*(f"M{x} {20 + x % 50}Q{x * 0.8} {height * 0.6} {x * 1.3} {height}" for x in range(-130, 150, 37)),
                  width=16)
    rings = (svg.ellipse(0, 0, radius, radius / 6, None, 3, "#b98348") for radius in (40, 80, 122))
    fungi = spots(form("M-44 0Q0 -44 44 0Q0 16 -44 0Z", "#f0a030"), (-146, height * 0.4), (-140, height * 0.52, 0.7))
    return _solid(d, bark, grain) + _lid(160, "#ecc88a", *rings) + fungi


def toadstool(height, cap="#e8563a"):
    stalk = symmetric(f"M0 90L56 90Q50 {height * 0.7} 90 {height - 16}Q60 {height + 16} 0 {height + 14}")
    dots = spots(svg.ellipse(0, 0, 26, 15, WHITE), (-140, 64, 1, -30), (-50, 84), (50, 50, 0.8), (140, 80, 1.1, 20))
    return _solid(stalk, "#f7ecd2") + _solid(symmetric("M0 -10Q190 -14 214 110Q120 146 0 142"), cap, dots)


def books(height):
    count = round(height / 72)
    thickness = height / count
    return "".join(
        svg.place(book(330 + row * 53 % 70, thickness, BINDINGS[row % len(BINDINGS)]),
                  x=row * 31 % 44 - 22, y=(row + 1) * thickness)
        for row in reversed(range(count))
    )


def barrel(height, wood="#b9803e"):
    d = symmetric(f"M0 0L150 0Q206 {height / 2} 150 {height}Q80 {height + 26} 0 {height + 26}")
    staves = "".join(f"M{x} 0Q{x * 1.4} {height / 2} {x} {height + 30}" for x in range(-110, 120, 55))
    hoops = (band(f"M-200 {y}Q0 {y + 64} 200 {y}", "#7f8aa0", 22) for y in (height * 0.16, height * 0.74))
    return _solid(d, wood, svg.path(staves, None, 4, shade(wood, 0.5)), *hoops) + _lid(150, light(wood))


def boulder(height, rock, crust):
    """Faceted, under a crust of snow, weed or moss."""
    d = svg.polygon([(-160, 0), (160, 0), (206, height * 0.45), (220, height), (40, height + 24), (-226, height),
                     (-204, height * 0.35)])
    facet = svg.path(svg.polygon([(-150, 0), (-10, 0), (-60, height * 0.6), (-190, height * 0.9)]), light(rock, 0.35))
    cracks = folds(f"M60 20L90 {height * 0.5}L40 {height}", f"M-60 {height * 0.6}L-30 {height + 20}", width=14)
    cap = form("M-180 8Q-176 -18 0 -18Q176 -18 180 8Q160 62 120 30Q70 86 20 34Q-40 74 -90 32Q-150 66 -180 8Z", crust)
    return _solid(d, rock, facet, cracks) + cap


def footstool(height, velvet="#7a3a9a"):
    leg = band(f"M120 90C210 {height * 0.45} 90 {height * 0.75} 170 {height - 10}", GOLD, 30)
    tassels = spots(band("M0 0V34", GOLD, 8), *((x, 104) for x in range(-168, 169, 21)))
    tucks = folds(*(f"M{x * 0.8} 0Q{x * 1.2} 40 {x} 100" for x in (-130, -50, 50, 130)), width=12)
    cushion = _solid(symmetric("M0 -12L140 -8Q216 10 180 100L0 100"), velvet, tucks)
    return both(leg) + tassels + cushion + band("M-180 100H180", GOLD, 14)


def pumpkins(height):
    count = round(height / 190)
    half = round(height / count / 2)
    ribs = both(folds(*(f"M{x / 4} {-half}Q{x * 1.6} 0 {x / 4} {half}" for x in (40, 100)), width=12))
    return "".join(
        svg.place(_solid(oval(0, 0, 112 + row * 16, half + 12), ("#f58a1f", "#f3e2b0", "#7fa848")[row % 3], ribs),
                  x=(-1) ** row * 10, y=half * (2 * row + 1), angle=(-1) ** row * 4)
        for row in reversed(range(count))
    )


def shadow(x, y, reach):
    return svg.ellipse(x + 20, y + 4, reach, reach / 6, svg.radial((0.5, "#2a1650", 0.35), (1, "#2a1650", 0)))


def dent(x, y):
    """Ground cracked by a boot."""
    cracks = ("M-120 4L-200 -6L-270 18", "M120 6L210 22L290 8", "M-60 16L-120 52L-200 62", "M50 18L90 56L180 72")
    hollow = svg.ellipse(0, 0, 200, 34, INK, opacity=0.3)
    return svg.place(hollow, *(sliver(d, 10, INK, 0.7) for d in cracks), x=x, y=y)


def bolt(start, end, colour):
    """A spell that zigzags from her hand and bursts where it strikes."""
    steps = round(math.dist(start, end) / 70)
    points = [between(start, end, step / steps) for step in range(steps + 1)]
    jagged = [(x + (-1) ** i * (14 + i * 7 % 16), y + (-1) ** i * 12) for i, (x, y) in enumerate(points[1:-1])]
    burst = svg.circle(0, 0, 190, svg.radial((0.2, colour, 0.7), (1, colour, 0)))
    burst += svg.path(star(9, 104, 48), light(colour, 0.6)) + strewn(twinkle(WHITE, 20), (-150, -170, 150, 40), 9, 0)
    return glow(polyline([start, *jagged, end]), colour, 13) + spots(burst, (*start, 0.45), end)


def _puff():
    return billow([(0, 0, 26), (40, -14, 40), (92, -8, 32), (128, 6, 20), (64, 12, 26)], DUST, 3.5, "#8a8088")


def dust(x, y):
    """Puffs and pebbles to both sides of a sole, leaving its middle clear."""
    pebbles = spots(
        svg.path("M-9 4L-5 -8L8 -7L10 6Z", "#cfc8c0", 3), (40, -86), (104, -74, 0.7, 40), (160, -40, 0.9, 80)
    )
    side = svg.place(_puff(), pebbles, x=170)
    return svg.place(side, svg.place(side, mirror=True, scale=0.9), x=x, y=y)


def getaway(x, y):
    """Leads the eye to a runner at (x, y), fleeing along the bottom of the picture: a flash and his trail of dust."""
    flash = svg.path(star(12, 70, 44), "#fff3b8", 4)
    return svg.place(shadow(-20, 22, 200), spots(_puff(), (-300, -10, 0.8, 8), (-180, 6, 0.6, 12)), flash, x=x, y=y)


def cage(x, y):
    """A cage of bones dropped over the runner, who stands at (x, y)."""
    bars = "".join(f"M{at} 40Q{at * 1.15} -76 0 -92" for at in (-66, -30, 30, 66))
    aura = svg.circle(0, -16, 150, svg.radial((0, "#7df2c0", 0.1), (0.5, "#7df2c0", 0.35), (1, "#7df2c0", 0)))
    frame = band(bars + "M-72 40Q0 54 72 40", "#e6dfc8", 6) + svg.circle(0, -108, 14, None, 6)
    return svg.place(aura, frame, x=x, y=y)
