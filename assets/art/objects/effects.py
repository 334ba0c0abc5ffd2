"""Things with no outline: the glow, the shadow, dust and breath."""

import math

from ..svg import circle, ellipse, group, path, place, radial
from .toon import WHITE, mark, polar, sparkle

FRAMES = 8
BREATH_FRAMES = 9


def glow(frame):
    """Three sparks on crossed orbits, in white for the game to tint."""
    picture = circle(0, 0, 98, radial((0.55, WHITE, 0), (0.82, WHITE, 0.55), (1, WHITE, 0)))
    for orbit in range(3):
        x, y = polar(1, 360 * (frame / FRAMES + orbit / 3))
        picture += place(ellipse(0, 0, 84, 34, None, 4, WHITE), sparkle(84 * x, 34 * y, 16), angle=60 * orbit + 30)
    return picture


def shadow(_):
    return ellipse(0, 0, 220, 30, radial((0, WHITE, 0.5), (0.65, WHITE, 0.38), (1, WHITE, 0)))


def _puff(x, ground, size):
    cloud = "M-14 0C-24 0 -22 -12 -13 -11C-14 -23 4 -25 6 -14C16 -19 26 0 13 0Z"
    lit = place(path(cloud, "#f6ebd2"), x=-1.5, y=-3, scale=0.82)
    return place(path(cloud, "#cdb692"), lit, x=x, y=ground, scale=size)


def _billow(frame, start, reach, ground, size):
    """Puffs and grit that roll to the right from `start`, swell, part and fade."""
    age = (frame + 1) / FRAMES
    travelled = reach * (1 - (1 - age) ** 2)
    swell = size * math.sin(math.pi * (0.12 + 0.7 * age))
    picture = ""
    for share, bulk in ((0.25, 0.55), (0.6, 0.8), (1, 1)):
        x = start + travelled * share
        picture += _puff(x, ground - 6 * age * share, swell * bulk)
        picture += circle(x + 14 * age, ground - 30 * size * share * math.sin(2.6 * age), 1.6, "#b39a72")
    return group(picture, opacity=min(1, 0.06 + 1.9 * (1 - age)))


def slide_dust(frame):
    return _billow(frame, 70, 150, 4, 1.2)


def _stomp(frame, start, reach, ground, size):
    side = _billow(frame, start, reach, ground, size)
    return side + place(side, mirror=True)


def stomp_dust(frame):
    return _stomp(frame, 160, 108, 2, 1.4)


def stomp_dust_front(frame):
    return _stomp(frame, 130, 140, 12, 0.75)


def breath(frame):
    age = (frame + 1) / BREATH_FRAMES
    mist = radial((0, WHITE, 1), (0.6, WHITE, 0.8), (1, WHITE, 0))
    curl = mark("M-10 6C-20 -14 14 -20 14 0Q12 10 2 6", WHITE, 3)
    puffs = (
        place(circle(0, 0, 20 + 18 * age, mist), curl, x=x, y=y, angle=angle + 120 * age)
        for angle in range(0, 360, 60)
        for x, y in [polar(8 + 52 * age, angle + 30 * age)]
    )
    return group(*puffs, opacity=min(1, 0.08 + 1.7 * (1 - age)))
