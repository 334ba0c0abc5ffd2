"""Stage 6: a graveyard under a full moon. The game lays navy over it, so it is painted lighter than night."""

import math

from ..sprite import Box
from ..svg import curve, light, linear, mix, path, place, shade
from . import graves
from .brush import glow, hazed, pick, put, rolling, scatter, slope, stroke, wash
from .buildings import WINDOW, castle
from .heavens import bat, clouds, flock, moon, stars
from .land import hill, tuft
from .layout import HORIZON, PROP_ORIGIN, SCENE, seamless
from .plants import leaf, sward, toadstool

MIST = "#8fa8d0"
TURF = "#5fa080"
PAVING = "#f2e0b2"
# Warm, pale and never violet, so that the runner, the chests and the boot's shade show on it.
STONE_TINTS = ("#dcdab0", "#f6d6a6", "#f0e4c6")
JOINTS = "#bfb496"
STONES_TOP = 1392
NIGHT = ("#17143f", (0.4, "#50349a"), (0.68, "#c4549a"), (0.86, "#ff9a5c"), "#ffd070")
IN_FRONT = Box(-10, -50, 470, 145)
HEADSTONES = (  # x, size, tilt and kind
    (560, 0.9, -6, 2),
    (930, 1.1, 4, 0),
    (1110, 1.05, -5, 1),
    (1290, 0.8, 6, 2),
    (1450, 0.5, -4, 0),
    (1580, 0.55, 5, 1),
    (1720, 0.85, -3, 3),
    (2400, 1.2, 5, 1),
)


def burial_hills(area, y, bottom):
    """Two rows of far hills set with graves and bare trees."""
    picture = ""
    for row, (colour, size) in enumerate((("#5a5498", 0.17), ("#414a80", 0.3))):
        skyline = rolling(row + 4, area, y + row * 90, 26, 130)
        stones = "".join(
            put(
                hazed(graves.dead_tree(colour), colour, 1) if i % 5 == 2 else path(graves.HEADSTONES[i % 4], colour),
                x,
                top + 6,
                size,
                i * 7 % 16 - 8,
            )
            for i, (x, top) in enumerate(skyline)
        )
        picture += (
            stones + hill(skyline, bottom, colour) + wash(area, y + row * 90 + 20, bottom, (0, MIST, 0), (1, MIST, 0.6))
        )
    return picture


def sky():
    ruin = hazed(castle(), "#3a2c70", 0.88).replace(mix(WINDOW, "#3a2c70", 0.88), "#ffd65a")
    ruin += path("M-420 240Q-300 10 -190 -2H190Q300 10 420 240Z", "#3a2c70")
    return (
        wash(SCENE, SCENE.top, 1220, *NIGHT)
        + stars(1, 150, SCENE.left, SCENE.top, SCENE.right, 1020)
        + put(moon(150, "#fff2a0"), 1440, 810)
        + clouds([(800, 1120, 700), (1500, 1150, 520), (2250, 1100, 760)], "#f09a94", "#b8609a")
        + put(ruin, 1640, 1070, 0.66)
        + burial_hills(SCENE, 1170, HORIZON + 20)
        + wash(SCENE, HORIZON + 10, SCENE.bottom + 10, TURF, TURF)
    )


def drift():
    mist = "".join(
        glow(x, y, 330, "#d0e6ff", 0.35, 0.13) for x, y, _ in scatter(2, 6, SCENE.left, 1250, SCENE.right, 1320)
    )
    ghosts = put(graves.ghost(), 1180, 1080, 0.9) + put(graves.ghost(), 2200, 1010, 0.65)
    wisps = clouds([(900, 860, 300), (1950, 780, 380)], "#7a6cb8", "#554a9a")
    return seamless(wisps + mist + ghosts + flock(bat(), 3, 8, 700, 720, 2400, 980))


