"""The three decoys, and what a boot leaves of them and of the runner."""

from ..objects.toon import (
    BLUE, GOLD, RED, STEEL, STRAW, WHITE, WOOD, ball, dots, mark, oval, polar, rimmed, solid, star, tube,
)
from ..svg import INK, curve, ellipse, path, place, rect
from .rig import Look
from .wardrobe import belt, plume, pole

MIST = "#a8f0ff"
HELMET = (
    plume(BLUE, 2, -30, 10) + solid("M-26 22V-12Q-24 -31 0 -31Q27 -31 28 -10L30 20Q0 28 -26 22Z", STEEL)
    + rect(-8, -8, 36, 12, INK, rx=5) + dots(MIST, 3.5, (3, -2), (19, -2))
)
SHIELD = solid("M-8 -20H24V4Q22 20 8 27Q-6 20 -8 4Z", GOLD) + star(10, -6, 9, BLUE)
LANTERN = solid("M-6 8H10L13 28H-9Z", "#d8ffb0") + dots(WHITE, 5, (2, 19))
KEY = tube("M-16 20H-34", GOLD, 4) + "".join(ball(-40, y, 8, GOLD) + dots(INK, 3, (-40, y)) for y in (12, 28))

DECOYS = {
    # A wind-up straw dummy with a target on its chest.
    "skin_decoy": Look(
        STRAW, STRAW, WOOD, WOOD,
        star(-2, -20, 27, GOLD, 3, 8, 0.6) + oval(0, 0, 27, 24, "#e8c08a") + ball(1, -2, 6, BLUE, 2)
        + mark("M14 -6l8 8m0 -8l-8 8M0 13Q10 19 20 11M5 12v7M11 13v7M17 10v7", width=2.4),
        ball(5, 21, 14, RED, 1.5) + dots(WHITE, 9, (5, 21)) + dots(RED, 4.5, (5, 21)),
        pole(solid("M0 -8L24 1L0 10Z", RED), 40),
        back=KEY, has_face=False,
    ),
    # A sheet ghost with a lantern.
    "skin_translucent_decoy": Look(
        WHITE, MIST, MIST, WHITE,
        solid("M29 0Q30 -30 0 -30Q-16 -30 -34 -42Q-26 -20 -30 0L-36 36L-22 29L-13 39L-2 30L10 39L18 29L29 35Z", MIST)
        + ellipse(2, -3, 5, 8, INK) + ellipse(18, -3, 4, 8, INK) + ellipse(11, 15, 4, 5, INK),
        "",
        LANTERN,
        has_face=False,
    ),
    # A wind-up suit of armour.
    "skin_shield_decoy": Look(
        STEEL, STEEL, STEEL, GOLD,
        HELMET + mark("M-24 -14H26", GOLD, 4) + mark("M6 11v7M13 11v7M20 11v7"),
        belt(BLUE),
        SHIELD,
        back=KEY, has_face=False,
    ),
}


def _dazed_eyes(y):
    return mark(f"M-10 {y}l6 5m0 -5l-6 5M4 {y}l6 5m0 -5l-6 5", width=1.6)


def seeing_stars(*points):
    return "".join(star(x, y, r, line=1.2) for x, y, r in points)


def flattened_dummy():
    """A straw mat with straws poking out, its target on top and its key sprung loose."""
    straws = mark("M-20 15l-5 -4M-23 18l-5 -1M-10 12l-2 -6M6 12l2 -6M20 15l5 -4M23 18l5 -1", "#c9932c", 2.4)
    mat = solid("M-24 20Q-26 14 -17 12Q-2 8 15 11Q25 12 24 20Z", STRAW, 2)
    stitches = mark("M-14 14v5M-6 13v6M2 13v6M10 13v6", WOOD, 1.3)
    target = oval(-2, 13.5, 7, 3, RED, 1.3) + ellipse(-2, 13.5, 3.5, 1.5, WHITE) + ellipse(-2, 13.5, 1.5, 0.7, RED)
    spring = mark("M14 10q4 -3 0 -5q-4 -2 0 -5q4 -2 0 -5", STEEL, 1.6)
    key = place(KEY, x=28, y=-7, scale=0.4, angle=-30)
    return rimmed(straws + mat + stitches + target + spring + key + seeing_stars((-14, -1, 5), (-1, -8, 5.5)), 1)


def flattened_ghost():
    """The sheet in a puddle, its eyes still looking up, and the lantern rolled away."""
    puddle = "M-26 20Q-30 15 -22 14Q-24 8 -14 10Q-8 5 0 9Q8 4 14 9Q24 7 21 13Q29 15 25 20Z"
    eyes = ellipse(-7, 13, 2.5, 3, INK) + ellipse(3, 13, 2.2, 3, INK) + ellipse(-2, 17.5, 2.5, 1.5, INK)
    lantern = place(LANTERN, x=25, y=10, scale=0.42, angle=80)
    wisp = mark("M-16 8q-4 -6 2 -10q5 -4 0 -10", WHITE, 1.8, opacity=0.8)
    return rimmed(solid(puddle, MIST, 2) + eyes + lantern + wisp + seeing_stars((-2, -6, 5.5), (11, -2, 4.5)), 1)


def flattened_armour():
    """The breastplate pressed flat, the helmet knocked off with its plume, and a spring flying."""
    plate = solid("M-24 20Q-26 14 -16 13L14 12Q24 13 24 20Z", STEEL, 2) + mark("M-14 16H12", GOLD, 2)
    dents = mark("M-6 13l2 3l3 -2", INK, 1.2)
    helmet = place(HELMET, x=19, y=11, scale=0.29, angle=-24)
    shield = place(SHIELD, x=-21, y=15, scale=0.28, angle=-80)
    spring = mark("M-4 10q-4 -3 0 -5q4 -2 0 -5q-4 -2 0 -5", GOLD, 1.6)
    return rimmed(plate + dents + shield + helmet + spring + seeing_stars((-12, -4, 5), (2, -10, 4.5)), 1)


def splat_from_above():
    edge = [polar((46 + 3 * (i // 3 % 3)) if i % 3 else 37, i * 360 / 27) for i in range(27)]
    limbs = tube("M-27 0L0 10L27 2M-17 33L0 14L18 33", BLUE, 8) + oval(0, 12, 15, 14, BLUE)
    face = oval(0, -12, 22, 17, "#ffd7b0") + place(_dazed_eyes(-2), y=-15, scale=1.3)
    tongue = path("M-4 -5H5Q5 3 0 3Q-4 3 -4 -5Z", "#ff80a0", 1.5)
    stars = "".join(star(*polar(44, angle), 9) for angle in (-145, -90, -35))
    return solid(curve(edge, closed=True), RED) + limbs + face + tongue + stars
