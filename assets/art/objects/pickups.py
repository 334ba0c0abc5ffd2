"""Power-ups, event coins and sweets."""

from ..svg import INK, circle, clipped, ellipse, path, place, radial
from .toon import (
    BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, STEEL, TEAL, WHITE, WOOD,
    ball, dots, mark, oval, pumpkin, rimmed, solid, sparkle, star, tube,
)

BOLT = "M16 -62L-38 10H-6L-18 62L40 -16H8Z"
HEART = "M0 20Q-30 0 -20 -14Q-8 -24 0 -10Q8 -24 20 -14Q30 0 0 20Z"
HEATER = "M0 -48Q20 -34 40 -36Q44 28 0 52Q-44 28 -40 -36Q-20 -34 0 -48Z"


def _both_sides(half):
    return half + place(half, mirror=True)


def _totem(colour, left_side, emblem, scale=1):
    """A carved idol. Its outline tells the kinds apart as well as its emblem."""
    post = solid("M-32 68V-42Q-32 -58 0 -58Q32 -58 32 -42V68Z", colour, 5) + tube("M-36 66H36", GOLD, 7)
    eye = ball(-14, -30, 11, WHITE) + dots(INK, 5, (-13, -30))
    beak = solid("M-8 -18H8L0 -3Z", GOLD)
    return _both_sides(left_side) + post + _both_sides(eye) + beak + place(emblem, y=28, scale=scale)


def _bubble():
    skin = radial((0, WHITE, 0.45), (0.75, "#e4f6ff", 0.75), (1, WHITE, 1))
    glint = mark("M-58 -22Q-50 -50 -24 -58", WHITE, 7)
    crest = path(HEATER, WHITE, 6, "#5876b0") + star(0, 0, 24, "#8fb4ea", 0)
    return circle(0, 0, 76, skin, 4, "#7f9cc8") + crest + glint


def _fairy():
    wing = solid("M-6 4Q-30 -62 -70 -52Q-76 -8 -24 10Q-66 22 -52 52Q-20 52 -6 14Z", "#aef1ff", 4)
    body = tube("M-7 44V64M7 44V64", CREAM, 5) + solid("M0 -14L28 48Q0 58 -28 48Z", PINK, 4)
    head = star(0, -26, 36, PURPLE, 4, 7, 0.72) + ellipse(0, -14, 19, 16, "#ffdcb8")
    return _both_sides(wing) + body + head + dots(INK, 3.5, (-8, -16), (8, -16)) + mark("M-5 -7q5 5 10 0")


def _hourglass():
    glass = solid("M-48 -54H24Q24 -14 -4 0Q24 14 24 54H-48Q-48 14 -20 0Q-48 -14 -48 -54Z", "#d6f4ff", 5)
    sand = path("M-38 -30H14L-12 -4ZM-42 50L-12 20L18 50Z", ORANGE)
    arrows = solid("M20 -24L44 -4V-24L70 0L44 24V4L20 24Z", GREEN, 4)
    return glass + sand + tube("M-52 -58H28M-52 58H28", PURPLE, 12) + arrows


_OUTLINED = {
    0: star(0, 0, 72, ORANGE, 5, 12, 0.84) + ball(0, 0, 53, GOLD)
    + tube("M-40 -6L-16 20M-16 -6L-40 20M2 -16C4 -40 40 -36 34 -12Q30 2 3 26H37", WHITE, 10),
    2: _fairy(),
    3: ball(0, 0, 62, GREEN, 5) + place(solid(BOLT, "#fff05a", 5), scale=1.12),
    4: _totem(WOOD, solid("M-30 -14L-70 -30Q-70 20 -30 26Z", RED, 4), solid(HEART, RED)),
    5: _totem(GREEN, solid("M-28 -20L-62 -68L-58 -28L-70 -26L-30 24Z", GOLD, 4), solid(BOLT, GOLD, 6), 0.46),
    6: _totem(BLUE, solid("M0 -72Q-68 -70 -66 0Q-64 44 -30 60H0Z", STEEL, 4), solid(HEATER, WHITE, 6), 0.5),
    7: _hourglass(),
}
# The bubble is tinted and laid over the runner, so it has no dark outline.
POWER_UPS = [rimmed(_OUTLINED[frame], 4) if frame in _OUTLINED else _bubble() for frame in range(8)]

BEACH_BALL = (
    ball(0, 0, 36, WHITE)
    + "".join(
        place(path("M0 0Q-14 -20 0 -36A36 36 0 0 1 31 -18Q10 -22 0 0Z", colour, 2), angle=120 * index)
        for index, colour in enumerate((PINK, TEAL, ORANGE))
    )
    + ball(0, 0, 7, WHITE, 2)
)


def coin(colour, emblem, frame):
    """The second frame glints."""
    return rimmed(ball(0, 0, 48, colour, 5), 4) + emblem + (sparkle(-28, -30, 22) if frame else "")


def summer_coin(frame):
    return coin(GOLD, BEACH_BALL, frame)


def halloween_coin(frame):
    return coin(PURPLE, place(pumpkin(INK), y=2, scale=1.2), frame)


_CANE = "M-8 58V-28C-8 -66 40 -66 40 -26"
_GUMDROP = "M-46 40Q-44 -50 0 -50Q44 -50 46 40Q0 54 -46 40Z"
SWEETS = (
    # A wrapped toffee.
    _both_sides(solid("M-28 0L-62 -28L-56 0L-62 28Z", GOLD, 4)) + oval(0, 0, 37, 30, RED, 4)
    + mark("M-18 -22Q-4 0 -16 23M6 -26Q20 0 8 26", WHITE, 6),
    # A lollipop.
    tube("M0 20V62", CREAM, 7) + ball(0, -20, 43, TEAL, 4)
    + mark("M0 -20a6 6 0 0 1 12 0a14 14 0 0 1 -28 0a22 22 0 0 1 44 0a31 31 0 0 1 -62 0", WHITE, 6),
    # A candy cane.
    place(tube(_CANE, WHITE, 18), mark(_CANE, RED, 18, stroke_dasharray="11 11", stroke_linecap="butt"), x=-14),
    # A cupcake.
    solid("M-42 8H42L30 58H-30Z", BLUE, 4) + mark("M-20 14l4 40M0 14V54M20 14l-4 40", WHITE, 3)
    + solid("M-44 12Q-60 -12 -32 -18Q-32 -44 0 -42Q32 -44 32 -18Q60 -12 44 12Q0 24 -44 12Z", PINK, 4)
    + ball(0, -50, 11, RED) + dots(WHITE, 3, (-26, 0), (-8, -22), (16, -12), (2, 4), (32, 2)),
    # A chocolate bar.
    place(
        solid("M-32 -54H32V30H-32Z", "#8a4c2a", 4), mark("M0 -54V0M-32 -32H32M-32 -10H32", width=3),
        solid("M-36 6L36 -4V56H-36Z", PURPLE, 4), star(0, 30, 16), angle=18,
    ),
    # A sugared gumdrop.
    solid(_GUMDROP, GREEN, 4)
    + clipped(_GUMDROP, *(sparkle(i * 37 % 80 - 40, i * 23 % 84 - 42, 5) for i in range(18))),
)