def _flagstones(scale):
    """Paving that grows slower than she does, so that at the top tiers no joint is as tall as the runner.

    Only what a level can show is laid, from the origin of the large props outward.
    """
    unit = scale**-0.5
    width, height = 70 * unit, 22 * unit
    reach = (PROP_ORIGIN[0] - SCENE.left) / scale + 2 * width
    left, right = max(SCENE.left, PROP_ORIGIN[0] - reach), min(SCENE.right, PROP_ORIGIN[0] + reach)
    corners = ((3, 2), (34, 0), (66, 2), (66, 19), (34, 20.5), (3, 19))
    picture = ""
    for row in range(math.ceil((1700 - STONES_TOP) / height)):
        y = STONES_TOP + row * height
        first = math.floor((left - SCENE.left) / width) - 1
        for column in range(first, math.ceil((right - SCENE.left) / width) + 1):
            x = SCENE.left + (column - row * 0.53 % 1) * width
            jitter = [chance * 3 for _, _, chance in scatter(row * 1000 + column, 6, 0, 0, 1, 1)]
            points = [(x + (a + off) * unit, y + (b + off * 0.4) * unit) for (a, b), off in zip(corners, jitter)]
            colour = mix(PAVING, pick(STONE_TINTS, jitter[0] / 3), 0.3)
            picture += path(curve(points, True, 0.45), linear(light(colour, 0.12), (0.3, colour), shade(colour, 0.08)))
            if jitter[1] > 2.7:
                picture += place(stroke("M24 2l5 5l-4 3l8 5", shade(colour, 0.14), 0.7), x=x, y=y, scale=unit)
    return picture


def _ground(scale):
    picture = path(slope(rolling(5, SCENE, HORIZON, 6, 110), 1710), linear(shade(TURF, 0.3), (0.1, TURF), TURF))
    picture += wash(SCENE, STONES_TOP + 1, 1710, JOINTS, JOINTS) + _flagstones(scale)
    picture += wash(SCENE, 1500, 1710, (0, "#3a2c70", 0), (1, "#3a2c70", 0.55))
    for x, y, chance in scatter(3, 170, SCENE.left, 1360, SCENE.right, 1394):
        picture += put(tuft(shade(TURF, 0.25 * chance)), x, y, 0.35 + chance / 3)
    for x, y, chance in scatter(5, 60, SCENE.left, 1530, SCENE.right, 1690):
        picture += put(leaf(mix("#e6862c", "#b8483a", chance), 3), x, y, 0.2, 60 + chance * 60, chance > 0.5)
    return picture


def _offerings():
    """Small things between the graves, which come into their own as she grows."""
    pumpkins = ((830, 0.75), (1030, 0.45), (1385, 0.42), (1640, 0.3), (1800, 0.62), (2300, 0.7))
    picture = "".join(put(graves.pumpkin(), x, 1386, size) for x, size in pumpkins)
    for x, size in ((620, 0.3), (1200, 0.34), (1226, 0.2), (1502, 0.2), (1520, 0.12), (1880, 0.26)):
        picture += put(glow(0, -80, 190, graves.GHOST_LIGHT) + toadstool(graves.GHOST_LIGHT, 2.5), x, 1382, size)
    return picture + put(graves.bone(), 1560, 1387, 0.22, 4)


def prop(scale=1):
    """The large prop, painted for the level that is drawn from `scale` up."""
    fence = graves.railings(SCENE.left, 1300, 130) + graves.railings(1720, SCENE.right + 26, 130)
    picture = put(hazed(fence, MIST, 0.15), 0, HORIZON + 8) + _ground(scale)
    picture += put(graves.dead_tree("#55426f") + put(graves.lantern(), 270, -436), 690, 1376, 0.95)
    picture += put(graves.crypt(), 2030, 1378, 1.05)
    picture += "".join(put(graves.headstone(kind), x, 1374, size, tilt) for x, size, tilt, kind in HEADSTONES)
    return picture + _offerings()


def in_front(kind):
    """For the left corner, and too low to hide the runner."""
    things = put(graves.railings(0, 300, 110), 0, 150, 1, 3) + put(graves.headstone(kind), 130, 170, 1, -8)
    return hazed(things + sward(kind, 18, (0, 150, 420, 156), 110, (TURF, graves.MOSS)), graves.IRON, 0.55)


def whole():
    return sky() + drift() + prop()
